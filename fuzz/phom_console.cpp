// libFuzzer target for the Phỏm rules: random lines through the rules console,
// well-formed queries to every Phỏm function with random hands (eaten cards
// taken from the hand, dead cards from outside it), and random card lists
// straight into the rules. Nothing may crash or trip a sanitizer, every console
// answer is one JSON object, and the split of a hand of distinct cards is a
// reordering of it into legal, disjoint melds with at most one eaten card each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/registry.h"
#include "fuzz/console_fuzz.h"
#include "phom/console/rules.h"
#include "phom/kiem_tra_ca.h"
#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"
#include "phom/tim_cay_gui.h"
#include "phom/tim_phom_ca.h"

namespace {

using console::json;
using namespace Phom;

const console::Registry& soDangKy() { return fuzz::soDangKy<registerPhomRules>(); }

json hoi(const std::string& line) { return fuzz::hoi(soDangKy(), line); }

// A card of the byte: 52 real cards, and now and then one out of range.
BC laBai(std::uint8_t b) {
  if (b >= 208) return BC(static_cast<int>(b % 16) - 1, static_cast<int>(b % 7) - 1);
  return BC(b % 52 / 4 + 1, b % 4);
}

bool hopLe(const BC& c) {
  return c.so >= AT && c.so <= K && c.chat >= BICH && c.chat <= CO;
}

bool khacNhau(const DanhSach& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (!hopLe(cards[i])) return false;
    for (std::size_t j = i + 1; j < cards.size(); ++j)
      if (cards[i] == cards[j]) return false;
  }
  return true;
}

bool chua(const DanhSach& list, const BC& c) {
  return HamVeMang::chua(list, c);
}

void kiemTraTach(const DanhSach& truoc, const DanhSach& hand, const BaiPhom& b) {
  if (hand.size() != truoc.size()) std::abort();
  for (const BC& c : truoc)
    if (!chua(hand, c)) std::abort();
  DanhSach daThay;
  for (const DanhSach& m : b.phom.cacPhom().boBai) {
    if (!KiemTraPhom::IsPhomDoc(m) && !KiemTraPhom::IsPhomNgang(m)) std::abort();
    int an = 0;
    for (const BC& c : m) {
      if (chua(daThay, c) || !chua(truoc, c)) std::abort();
      daThay.push_back(c);
      an += c.isCayAn;
    }
    if (an > 1) std::abort();
  }
  if (b.SoBaiPhom() + b.SoBaiCa() + static_cast<int>(b.que.size()) != static_cast<int>(hand.size()))
    std::abort();
}

// Random card lists straight into the rules.
void cacLuat(const std::uint8_t* d, std::size_t n) {
  if (n < 3) return;
  const std::uint8_t co = d[0];
  // Hands of up to 16 cards (the table's hold at most 10): the searches are
  // exhaustive, and longer lists only slow the fuzzer down.
  const std::size_t cat = 1 + d[1] % std::min<std::size_t>(n - 2, 16);
  DanhSach hand, khac;
  for (std::size_t i = 2; i < n && khac.size() < 52; ++i) (i < 2 + cat ? hand : khac).push_back(laBai(d[i]));
  DanhSach eaten;
  for (std::size_t k = 0; k < hand.size(); ++k)
    if ((co >> (k % 8)) & 1 && eaten.size() < 4) {
      hand[k].isCayAn = true;
      eaten.push_back(hand[k]);
    }
  MangBai dead{};
  for (const BC& c : khac) HamVeMang::danhDau(dead, c);

  const bool phanBiet = khacNhau(hand);
  DanhSach tay = hand;
  const std::vector<DanhSach> C = TimPhomCa::TimTatCaPhomCoTheCo(tay);
  if (phanBiet)
    for (const DanhSach& m : C) {
      if (!KiemTraPhom::IsPhomDoc(m) && !KiemTraPhom::IsPhomNgang(m)) std::abort();
      for (const BC& c : m)
        if (!chua(hand, c)) std::abort();
    }
  tay = hand;
  (void)TimPhomCa::TimPhom(tay, eaten);
  tay = hand;
  const BaiPhom b = SapXep::SapXepPhomCa(tay, eaten, co & 1, co & 2, dead);
  if (phanBiet) kiemTraTach(hand, tay, b);

  (void)KiemTraCa::soCayCoTheAn(hand, dead);
  (void)KiemTraCa::cacCayQueTrongCa(hand, dead);
  if (hand.size() >= 2 && hopLe(hand[0]) && hopLe(hand[1])) {
    const int c = KiemTraCa::soCayCoTheAnCaDoc(hand[0], hand[1], dead);
    if (c < 0 || c > 2) std::abort();
  }
  DanhSach sorted = hand;
  SapXep::SapXepTuNhoDenTo(sorted);
  const DanhSach gui = TimCayGui::dsGui(sorted, khac);
  for (const BC& c : gui)
    if (!chua(sorted, c)) std::abort();
}

