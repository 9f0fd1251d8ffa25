// Phỏm hand analysis: the best split of a hand (melds, sets, loose cards).
#include <benchmark/benchmark.h>

#include <vector>

#include "phom/bo_bai.h"
#include "phom/sap_xep.h"
#include "phom/tim_phom_ca.h"

namespace {
using namespace Phom;

// Random hands from a seeded deck; with eaten > 0 the first cards of each hand
// count as eaten (so some hands have no legal split, as at the table's eat test).
std::vector<DanhSach> tayNgauNhien(int soBai, int soAn, int soTay = 1024) {
  BoBai bo(20261223);
  std::vector<DanhSach> tay;
  for (int t = 0; t < soTay; ++t) {
    bo.traoBai();
    DanhSach h = bo.lBai(soBai);
    for (int k = 0; k < soAn; ++k) h[k].isCayAn = true;
    tay.push_back(h);
  }
  return tay;
}

void BM_SapXepPhomCa(benchmark::State& state) {
  const int soAn = static_cast<int>(state.range(0));
  const std::vector<DanhSach> tay = tayNgauNhien(10, soAn);
  MangBai dead = HamVeMang::taoMangChuaSoCayBai();
  std::size_t i = 0;
  for (auto _ : state) {
    DanhSach hand = tay[i++ % tay.size()];
    DanhSach eaten(hand.begin(), hand.begin() + soAn);
    BaiPhom b = SapXep::SapXepPhomCa(hand, eaten, false, true, dead);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(hand);
  }
}
BENCHMARK(BM_SapXepPhomCa)->Arg(0)->Arg(1)->Arg(2)->ArgName("eaten");

void BM_TimTatCaPhomCoTheCo(benchmark::State& state) {
  const std::vector<DanhSach> tay = tayNgauNhien(10, 0);
  std::size_t i = 0;
  for (auto _ : state) {
    DanhSach hand = tay[i++ % tay.size()];
    benchmark::DoNotOptimize(TimPhomCa::TimTatCaPhomCoTheCo(hand));
  }
}
BENCHMARK(BM_TimTatCaPhomCoTheCo);

}  // namespace
