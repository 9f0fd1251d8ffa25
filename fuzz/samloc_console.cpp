// libFuzzer target for the Sâm lốc rules: random lines through the rules
// console, well-formed queries to every Sâm function with random cards and
// seats, and random card lists straight into the rules. Nothing may crash or
// trip a sanitizer, every console answer is one JSON object, and the grouping
// of a hand of distinct cards holds each of them (four 2s count twice).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/registry.h"
#include "fuzz/console_fuzz.h"
#include "samloc/console/rules.h"
#include "samloc/kiem_tra.h"
#include "samloc/sap_xep.h"
#include "samloc/thang_trang.h"
#include "samloc/tien_ket_thuc_van.h"
#include "samloc/tu_dong_chon.h"
#include "samloc/xep_bo.h"

namespace {

using console::json;
using namespace SamLoc::Cards;

const console::Registry& soDangKy() { return fuzz::soDangKy<registerSamLocRules>(); }

json hoi(const std::string& line) { return fuzz::hoi(soDangKy(), line); }

// A card of the byte: 52 real cards, and now and then one out of range.
BC laBai(std::uint8_t b) {
  if (b >= 208) return BC(static_cast<int>(b % 16) - 1, static_cast<int>(b % 7) - 1);
  return BC(b % 52 / 4 + 1, b % 4);
}

int soBai(const BaiTay& bt) {
  return bt.tuQuy.soBai() + bt.sanhDay.soBai() + bt.boBa.soBai() + bt.boDoi.soBai() +
         static_cast<int>(bt.quanLe.size() + bt.quanHai.size());
}

void cacLuat(const std::uint8_t* d, std::size_t n) {
  if (n < 2) return;
  const std::size_t cat = 1 + d[0] % (n - 1);
  DanhSachBC listDanh, listCu;
  for (std::size_t i = 1; i < n; ++i) (i <= cat ? listDanh : listCu).push_back(laBai(d[i]));
  // Plays keep their order; the verdict codes stay within their tables.
  const TrangThaiDanh tt = KiemTra::Danh(listDanh, listCu);
  const bool tratHopLe = tt.iKieuTrat == 0 || tt.iKieuTrat == 1 || tt.iKieuTrat == 2 || tt.iKieuTrat == 5;
  if (!tratHopLe || tt.iKieuBo < 0 || tt.iKieuBo > 7) std::abort();

  DanhSachBC hand = listDanh;
  SapXep::SapXepTuNhoDenTo(hand);
  BaiTay bt;
  XepBo::xep(bt, hand);
  int haiTrongTuQuy = 0;
  for (const auto& bo : bt.tuQuy.boBai) haiTrongTuQuy += bo[0].so == BC::HAI ? 4 : 0;
  if (!timBaiTrung(listDanh) && soBai(bt) != static_cast<int>(listDanh.size()) + haiTrongTuQuy) std::abort();
  (void)KiemTraThangTrang::isThangTrang(bt, hand);
  (void)TienKetThucVan::tinhThoi(bt);
  if (!hand.empty()) {
    const BC& chon = hand[d[0] % hand.size()];
    const DanhSachBC r = TudongChon::TuDongChon(bt, hand, chon, listCu, listCu, KiemTra::Danh(listCu));
    for (const BC& c : r)
      if (std::find(hand.begin(), hand.end(), c) == hand.end()) std::abort();
    (void)TudongChon::TuDongChon(bt, hand, chon, listCu, {}, {});
  }
}

// Well-formed queries with random cards, so the rules themselves are reached.
void cauHoi(const std::uint8_t* data, std::size_t size) {
  static const char* const FN[] = {
      "KiemTra.Danh",        "XepBo.xep",           "TudongChon.TuDongChon", "KiemTraThangTrang.isThangTrang",
      "BaiDep.taoMangBai",   "BoBai.lBai",          "KetThucVan.tinhThoi",   "KetThucVan.HetVan",
      "KetThucVan.ThoiHai",  "KetThucVan.thangTrang", "KetThucVan.SamThanhCong", "KetThucVan.SamThatBai",
      "KetThucVan.kiemTraTien", "TinhDanh.Danh"};
  constexpr std::size_t SO_FN = sizeof(FN) / sizeof(FN[0]);
  static const char* const CHU = "3456789TJQKA2btrcX ,";
  std::size_t i = 1;
  auto byte = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
  auto danhSach = [&](std::size_t len) {
    json a = json::array();
    for (std::size_t k = 0; k < len && i < size; ++k) a.push_back(vietTheBai(laBai(byte())));
    return a;
  };
  json args = json::object();
  const std::size_t len = byte() % 12;
  args["listDanh"] = danhSach(len);
  args["listCu"] = danhSach(byte() % 9);
  args["hand"] = danhSach(len);
  args["selected"] = danhSach(byte() % 3);
  args["table"] = args["listCu"];
  args["tapped"] = args["hand"].empty() ? json("3b") : args["hand"][byte() % args["hand"].size()];
  std::string text;
  while (i < size && text.size() < 40) text += CHU[byte() % 20];
  args["text"] = text;
  args["seed"] = size;
  args["iSoBai"] = static_cast<int>(len * 5);
  args["TienCuoc"] = static_cast<int>(byte()) * 1000 - 2000;
  args["tien"] = static_cast<long long>(byte()) * 977 - 300;
  // Four seats in a random order, dealt distinct cards from a shuffled deck
  // (mostly valid, so the payouts are reached; sometimes a bad flag).
  int ids[4] = {0, 1, 2, 3};
  std::swap(ids[byte() % 4], ids[byte() % 4]);
  std::swap(ids[byte() % 4], ids[byte() % 4]);
  DanhSachBC bo;
  for (int k = 0; k < 52; ++k) bo.emplace_back(k / 4 + 1, k % 4);
  for (int k = 0; k < 52 && i < size; ++k) std::swap(bo[k], bo[byte() % 52]);
  std::size_t tu = 0;
  json ghe = json::array();
  for (int k = 0; k < 4; ++k) {
    const std::size_t so = byte() % 11;
    json tay = json::array();
    for (std::size_t m = 0; m < so; ++m) tay.push_back(vietTheBai(bo[tu++]));
    json g = {{"id", ids[k]}, {"hand", tay}, {"isCong", so == 10 && byte() % 2 == 0}};
    if (byte() % 3) g["tien"] = static_cast<long long>(byte()) * 311;
    ghe.push_back(g);
  }
  const char* fn = FN[data[0] % SO_FN];
  if (std::string(fn) == "TinhDanh.Danh") {
    // The first seat's hand decides, the next two are the other computer
    // hands for the exchange, and the table holds a play from the last one.
    args["hand"] = ghe[0]["hand"];
    args["cacMay"] = json::array({ghe[1]["hand"], ghe[2]["hand"]});
    json play = json::array();
    const std::size_t soLa = byte() % 4;
    for (std::size_t k = 0; k < soLa && k < ghe[3]["hand"].size(); ++k) play.push_back(ghe[3]["hand"][k]);
    args["listDanh"] = play;
    args["isCoBao"] = byte() % 2 == 0;
    args["isNguoiChoi"] = byte() % 2 == 0;
    args["sobaiNguoiChoi"] = byte() % 14;
    args["soBaiNGuoivuaDanh"] = byte() % 14;
    static const int CUOC[] = {50, 100, 500, 1000, 10000, 100000, 1000000};
    args["tienCuoc"] = CUOC[byte() % 7];
  }
  args["listHetBai"] = ghe;
  args["list"] = ghe;
  args["nguoiChan"] = byte() % 5;
  const json q = {{"game", "samloc"},
                  {"fn", fn},
                  {"args", fuzz::chiNhan(soDangKy(), "samloc", fn, args, byte() % 16 == 0)}};
  const json a = hoi(q.dump());
  // A computer seat plays only cards it holds (after any exchange).
  if (a.contains("cards") && a.contains("hand"))
    for (const json& c : a["cards"])
      if (std::find(a["hand"].begin(), a["hand"].end(), c) == a["hand"].end()) std::abort();
  // A payout that is answered balances: the receivers get what the payers owe.
  if (a.contains("seats")) {
    long long tong = 0;
    for (const json& g : a["seats"]) tong += g["soTien"].get<long long>();
    if (tong != 0) std::abort();
  }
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
