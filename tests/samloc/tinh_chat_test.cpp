// Properties over many random hands and tables: every computer play is of
// cards the seat holds and is accepted by the rules (a lead is never empty),
// and whether play is enabled always equals the rules' verdict on the
// selection, whatever the person taps.
#include <gtest/gtest.h>

#include <algorithm>

#include "bai_chu.h"
#include "platform/random.h"
#include "samloc/ban_choi_sam.h"
#include "samloc/bo_bai.h"
#include "samloc/ham_ve_mang.h"
#include "samloc/kiem_tra.h"
#include "samloc/tinh_danh.h"

namespace {

using namespace SamLoc;
using Cards::KiemTra;

bool trongTay(const DanhSachBC& bai, const DanhSachBC& tay) {
  for (std::size_t i = 0; i < bai.size(); ++i) {
    if (std::count(tay.begin(), tay.end(), bai[i]) != 1) return false;
    if (std::count(bai.begin(), bai.end(), bai[i]) != 1) return false;
  }
  return true;
}

struct Ban {
  std::array<TuDong::TayBai, 4> tay;
  DanhSachBC table;
  TrangThaiDanh tt;
};

// Four random hands of 1..10 cards and a play on the table (one seat's lead,
// or nothing).
Ban ngauNhien(platform::Random& r, std::uint64_t seed) {
  Ban b;
  Cards::BoBai bo(seed);
  bo.traoBai();
  for (auto& t : b.tay) {
    t.lBaiTrenTay = bo.lBai(r.range(1, 11));
    t.xepLai();
  }
  if (r.range(0, 4) > 0) {
    TuDong::BanTinhDanh tinh;
    TuDong::TayBai khac = b.tay[3];
    b.table = TuDong::TinhDanh::Danh(tinh, khac, {}, {}, false, 10, false, 13, 100);
    b.tt = KiemTra::Danh(b.table, DanhSachBC{});
    Cards::HamVeMang::xoaBC(b.tay[3].lBaiTrenTay, b.table);
    b.tay[3].xepLai();
  }
  return b;
}

TEST(TinhChatSam, EveryComputerPlayIsHeldAndLegal) {
  platform::Random r(2024);
  for (int lan = 0; lan < 3000; ++lan) {
    Ban b = ngauNhien(r, 1000 + static_cast<std::uint64_t>(lan));
    platform::Random rut(static_cast<std::uint64_t>(lan));
    TuDong::BanTinhDanh tinh;
    tinh.random = &rut;
    std::array<TuDong::TayBai, 3> may = {b.tay[0], b.tay[1], b.tay[2]};
    if (lan % 2 == 0) tinh.cacMay = {&may[0], &may[1], &may[2]};  // with the exchange half of the time
    const std::int32_t cuoc = (lan % 3 == 0) ? 1000000 : 100;
    const DanhSachBC kq = TuDong::TinhDanh::Danh(tinh, may[0], b.table, b.tt, lan % 5 == 0, r.range(1, 14),
                                                 lan % 7 == 0, r.range(1, 14), cuoc);
    const std::string ca = "case " + std::to_string(lan) + ": hand " + sam_test::T(may[0].lBaiTrenTay) + " on " +
                           sam_test::T(b.table) + " plays " + sam_test::T(kq);
    if (b.table.empty()) {
      ASSERT_FALSE(kq.empty()) << ca;
    }
    if (kq.empty()) continue;
    ASSERT_TRUE(trongTay(kq, may[0].lBaiTrenTay)) << ca;
    ASSERT_TRUE(KiemTra::Danh(kq, b.table).hopLe()) << ca;
  }
}

TEST(TinhChatSam, PlayIsEnabledExactlyForAPlayableSelection) {
  platform::Random r(77);
  int choiDuoc = 0, khongDuoc = 0;
  for (int lan = 0; lan < 3000; ++lan) {
    const Ban b = ngauNhien(r, 5000 + static_cast<std::uint64_t>(lan));
    const TuDong::TayBai& tay = b.tay[0];
    DanhSachBC chon;
    for (int cham = 0; cham < 8; ++cham) {
      const BC c = tay.lBaiTrenTay[static_cast<std::size_t>(r.range(0, tay.soBai()))];
      if (std::find(chon.begin(), chon.end(), c) != chon.end())
        chon.erase(std::find(chon.begin(), chon.end(), c));
      else
        chon = ChonBaiSam::chonVao(tay.baiTrenTay, tay.lBaiTrenTay, c, chon, b.table, b.tt);
      ASSERT_TRUE(trongTay(chon, tay.lBaiTrenTay)) << sam_test::T(chon);
      const bool duoc = ChonBaiSam::choiDuoc(chon, b.table);
      ASSERT_EQ(duoc, !chon.empty() && KiemTra::Danh(chon, b.table).hopLe()) << sam_test::T(chon);
      (duoc ? choiDuoc : khongDuoc)++;
    }
  }
  // the run saw both kinds of selection
  EXPECT_GT(choiDuoc, 1000);
  EXPECT_GT(khongDuoc, 1000);
}

}  // namespace

namespace {

std::string viet(const SamLoc::Cards::BaiTay& bt) {
  std::string s;
  for (const auto* ca : {&bt.tuQuy, &bt.sanhDay, &bt.boBa, &bt.boDoi}) {
    for (const auto& bo : ca->boBai) s += sam_test::T(bo) + " ";
    s += "| ";
  }
  return s + sam_test::T(bt.quanLe) + " | " + sam_test::T(bt.quanHai);
}

// Taking a whole combination (or singles, or 2s) out leaves the grouping the
// table would get by grouping the rest again; any other play regroups.
TEST(TinhChatSam, APlayedCombinationLeavesTheRestGroupedAsARegroupWould) {
  platform::Random r(99);
  int nguyen = 0;
  for (int lan = 0; lan < 4000; ++lan) {
    Cards::BoBai bo(9000 + static_cast<std::uint64_t>(lan));
    bo.traoBai();
    TuDong::TayBai a;
    a.lBaiTrenTay = bo.lBai(r.range(1, 11));
    a.xepLai();
    // a play: one of the grouping's combinations, a single, some 2s, or any cards
    std::vector<DanhSachBC> lua;
    for (const auto* ca : {&a.baiTrenTay.tuQuy, &a.baiTrenTay.sanhDay, &a.baiTrenTay.boBa, &a.baiTrenTay.boDoi})
      for (const auto& b : ca->boBai) lua.push_back(b);
    for (const BC& c : a.baiTrenTay.quanLe) lua.push_back({c});
    if (!a.baiTrenTay.quanHai.empty()) lua.push_back({a.baiTrenTay.quanHai.front()});
    lua.push_back({a.lBaiTrenTay.back(), a.lBaiTrenTay.front()});
    DanhSachBC choi = lua[static_cast<std::size_t>(r.range(0, static_cast<int>(lua.size())))];
    if (choi.size() == 2 && choi[0] == choi[1]) choi.pop_back();
    TuDong::TayBai b = a;
    a.boBai(choi);
    Cards::HamVeMang::xoaBC(b.lBaiTrenTay, choi);
    b.xepLai();
    ASSERT_EQ(sam_test::T(a.lBaiTrenTay), sam_test::T(b.lBaiTrenTay));
    ASSERT_EQ(viet(a.baiTrenTay), viet(b.baiTrenTay)) << "hand " << sam_test::T(a.lBaiTrenTay) << " after "
                                                      << sam_test::T(choi);
    nguyen += choi.size() > 1;
  }
  EXPECT_GT(nguyen, 1000);
}

}  // namespace
