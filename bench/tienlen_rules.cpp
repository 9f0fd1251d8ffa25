// Speed of the Tiến lên rules the table calls on every play: the verdict on a
// play, and the grouping of a 13-card hand. Aims: KiemTra.Danh under 100 ns,
// XepBo.xep under 1 µs (median, one core, release build).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "platform/random.h"
#include "tienlen/bo_bai.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/tu_dong_chon.h"
#include "tienlen/xep_bo.h"

namespace {

using namespace tlmn;

// Sorted random 13-card hands from shuffled decks.
std::vector<DanhSachBC> tayNgauNhien(int soTay, std::uint64_t seed) {
  std::vector<DanhSachBC> tay;
  BoBai bo(seed);
  while (static_cast<int>(tay.size()) < soTay) {
    bo.traoBai();
    for (int i = 0; i < 4; ++i) {
      DanhSachBC h = bo.lBai(13);
      SapXep::SapXepTuNhoDenTo(h);
      tay.push_back(std::move(h));
    }
  }
  return tay;
}

// Plays as they occur: combinations of random grouped hands (every shape),
// each played on a random other combination or led.
std::vector<std::pair<DanhSachBC, DanhSachBC>> luotDanhNgauNhien(int soLuot) {
  std::vector<DanhSachBC> bo;
  for (const DanhSachBC& h : tayNgauNhien(400, 11)) {
    const BaiTay bt = XepBo::xepBai(h);
    for (const CaBoBai* ca : {&bt.tuQuy, &bt.doiThong, &bt.sanhDay, &bt.boBa, &bt.boDoi})
      for (const auto& b : ca->boBai) bo.push_back(b);
    for (const BC& c : bt.quanLe) bo.push_back({c});
    for (const BC& c : bt.quanHai) bo.push_back({c});
  }
  platform::Random r(3);
  std::vector<std::pair<DanhSachBC, DanhSachBC>> luot;
  const int n = static_cast<int>(bo.size());
  for (int i = 0; i < soLuot; ++i) {
    const DanhSachBC& danh = bo[r.range(0, n)];
    luot.emplace_back(danh, r.range(0, 4) == 0 ? DanhSachBC{} : bo[r.range(0, n)]);
  }
  return luot;
}

void BM_KiemTraDanh(benchmark::State& state) {
  const auto luot = luotDanhNgauNhien(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [danh, cu] = luot[i++ & 4095];
    benchmark::DoNotOptimize(KiemTra::Danh(danh, cu));
  }
}
BENCHMARK(BM_KiemTraDanh);

void BM_XepBoXep(benchmark::State& state) {
  const auto tay = tayNgauNhien(1024, 5);
  std::size_t i = 0;
  for (auto _ : state) {
    DanhSachBC h = tay[i++ & 1023];
    BaiTay bt;
    XepBo::xep(bt, h);
    benchmark::DoNotOptimize(bt);
  }
}
BENCHMARK(BM_XepBoXep);

void BM_TuDongChonLeading(benchmark::State& state) {
  const auto tay = tayNgauNhien(1024, 9);
  std::vector<BaiTay> nhom;
  for (const auto& h : tay) nhom.push_back(XepBo::xepBai(h));
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 1023;
    const DanhSachBC& h = tay[k];
    benchmark::DoNotOptimize(TudongChon::TuDongChon(nhom[k], h, h[k % 13], {}, {}, {}));
  }
}
BENCHMARK(BM_TuDongChonLeading);

}  // namespace
