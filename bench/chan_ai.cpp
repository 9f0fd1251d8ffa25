// The Chắn computer player's two decisions, on positions taken from whole
// headless games: one eat decision (TinhAn::An on the card left on the table)
// and one discard decision (TinhDanh::Danh, the seen cards counted and the
// stock in view), and whole games of the table for scale.
#include <benchmark/benchmark.h>

#include <vector>

#include "chan/ban_choi_chan.h"
#include "chan/mo_phong_chan.h"

namespace {
using namespace Chan;

struct ThePhong {
  VanChan van;
  int ghe = 1;
  Card bai;
};

// Positions at the computers' turns of real games: the card on the table and the seat to decide.
const std::vector<ThePhong>& cacThe() {
  static std::vector<ThePhong> v = [] {
    std::vector<ThePhong> ds;
    struct Ghi : NguoiXemChan {
      BanChoiChan* ban = nullptr;
      std::vector<ThePhong>* ds = nullptr;
      void xem(const SuKienChan& e) override {
        if (e.loai == SuKienChan::DEN_LUOT && e.ghe != 0 && ban->van.baiCuaTren && ban->van.ghe[e.ghe].soBai() < 20)
          ds->push_back({ban->van, e.ghe, *ban->van.baiCuaTren});
      }
    } ghi;
    MoPhongChan mp;
    ghi.ban = &mp.ban();
    ghi.ds = &ds;
    mp.ban().nguoiXem.push_back(&ghi);
    for (std::uint64_t s = 1; ds.size() < 2000; ++s) mp.choiMotVan(s);
    mp.ban().nguoiXem.pop_back();
    return ds;
  }();
  return v;
}

void BM_TinhAn(benchmark::State& st) {
  const auto& ds = cacThe();
  std::size_t i = 0;
  for (auto _ : st) {
    const ThePhong& t = ds[i++ % ds.size()];
    const GheChan& g = t.van.ghe[t.ghe];
    benchmark::DoNotOptimize(TinhAn::An(t.bai, g.cho(), t.van.cuaTren(t.ghe), false));
  }
}
BENCHMARK(BM_TinhAn);

void BM_TinhDanh(benchmark::State& st) {
  const auto& ds = cacThe();
  std::vector<DsBai> noc;
  for (const ThePhong& t : ds) noc.emplace_back(t.van.noc.begin() + t.van.viTriNoc, t.van.noc.end());
  std::size_t i = 0;
  for (auto _ : st) {
    const std::size_t k = i++ % ds.size();
    const ThePhong& t = ds[k];
    const GheChan& g = t.van.ghe[t.ghe];
    BanTinhDanhChan b;
    b.laLyTruong = t.ghe == 3;
    b.diemNguoi = 12;
    b.thuTu = 1;
    b.danhDuoiNguoi = &t.van.ghe[0].lBaiDanhDuoi;
    b.noc = &noc[k];
    b.daThay = &t.van.mangCacBaiDaDanh;
    benchmark::DoNotOptimize(TinhDanh::Danh(g.cho(), t.van.cuaTren(t.ghe), b));
  }
}
BENCHMARK(BM_TinhDanh);

void BM_VanChan(benchmark::State& st) {
  MoPhongChan mp;
  std::uint64_t s = 1;
  for (auto _ : st) benchmark::DoNotOptimize(mp.choiMotVan(s++));
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_VanChan)->Unit(benchmark::kMicrosecond);

}  // namespace
