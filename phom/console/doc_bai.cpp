#include "phom/console/doc_bai.h"

#include "phom/sap_xep.h"

namespace Phom::console_io {

using console::BadInput;

// A name as it was given, quoted and escaped (it may hold any character).
std::string trich(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A card list: an array of face names ("1b" … "13c") or one text of names
// separated by commas or spaces. A name that is not a card, or a card given
// twice, is refused.
DanhSach docDanhSach(const json& v, const std::string& name) {
  std::vector<std::string> names;
  if (v.is_string()) {
    std::string cur;
    for (char ch : v.get<std::string>() + ",") {
      if (ch == ',' || ch == ' ' || ch == '\t') {
        if (!cur.empty()) names.push_back(cur);
        cur.clear();
      } else {
        cur += ch;
      }
    }
  } else if (v.is_array()) {
    for (const json& e : v) {
      if (!e.is_string()) throw BadInput("\"" + name + "\" must be a list of card names such as \"7r\"");
      names.push_back(e.get<std::string>());
    }
  } else {
    throw BadInput("\"" + name + "\" must be a list of card names such as \"7r\"");
  }
  DanhSach cards;
  for (const std::string& n : names) {
    std::optional<BC> c = BC::tuTenAnh(n);
    if (!c) throw BadInput("\"" + name + "\": " + trich(n) + " is not a card (write 1b … 13c: rank 1..13, suit b t r c)");
    if (HamVeMang::chua(cards, *c)) throw BadInput("\"" + name + "\": " + n + " is given twice");
    cards.push_back(*c);
  }
  return cards;
}

// The first of the given argument names that is present (the Part's name comes first).
const json& docArg(const json& args, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (args.contains(n)) return args[n];
  return console::arg(args, *names.begin());  // throws: missing argument
}

std::string tenArg(const json& args, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (args.contains(n)) return n;
  return *names.begin();
}

DanhSach docBai(const json& args, std::initializer_list<const char*> names) {
  return docDanhSach(docArg(args, names), tenArg(args, names));
}

DanhSach docBaiTuyChon(const json& args, const char* name) {
  if (!args.contains(name) || args[name].is_null()) return {};
  return docDanhSach(args[name], name);
}

bool docCo(const json& args, const char* name, bool macDinh) {
  if (!args.contains(name)) return macDinh;
  return console::argBool(args, name);
}

// The table's dead-card matrix, given as the list of dead cards. The cards in
// the hand (or the set) are alive, so none of them may be named dead.
MangBai docMang(const json& args, const DanhSach& song, const char* tenSong) {
  MangBai D = HamVeMang::taoMangChuaSoCayBai();
  for (const BC& c : docBaiTuyChon(args, "dead")) {
    if (HamVeMang::chua(song, c))
      throw BadInput("\"dead\": " + c.tenAnh() + " is in the " + tenSong + ", and a card in the " + tenSong +
                     " is alive");
    HamVeMang::danhDau(D, c);
  }
  return D;
}

TayAn docTayAn(const json& args) {
  TayAn t{docBai(args, {"hand"}), docBaiTuyChon(args, "eaten")};
  for (BC& e : t.eaten) {
    if (!HamVeMang::chua(t.hand, e)) throw BadInput("\"eaten\": " + e.tenAnh() + " is not in the hand");
    e.isCayAn = true;
  }
  for (BC& c : t.hand)
    if (HamVeMang::chua(t.eaten, c)) c.isCayAn = true;
  return t;
}

json ten(const DanhSach& cards) {
  json a = json::array();
  for (const BC& c : cards) a.push_back(c.tenAnh());
  return a;
}

json ten(const CaBoBai& groups) {
  json a = json::array();
  for (const DanhSach& g : groups.boBai) a.push_back(ten(g));
  return a;
}

DanhSach sapXep(DanhSach cards) {
  SapXep::SapXepTuNhoDenTo(cards);
  return cards;
}

}  // namespace Phom::console_io
