// Speed of the Sâm lốc rules the table calls on every play and at every end:
// the verdict on a play, the grouping of a 10-card hand, the completion of a
// tap, the instant-win test and a payout. Aims: KiemTra.Danh under 100 ns,
// XepBo.xep under 1 µs (median, one core, release build).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "platform/random.h"
#include "samloc/bo_bai.h"
#include "samloc/kiem_tra.h"
#include "samloc/sap_xep.h"
#include "samloc/thang_trang.h"
#include "samloc/tien_ket_thuc_van.h"
#include "samloc/tu_dong_chon.h"
#include "samloc/xep_bo.h"

namespace {

using namespace SamLoc::Cards;

// Sorted random 10-card hands from shuffled decks.
std::vector<DanhSachBC> tayNgauNhien(int soTay, std::uint64_t seed) {
  std::vector<DanhSachBC> tay;
  BoBai bo(seed);
  while (static_cast<int>(tay.size()) < soTay) {
    bo.traoBai();
    for (int i = 0; i < 4; ++i) {
      DanhSachBC h = bo.lBai(BoBai::SO_BAI_TREN_TAY);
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
    for (const CaBoBai* ca : {&bt.tuQuy, &bt.sanhDay, &bt.boBa, &bt.boDoi})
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

void BM_SamKiemTraDanh(benchmark::State& state) {
  const auto luot = luotDanhNgauNhien(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [danh, cu] = luot[i++ & 4095];
    benchmark::DoNotOptimize(KiemTra::Danh(danh, cu));
  }
}
BENCHMARK(BM_SamKiemTraDanh);

void BM_SamXepBoXep(benchmark::State& state) {
  const auto tay = tayNgauNhien(1024, 5);
  std::size_t i = 0;
  for (auto _ : state) {
    DanhSachBC h = tay[i++ & 1023];
    BaiTay bt;
    XepBo::xep(bt, h);
    benchmark::DoNotOptimize(bt);
  }
}
BENCHMARK(BM_SamXepBoXep);

void BM_SamTuDongChonAnswering(benchmark::State& state) {
  const auto tay = tayNgauNhien(1024, 9);
  const auto luot = luotDanhNgauNhien(1024);
  std::vector<BaiTay> nhom;
  for (const auto& h : tay) nhom.push_back(XepBo::xepBai(h));
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 1023;
    const DanhSachBC& ban = luot[k].first;
    benchmark::DoNotOptimize(
        TudongChon::TuDongChon(nhom[k], tay[k], tay[k][k % tay[k].size()], {}, ban, KiemTra::Danh(ban)));
  }
}
BENCHMARK(BM_SamTuDongChonAnswering);

void BM_SamThangTrang(benchmark::State& state) {
  const auto tay = tayNgauNhien(1024, 13);
  std::size_t i = 0;
  for (auto _ : state) {
    const DanhSachBC& h = tay[i++ & 1023];
    benchmark::DoNotOptimize(KiemTraThangTrang::isThangTrang(XepBo::xepBai(h), h));
  }
}
BENCHMARK(BM_SamThangTrang);

void BM_SamHetVan(benchmark::State& state) {
  const auto tay = tayNgauNhien(1024, 17);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 1023;
    const DanhSachGhe L = {GheKetThuc{1, {}, false, 5000}, GheKetThuc{0, tay[k], true, 5000},
                           GheKetThuc{2, tay[(k + 1) & 1023], false, 300},
                           GheKetThuc{3, tay[(k + 2) & 1023], false, 5000}};
    benchmark::DoNotOptimize(TienKetThucVan::HetVan(100, L));
  }
}
BENCHMARK(BM_SamHetVan);

}  // namespace
