#pragma once
// Card lists of the two-character card text in and out of the rules console's
// JSON, for any card type of the shared cards layer (Tiến lên's and Sâm lốc's).
#include <string>
#include <string_view>
#include <vector>

#include "cards/the_bai.h"
#include "console/registry.h"

namespace console::the_bai {

enum class TuyChon { BAT_BUOC, CO_THE_VANG };  // required, or may be absent/null (= empty)

inline std::string tenDoi(const char* ten) { return std::string("\"") + ten + "\""; }

template <class C>
C docLa(const std::string& text, const std::string& noi) {
  const auto c = cards::docTheBai<C>(text);
  if (!c) throw BadInput(noi + ": " + json(text).dump(-1, ' ', false, json::error_handler_t::replace) +
                         " is not a card");
  return *c;
}

// A card list argument: an array of card texts or one comma-separated text, in
// the given order. Bad cards, duplicates and wrong types are BadInput naming it.
template <class C>
std::vector<C> docDanhSachTheoThuTu(const json& args, const char* ten, TuyChon tc = TuyChon::BAT_BUOC) {
  const std::string noi = tenDoi(ten);
  if (tc == TuyChon::CO_THE_VANG && (!args.contains(ten) || args[ten].is_null())) return {};
  const json& v = arg(args, ten);
  std::vector<C> ds;
  if (v.is_string()) {
    std::string_view con = v.get_ref<const std::string&>();
    while (true) {
      const auto p = con.find(',');
      const std::string muc(con.substr(0, p));
      if (muc.find_first_not_of(" \t\r\n") != std::string::npos) ds.push_back(docLa<C>(muc, noi));
      if (p == std::string_view::npos) break;
      con.remove_prefix(p + 1);
    }
  } else if (v.is_array()) {
    if (v.size() > static_cast<std::size_t>(52)) throw BadInput(noi + " holds more than 52 cards");
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_string()) throw BadInput(noi + "[" + std::to_string(i) + "] must be a card text");
      ds.push_back(docLa<C>(v[i].get<std::string>(), noi));
    }
  } else {
    throw BadInput(noi + " must be a list of card texts");
  }
  if (const auto trung = cards::timBaiTrung(ds))
    throw BadInput(noi + ": duplicate card " + cards::vietTheBai(*trung));
  return ds;
}

// The same, sorted ascending as the callers sort their hands.
template <class C>
std::vector<C> docDanhSach(const json& args, const char* ten, TuyChon tc = TuyChon::BAT_BUOC) {
  std::vector<C> ds = docDanhSachTheoThuTu<C>(args, ten, tc);
  cards::sapXepTuNhoDenTo(ds);
  return ds;
}

// One card argument (a card text).
template <class C>
C docMotLa(const json& args, const char* ten) {
  const json& v = arg(args, ten);
  if (!v.is_string()) throw BadInput(tenDoi(ten) + " must be a card text");
  return docLa<C>(v.get<std::string>(), tenDoi(ten));
}

template <class C>
json vietJson(const std::vector<C>& ds) {
  json a = json::array();
  for (const C& c : ds) a.push_back(cards::vietTheBai(c));
  return a;
}

// A hand's grouping as the console shows it: each shape's combinations, then
// the singles and the 2s (the same fields in both games' groupings).
template <class BaiTay>
json vietBaiTay(const BaiTay& bt) {
  auto nhom = [](const auto& ca) {
    json a = json::array();
    for (const auto& bo : ca.boBai) a.push_back(vietJson(bo));
    return a;
  };
  return {{"tuQuy", nhom(bt.tuQuy)},     {"doiThong", nhom(bt.doiThong)}, {"sanhDay", nhom(bt.sanhDay)},
          {"boBa", nhom(bt.boBa)},       {"boDoi", nhom(bt.boDoi)},       {"quanLe", vietJson(bt.quanLe)},
          {"quanHai", vietJson(bt.quanHai)}};
}

template <class C>
bool coTrong(const std::vector<C>& ds, const C& c) {
  for (const C& x : ds)
    if (x == c) return true;
  return false;
}

// BadInput when a card is in both lists.
template <class C>
void khongChung(const std::vector<C>& a, const char* tenA, const std::vector<C>& b, const char* tenB) {
  for (const C& c : a)
    if (coTrong(b, c))
      throw BadInput("duplicate card " + cards::vietTheBai(c) + " in " + tenDoi(tenA) + " and " +
                     tenDoi(tenB));
}

}  // namespace console::the_bai
