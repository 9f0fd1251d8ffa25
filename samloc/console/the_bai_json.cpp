/*
 * Turns card texts in JSON arguments into card lists, and card lists back into JSON. Both list
 * readers go through docDanhSachTheoThuTu, which takes an array of texts or one comma-separated
 * string and rejects duplicates; docDanhSach then sorts the result. Bad input leaves as a BadInput
 * that names the argument.
 */
#include "samloc/console/the_bai_json.h"

#include <string>

#include "samloc/sap_xep.h"

namespace SamLoc::Cards::json_io {
namespace {

using console::BadInput;
using console::json;

std::string tenDoi(const char* ten) { return std::string("\"") + ten + "\""; }

// The rejected text is quoted through a JSON dump with the replace handler, so invalid UTF-8 in it
// cannot make the error message itself throw.
BC docLa(const std::string& text, const std::string& noi) {
  const auto c = docTheBai(text);
  if (!c) throw BadInput(noi + ": " + json(text).dump(-1, ' ', false, json::error_handler_t::replace) +
                         " is not a card");
  return *c;
}

void docTuChu(const std::string& text, const std::string& noi, DanhSachBC& ds) {
  std::string_view con = text;
  while (true) {
    const auto p = con.find(',');
    const std::string muc(con.substr(0, p));
    // Blank pieces are skipped: "a,,b," yields two pieces, and an empty string yields an empty
    // list.
    if (muc.find_first_not_of(" \t\r\n") != std::string::npos) ds.push_back(docLa(muc, noi));
    if (p == std::string_view::npos) break;
    con.remove_prefix(p + 1);
  }
}

}  // namespace

DanhSachBC docDanhSachTheoThuTu(const json& args, const char* ten, TuyChon tc) {
  const std::string noi = tenDoi(ten);
  // contains comes first because operator[] on a const object must not be given an absent key.
  if (tc == TuyChon::CO_THE_VANG && (!args.contains(ten) || args[ten].is_null())) return {};
  const json& v = console::arg(args, ten);
  DanhSachBC ds;
  if (v.is_string()) {
    docTuChu(v.get<std::string>(), noi, ds);
  } else if (v.is_array()) {
    if (v.size() > static_cast<std::size_t>(52)) throw BadInput(noi + " holds more than 52 cards");
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_string()) throw BadInput(noi + "[" + std::to_string(i) + "] must be a card text");
      ds.push_back(docLa(v[i].get<std::string>(), noi));
    }
  } else {
    throw BadInput(noi + " must be a list of card texts");
  }
  // Runs after either form is read, so both get the same duplicate check.
  if (const auto trung = timBaiTrung(ds)) throw BadInput(noi + ": duplicate card " + vietTheBai(*trung));
  return ds;
}

DanhSachBC docDanhSach(const json& args, const char* ten, TuyChon tc) {
  DanhSachBC ds = docDanhSachTheoThuTu(args, ten, tc);
  SapXep::SapXepTuNhoDenTo(ds);
  return ds;
}

BC docMotLa(const json& args, const char* ten) {
  const json& v = console::arg(args, ten);
  if (!v.is_string()) throw BadInput(tenDoi(ten) + " must be a card text");
  return docLa(v.get<std::string>(), tenDoi(ten));
}

json vietJson(const DanhSachBC& ds) {
  json a = json::array();
  for (const BC& c : ds) a.push_back(vietTheBai(c));
  return a;
}

bool coTrong(const DanhSachBC& ds, const BC& c) {
  for (const BC& x : ds)
    if (x == c) return true;
  return false;
}

// Compares across two lists only; a repeat inside one list goes unnoticed here.
void khongChung(const DanhSachBC& a, const char* tenA, const DanhSachBC& b, const char* tenB) {
  for (const BC& c : a)
    if (coTrong(b, c))
      throw BadInput("duplicate card " + vietTheBai(c) + " in " + tenDoi(tenA) + " and " + tenDoi(tenB));
}

}  // namespace SamLoc::Cards::json_io
