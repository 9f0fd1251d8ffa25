/*
 * Turns console JSON into cards, card lists and plain values and back, and throws BadInput with a
 * readable message when the input does not fit. Card names are parsed in docBai alone, which the
 * card and list readers share. A handler first calls chiNhan on its argument names, then the
 * readers, then kiemTraBonBan with the lists of one position together, because the four-copy limit
 * holds across them.
 */
#include "chan/console/json_bai.h"

#include "chan/kiem_tra.h"

namespace Chan::console_json {

using console::BadInput;

Card docBai(const json& v, const char* name) {
  if (!v.is_string()) throw BadInput(std::string("\"") + name + "\" must hold card names such as \"5-vanj\"");
  const std::string s = v.get<std::string>();
  auto c = Card::tuTenHinh(s);
  if (!c) throw BadInput(std::string("\"") + name + "\": \"" + s + "\" is not a Chắn card (value-suit, e.g. 5-vanj, 10-van)");
  return *c;
}

Card argBai(const json& args, const char* name) { return docBai(console::arg(args, name), name); }

std::optional<Card> argBaiTuyChon(const json& args, const char* name) {
  if (!args.contains(name) || args[name].is_null()) return std::nullopt;
  return docBai(args[name], name);
}

DsBai argDsBai(const json& args, const char* name) {
  if (!args.contains(name) || args[name].is_null()) return {};
  const json& v = args[name];
  if (!v.is_array()) throw BadInput(std::string("\"") + name + "\" must be a list of cards");
  // Checked before any card is parsed; 200 entries pass and 201 are refused.
  if (v.size() > 200) throw BadInput(std::string("\"") + name + "\" holds too many cards");
  DsBai out;
  for (const json& c : v) out.push_back(docBai(c, name));
  return out;
}

DsBai argDsBai(const json& args, std::initializer_list<const char*> names) {
  // The caller's order of names decides. A name that is present but null still wins and gives an
  // empty list, even when a later name holds cards.
  for (const char* n : names)
    if (args.contains(n)) return argDsBai(args, n);
  return {};
}

bool argBoolTuyChon(const json& args, const char* name, bool macDinh) {
  // Null does not count as missing here, unlike in the card readers: it goes on to
  // console::argBool.
  if (!args.contains(name)) return macDinh;
  return console::argBool(args, name);
}

int argIntTuyChon(const json& args, const char* name, int macDinh) {
  if (!args.contains(name)) return macDinh;
  return console::argInt(args, name);
}

DsBai argDsBaiXep(const json& args, const char* name) {
  DsBai list = argDsBai(args, name);
  KiemTra::sapXepTinhU(list);
  return list;
}

void chiNhan(const json& args, std::initializer_list<const char*> names) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    bool known = false;
    for (const char* n : names) known = known || it.key() == n;
    if (known) continue;
    std::string ds;
    for (const char* n : names) ds += std::string(ds.empty() ? "" : ", ") + n;
    throw BadInput("unknown argument \"" + it.key() + "\" (this function takes: " + ds + ")");
  }
}

void kiemTraBonBan(std::initializer_list<std::pair<const char*, const DsBai*>> cacDs) {
  // Indexed by suit, then value, and shared by all the lists, so three copies in one and two in
  // another reach 5.
  int dem[3][11] = {};
  for (const auto& [ten, ds] : cacDs) {
    for (const Card& c : *ds) {
      if (++dem[c.chat][c.so] <= 4) continue;
      std::string noi;
      // Names every list holding the card, not just the one where the fifth copy turned up.
      for (const auto& [ten2, ds2] : cacDs)
        if (KiemTra::coChan(c, *ds2) > 0) noi += std::string(noi.empty() ? "" : ", ") + "\"" + ten2 + "\"";
      throw BadInput(c.tenHinh() + " appears more than four times in " + noi +
                     ": the deck holds four copies of each card");
    }
  }
}

json vietDs(const DsBai& list) {
  json a = json::array();
  for (const Card& c : list) a.push_back(c.tenHinh());
  return a;
}

}  // namespace Chan::console_json
