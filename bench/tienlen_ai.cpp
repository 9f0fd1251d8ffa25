// The computer player's decision (TinhDanh.Danh) over a spread of positions:
// leads and answers, hands of 1 to 13 cards, part of the deck already played.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/random.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/tinh_danh.h"

namespace {

// Times a computer player's move choice, and a separate computation on its hand, over the same
// 1024 seeded positions. Each position cuts one shuffled deck into disjoint parts: the player's
// hand, a second hand that supplies the play on the table, and cards already played. The timed
// loops pick positions by masking a counter with 1023, so the count and the mask must change
// together.
struct ViTri {
  tlmn::TayBai may;
  tlmn::DanhSachBC table;
  tlmn::TrangThaiDanh tt;
  tlmn::MangBai daDanh{};
  int H, P;
  bool isNguoiChoi;
};

std::vector<ViTri> taoViTri(int n) {
  platform::Random r(2026);
  std::vector<ViTri> ds;
  tlmn::BanTinhDanh khong;
  for (int i = 0; i < n; ++i) {
    std::vector<tlmn::BC> bo;
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) bo.emplace_back(so, chat);
    // Fisher-Yates shuffle: range excludes its upper bound, so k + 1 lets a card stay where it is.
    for (int k = 51; k > 0; --k) std::swap(bo[k], bo[r.range(0, k + 1)]);
    ViTri v;
    v.may.lBaiTrenTay.assign(bo.begin(), bo.begin() + r.range(1, 14));
    v.may.xepLai();
    // Indices 0-12 and 13-25 are kept for the two hands, so 0 to 25 of the last 26 cards count as
    // played.
    tlmn::HamVeMang::danhDau(v.daDanh, tlmn::DanhSachBC(bo.begin() + 26, bo.begin() + 26 + r.range(0, 26)));
    if (i % 3 != 0) {  // two answers for every lead
      tlmn::TayBai khac;
      khac.lBaiTrenTay.assign(bo.begin() + 13, bo.begin() + 26);
      khac.xepLai();
      khong.mangCacBaiDaDanh = &v.daDanh;
      v.table = tlmn::TinhDanh::Danh(khong, khac, {}, {}, 13, false, 13, 100, 13);
      v.tt = tlmn::KiemTra::Danh(v.table);
      // Marked only after the choice, so khac decides before its own play counts as gone.
      tlmn::HamVeMang::danhDau(v.daDanh, v.table);
    }
    v.H = r.range(1, 14);
    v.P = r.range(1, 14);
    v.isNguoiChoi = r.range(0, 2) == 0;
    ds.push_back(std::move(v));
  }
  return ds;
}

void BM_TinhDanhDanh(benchmark::State& state) {
  std::vector<ViTri> ds = taoViTri(1024);
  platform::Random r(1);
  tlmn::BanTinhDanh ban;
  ban.random = &r;
  size_t i = 0;
  for (auto _ : state) {
    ViTri& v = ds[i++ & 1023];
    // Each position has its own played-card array, so this pointer must follow v.
    ban.mangCacBaiDaDanh = &v.daDanh;
    auto kq = tlmn::TinhDanh::Danh(ban, v.may, v.table, v.tt, v.H, v.isNguoiChoi, v.P, 1000,
                                   v.H);
    benchmark::DoNotOptimize(kq.data());
  }
}
BENCHMARK(BM_TinhDanhDanh)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TinhKhaNang(benchmark::State& state) {
  std::vector<ViTri> ds = taoViTri(1024);
  size_t i = 0;
  for (auto _ : state) {
    const ViTri& v = ds[i++ & 1023];
    auto k = tlmn::TinhKhaNangChan::TinhKhaNang(v.may.baiTrenTay, v.may.lBaiTrenTay, v.daDanh);
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(BM_TinhKhaNang)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
