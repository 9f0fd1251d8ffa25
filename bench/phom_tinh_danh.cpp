// One computer discard decision of Phỏm (TinhDanh.Danh) on ten-card hands
// dealt from a seeded deck, with a table's worth of dead cards, at the bets
// that take each of its paths.
#include <benchmark/benchmark.h>

#include <vector>

#include "phom/bo_bai.h"
#include "phom/tinh_danh.h"

namespace {
using namespace Phom;

struct Ban {
  DanhSach tay;
  MangBai dead{};
};

std::vector<Ban> cacBan() {
  BoBai bo(20261226);
  std::vector<Ban> ds;
  for (int t = 0; t < 1024; ++t) {
    bo.traoBai();
    Ban b;
    b.tay = bo.lBai(10);
    for (const BC& c : bo.lBai(12)) HamVeMang::danhDau(b.dead, c);  // discards seen so far
    ds.push_back(std::move(b));
  }
  return ds;
}

void BM_TinhDanh(benchmark::State& state) {
  const std::vector<Ban> ds = cacBan();
  const DanhSach khong;
  TinhDanh::VaoDanh v;
  v.eaten = &khong;
  v.bet = static_cast<int>(state.range(0));
  v.soBaiDanh = 2;
  std::size_t i = 0;
  for (auto _ : state) {
    const Ban& b = ds[i++ & 1023];
    v.hand = &b.tay;
    v.dead = &b.dead;
    v.roll = static_cast<int>(i % 3);
    benchmark::DoNotOptimize(TinhDanh::Danh(v));
  }
}
BENCHMARK(BM_TinhDanh)->Arg(50)->Arg(1000)->Arg(1000000);

}  // namespace