// Well-formed queries with random cards, so the rules themselves are reached.
void cauHoi(const std::uint8_t* data, std::size_t size) {
  static const char* const FN[] = {"TimTatCaPhomCoTheCo",
                                   "TimPhom",
                                   "TimCa",
                                   "SapXepPhomCa",
                                   "SapXepTuNhoDenTo",
                                   "KiemTraPhom.IsPhomDoc",
                                   "KiemTraPhom.IsPhomNgang",
                                   "soCayCoTheAn",
                                   "soCayCoTheAnCaNgang",
                                   "soCayCoTheAnCaDoc",
                                   "cacCayQueTrongCa",
                                   "dsGui",
                                   "dsGuiPhomDay",
                                   "dsGuiPhomNgang",
                                   "BoBai.traoBai"};
  constexpr std::size_t SO_FN = sizeof(FN) / sizeof(FN[0]);
  std::size_t i = 1;
  auto byte = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
  // A shuffled deck: the hand, then the meld and the dead cards, all distinct
  // (now and then a name that is no card, or a card twice).
  DanhSach bo;
  for (int k = 0; k < 52; ++k) bo.emplace_back(k / 4 + 1, k % 4);
  for (int k = 0; k < 52 && i < size; ++k) std::swap(bo[k], bo[byte() % 52]);
  std::size_t tu = 0;
  auto danhSach = [&](std::size_t len) {
    json a = json::array();
    for (std::size_t k = 0; k < len && tu < bo.size(); ++k) {
      const std::uint8_t b = byte();
      if (b == 255) {
        const std::uint8_t x = byte();
        a.push_back(std::to_string(x % 20) + "btrcx"[x % 5]);
      } else if (b == 254 && !a.empty())
        a.push_back(a[0]);
      else
        a.push_back(bo[tu++].tenAnh());
    }
    return a;
  };
  json args = json::object();
  args["hand"] = danhSach(byte() % 13);
  json an = json::array();
  for (const json& c : args["hand"])
    if (byte() % 4 == 0) an.push_back(c);
  args["eaten"] = an;
  args["dead"] = danhSach(byte() % 20);
  args["meld"] = danhSach(byte() % 5);
  args["set"] = args["hand"];
  if (byte() % 2) args["cards"] = args["hand"];
  if (!args["hand"].empty()) args["card1"] = args["hand"][0];
  if (args["hand"].size() > 1) args["card2"] = args["hand"][1];
  if (byte() % 3) args["isMay"] = byte() % 2 == 0;
  if (byte() % 3) args["isLoaiCaQue"] = byte() % 2 == 0;
  args["seed"] = static_cast<long long>(byte()) * 7919 - 1000;
  if (byte() % 8 == 0) args["hand"] = args["hand"].dump();  // a text, not a list
  const char* fn = FN[data[0] % SO_FN];
  const json q = {
      {"game", "phom"}, {"fn", fn}, {"args", fuzz::chiNhan(soDangKy(), "phom", fn, args, byte() % 16 == 0)}};
  const json a = hoi(q.dump());
  // A split that is answered lists every hand card once.
  if (a.contains("que") && a.contains("hand") && args["hand"].is_array() &&
      a["hand"].size() != args["hand"].size())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t kieu = data[0] % 4;
  ++data;
  --size;
  if (kieu == 0) {
    fuzz::hoiTungDong(soDangKy(), data, size);
  } else if (kieu == 1 && size > 0) {
    cauHoi(data, size);
  } else {
    cacLuat(data, size);
  }
  return 0;
}
