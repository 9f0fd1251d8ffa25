// The Chắn win test plus scoring on random winning hands: the check made after
// every draw for every seat, then the bookkeeping and cước of the win.
#include <benchmark/benchmark.h>

#include <vector>

#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"
#include "chan/kiem_tra_u.h"
#include "platform/random.h"

namespace {
using namespace Chan;

struct VanU {
  DsBai tay;  // hand before the win, analysed
  DsBai an;   // eaten pairs, analysed
  Card card;  // the winning card
  bool tuBoc = false;
  TongKeNguoiChoi tk;
};

// Ten random pairs (six to ten chắn) from one deck; some already eaten, one card
// of a hand pair held back as the winning card.
bool taoVan(platform::Random& r, VanU& v) {
  int con[3][11] = {};
  for (int chat = 0; chat < 3; ++chat)
    for (int so = 2; so <= 10; ++so) con[chat][so] = Card(so, chat).hopLe() ? 4 : 0;
  std::vector<std::pair<Card, Card>> doi;
  const int soChan = 6 + r.range(0, 5);
  while (static_cast<int>(doi.size()) < soChan) {
    const int so = r.range(2, 11), chat = so == 10 ? 1 : r.range(0, 3);
    if (con[chat][so] < 2) continue;
    con[chat][so] -= 2;
    doi.push_back({Card(so, chat), Card(so, chat)});
  }
  while (doi.size() < 10) {
    const int so = r.range(2, 10), a = r.range(0, 3), b = r.range(0, 3);
    if (a == b || con[a][so] < 1 || con[b][so] < 1) continue;
    --con[a][so];
    --con[b][so];
    doi.push_back({Card(so, a), Card(so, b)});
  }
  const int soAn = r.range(0, 5);
  v = VanU{};
  for (int i = 0; i < 10; ++i) {
    DsBai& ds = i < soAn ? v.an : v.tay;
    ds.push_back(doi[i].first);
    ds.push_back(doi[i].second);
    if (i < soAn && doi[i].first == doi[i].second) v.tk.addChan(TongKeNguoiChoi::khoaChan(doi[i].first));
  }
  const int k = r.range(0, static_cast<int>(v.tay.size()));
  v.card = v.tay[k];
  v.tay.erase(v.tay.begin() + k);
  KiemTra::sapXepTinhU(v.tay);
  KiemTra::sapXepTinhU(v.an);
  v.tuBoc = r.range(0, 2) == 1;
  v.tk.isDanh = r.range(0, 4) != 0;
  return KiemTraU::kiemTraU(v.tay, v.an, v.card, hanCheChiChi(v.card, true, false)) == 0;
}

std::vector<VanU> cacVan() {
  platform::Random r(2026);
  std::vector<VanU> ds;
  VanU v;
  while (ds.size() < 512)
    if (taoVan(r, v)) ds.push_back(v);
  return ds;
}

// The win test and the 4-11 trial count (bookkeeping and cước on copies).
void BM_ChanKiemTraUVaIDiemU(benchmark::State& state) {
  const std::vector<VanU> ds = cacVan();
  std::size_t i = 0;
  for (auto _ : state) {
    const VanU& v = ds[i++ % ds.size()];
    const int u = KiemTraU::kiemTraU(v.tay, v.an, v.card, hanCheChiChi(v.card, true, false));
    benchmark::DoNotOptimize(u);
    benchmark::DoNotOptimize(iDiemU(v.tay, v.an, v.tk, v.card, v.tuBoc));
  }
}
BENCHMARK(BM_ChanKiemTraUVaIDiemU);

// The real win: the test, the bookkeeping, the scored list, points, text and gà.
void BM_ChanUBaiVaCuoc(benchmark::State& state) {
  const std::vector<VanU> ds = cacVan();
  std::size_t i = 0;
  for (auto _ : state) {
    const VanU& v = ds[i++ % ds.size()];
    benchmark::DoNotOptimize(KiemTraU::kiemTraU(v.tay, v.an, v.card, hanCheChiChi(v.card, true, false)));
    DsBai tay = v.tay, an = v.an;
    TongKeNguoiChoi tk = v.tk;
    benchmark::DoNotOptimize(uBai(tay, an, tk, v.card, v.tuBoc));
    benchmark::DoNotOptimize(iDiem(tk));
    benchmark::DoNotOptimize(sCuoc(tk));
    benchmark::DoNotOptimize(soGa(tk));
  }
}
BENCHMARK(BM_ChanUBaiVaCuoc);

}  // namespace
