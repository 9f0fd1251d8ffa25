// One decision of the Sâm computer player (TinhDanh.Danh) over a spread of
// positions: leads and answers, hands of 1 to 10 cards, with and without a
// seat down to one card. No exchange (it needs the other computer hands).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/random.h"
#include "samloc/kiem_tra.h"
#include "samloc/tinh_danh.h"

namespace {

struct ViTri {
  SamLoc::TuDong::TayBai may;
  SamLoc::Cards::DanhSachBC table;
  SamLoc::Cards::TrangThaiDanh tt;
  int H, P;
  bool isNguoiChoi, isCoBao;
};

std::vector<ViTri> taoViTri(int n) {
  platform::Random r(2026);
  std::vector<ViTri> ds;
  SamLoc::TuDong::BanTinhDanh khong;
  for (int i = 0; i < n; ++i) {
    std::vector<SamLoc::Cards::BC> bo;
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) bo.emplace_back(so, chat);
    for (int k = 51; k > 0; --k) std::swap(bo[k], bo[r.range(0, k + 1)]);
    ViTri v;
    v.may.lBaiTrenTay.assign(bo.begin(), bo.begin() + r.range(1, 11));
    v.may.xepLai();
    if (i % 3 != 0) {  // two answers for every lead
      SamLoc::TuDong::TayBai khac;
      khac.lBaiTrenTay.assign(bo.begin() + 10, bo.begin() + 20);
      khac.xepLai();
      v.table = SamLoc::TuDong::TinhDanh::Danh(khong, khac, {}, {}, false, 10, false, 13, 100);
      v.tt = SamLoc::Cards::KiemTra::Danh(v.table, SamLoc::Cards::DanhSachBC{});
    }
    v.H = r.range(1, 11);
    v.P = r.range(1, 11);
    v.isNguoiChoi = r.range(0, 2) == 0;
    v.isCoBao = r.range(0, 4) == 0;
    ds.push_back(std::move(v));
  }
  return ds;
}

void BM_SamTinhDanhDanh(benchmark::State& state) {
  std::vector<ViTri> ds = taoViTri(1024);
  platform::Random r(1);
  SamLoc::TuDong::BanTinhDanh ban;
  ban.random = &r;
  size_t i = 0;
  for (auto _ : state) {
    ViTri& v = ds[i++ & 1023];
    auto kq = SamLoc::TuDong::TinhDanh::Danh(ban, v.may, v.table, v.tt, v.isCoBao, v.H, v.isNguoiChoi, v.P, 1000);
    benchmark::DoNotOptimize(kq.data());
  }
}
BENCHMARK(BM_SamTinhDanhDanh)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
