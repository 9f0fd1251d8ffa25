// The settlement of a Tiến lên game behind the rules console. Seats are IDs
// 0 (the person) to 3; each seat comes with the cards it still holds, which
// are grouped as the game groups them to count its thối.
#include "tienlen/console/table_rules.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "tienlen/console/the_bai_json.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/xep_bo.h"

namespace {

using console::BadInput;
using console::json;
using namespace tlmn;
using namespace tlmn::json_io;

// The hand is grouped first, because the count works on the groups and not on loose cards.
json tinhThoi(const json& args) {
  return {{"thoi", KetThucVan::tinhThoi(XepBo::xepBai(docDanhSach(args, "hand")))}};
}

// Reads a 64-bit amount of 0 or more. An unsigned value above the signed maximum is caught before
// the signed read: 9223372036854775808 would wrap to a negative number and be reported as negative
// instead of out of range.
std::int64_t soKhongAm(const json& v, const std::string& ten) {
  if (!v.is_number_integer()) throw BadInput("\"" + ten + "\" must be an integer");
  if (v.is_number_unsigned() &&
      v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    throw BadInput("\"" + ten + "\" is out of range");
  const std::int64_t x = v.get<std::int64_t>();
  if (x < 0) throw BadInput("\"" + ten + "\" must not be negative");
  return x;
}

// The bet has to fit 32 bits but is returned as 64, so amounts worked out from it have room to
// grow. A bet of 0 passes soKhongAm and is refused here.
std::int64_t docCuoc(const json& args) {
  const std::int64_t bet = soKhongAm(console::arg(args, "bet"), "bet");
  if (bet < 1 || bet > std::numeric_limits<std::int32_t>::max())
    throw BadInput("\"bet\" must be a bet level of 1..2147483647");
  return bet;
}

std::array<std::int64_t, 4> docChips(const json& args) {
  const json& v = console::arg(args, "chips");
  if (!v.is_array() || v.size() != 4) throw BadInput("\"chips\" must be an array of the four seats' chips");
  std::array<std::int64_t, 4> chips{};
  for (int i = 0; i < 4; ++i) chips[i] = soKhongAm(v[i], "chips[" + std::to_string(i) + "]");
  return chips;
}

// The four seats of a list: {seat, hand[, cong]} each, every seat once, no
// card in two hands.
std::array<GheKetThuc, 4> docGhe(const json& args, const char* ten, bool coCong) {
  const json& v = console::arg(args, ten);
  if (!v.is_array() || v.size() != 4) throw BadInput(std::string("\"") + ten + "\" must list the four seats");
  // Keeps the order of the query, with the seat number stored in ID: for hetVan the position is
  // the finishing order, so the index must not be taken for the seat.
  std::array<GheKetThuc, 4> L;
  std::array<bool, 4> da{};
  DanhSachBC tatCa;
  for (int i = 0; i < 4; ++i) {
    const json& g = v[i];
    const std::string o = std::string(ten) + "[" + std::to_string(i) + "]";
    if (!g.is_object()) throw BadInput("\"" + o + "\" must be an object");
    console::onlyArgs(g, coCong ? std::vector<std::string>{"seat", "hand", "cong"}
                                : std::vector<std::string>{"seat", "hand"});
    const int seat = console::argInt(g, "seat");
    if (seat < 0 || seat > 3) throw BadInput("\"" + o + ".seat\" must be 0..3");
    // Four entries with no repeat in 0..3 also prove that every seat is present, so no separate
    // check for a missing seat is needed.
    if (da[seat]) throw BadInput("seat " + std::to_string(seat) + " is listed twice");
    da[seat] = true;
    // An empty hand is allowed, as a seat that has gone out holds no cards.
    const DanhSachBC hand = docDanhSach(g, "hand", TuyChon::CO_THE_VANG);
    // Compares with the hands of the earlier entries; this hand joins tatCa only afterwards, or
    // each of its cards would count as being in two hands.
    for (const BC& c : hand)
      if (coTrong(tatCa, c)) throw BadInput("\"" + o + ".hand\": " + vietTheBai(c) + " is in two hands");
    tatCa.insert(tatCa.end(), hand.begin(), hand.end());
    L[i].ID = seat;
    // Stays false when the list takes no cóng flag, and when the flag is absent or null.
    L[i].isCong = coCong && g.contains("cong") && !g.at("cong").is_null() && console::argBool(g, "cong");
    L[i].thoi = KetThucVan::tinhThoi(XepBo::xepBai(hand));
  }
  return L;
}

// chips is taken by value, so the entries are applied to a copy, and this has to happen before the
// answer is built for it to show the balances after settlement.
json traLoi(const PhanXu& px, std::array<std::int64_t, 4> chips) {
  KetThucVan::apDung(px.khoan, chips);
  json amounts = json::object(), badges = json::object();
  for (int id = 0; id < 4; ++id) {
    // A seat without a rank is left out of both objects, so a reader must expect missing keys. The
    // keys are the seat IDs as text, "0" to "3".
    if (px.hang[id] == HangVan::KHONG) continue;
    amounts[std::to_string(id)] = px.soTien[id];
    badges[std::to_string(id)] = tenHang(px.hang[id]);
  }
  return {{"amounts", amounts},
          {"chips", chips},
          {"badges", badges},
          {"tienThang", px.tienThang},
          {"vanThangDelta", px.vanThangCong},
          {"vanThuaDelta", px.vanThuaCong}};
}

// Settles a game ended by play; listHetBai must be in finishing order, which the checks below
// partly verify.
json hetVan(const json& args) {
  const std::int64_t bet = docCuoc(args);
  const std::array<GheKetThuc, 4> L = docGhe(args, "listHetBai", true);
  // The finishing order puts the cóng seats last, and the first seat is out.
  if (L[0].isCong) throw BadInput("\"listHetBai[0]\" went out first and cannot be cóng");
  // Compares neighbours, positions 1 with 2 and 2 with 3. Flags of no, yes, no, yes fail at i = 1,
  // while no, no, yes, yes pass, and so do three cóng seats after the first.
  for (int i = 1; i < 3; ++i)
    if (L[i].isCong && !L[i + 1].isCong) throw BadInput("\"listHetBai\": cóng seats come last");
  return traLoi(KetThucVan::phanXuHetVan(bet, L), docChips(args));
}

// Settles an instant win. The seats are read without a cóng flag, so isCong is false for all four.
json thangTrang(const json& args) {
  const std::int64_t bet = docCuoc(args);
  return traLoi(KetThucVan::phanXuThangTrang(bet, docGhe(args, "list", false)), docChips(args));
}

}  // namespace

// Both settlements take bet and chips but name their seat list differently, "listHetBai" and
// "list"; the names must stay equal to those the handlers pass to docGhe.
void registerTienLenTableRules(console::Registry& r) {
  const std::string g = "tienlen";
  r.add(g, "KetThucVanTlmn.tinhThoi", {"hand"}, tinhThoi);
  r.add(g, "KetThucVanTlmn.HetVan", {"bet", "listHetBai", "chips"}, hetVan);
  r.add(g, "KetThucVanTlmn.thangTrang", {"bet", "list", "chips"}, thangTrang);
}
