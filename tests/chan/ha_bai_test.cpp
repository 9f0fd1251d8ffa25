#include <gtest/gtest.h>

#include "bai_test_util.h"
#include "chan/chon_cuoc_xuong.h"
#include "chan/cuoc_sac.h"
#include "chan/ha_bai.h"
#include "chan/kiem_tra_an.h"
#include "chan/kiem_tra_u.h"

namespace Chan {
namespace {
using test::bai;
using test::mot;
using test::xep;

TEST(ChanTuDanh, SelectedCardWhenAllowedElseTheLastAllowedCard) {
  const DsBai tay = xep("9-sach 9-sach 5-vanj 3-van 2-sach");
  const DsBai an, danh = bai("2-sach"), duoi = bai("3-van");
  const BaiCuaCho cho{tay, an, danh, duoi};
  struct Case { const char* chon; const char* cuaTren; const char* ra; };
  for (const Case& c : {Case{"9-sach", "", "9-sach"},
                        // 2-sach was discarded (13) and 3-van passed (9): 5-vanj is the last allowed
                        Case{"", "", "5-vanj"}, Case{"2-sach", "", "5-vanj"}, Case{"", "5-vanj", "9-sach"}}) {
    std::optional<Card> chon;
    if (*c.chon) chon = mot(c.chon);
    auto ra = KiemTraDanh::tuDanh(chon, bai(c.cuaTren), cho);
    ASSERT_TRUE(ra) << c.chon;
    EXPECT_EQ(*ra, mot(c.ra)) << c.chon << " / " << c.cuaTren;
  }
  EXPECT_FALSE(KiemTraDanh::tuDanh(std::nullopt, bai("9-sach 5-vanj"), cho));
}

TEST(ChanHaBai, ChanCaAndTheWinningGroupShownOnce) {
  // a bòn: the winning 3-van pair repeats an eaten 3-van pair, and must be shown once
  DsBai tay = xep("2-vanj 2-vanj 6-vanj 6-vanj 8-vanj 8-van 3-van 9-sach");
  DsBai an = xep("3-van 3-van 5-vanj 5-sach");
  TongKeNguoiChoi tk;
  tk.listChan = {"3_1"};
  const DsBai nhom = uBai(tay, an, tk, mot("3-van"), false);
  const HaBai h = haBai(tay, an, nhom);
  EXPECT_EQ(vietDsBai(h.chan), "6-vanj 6-vanj 2-vanj 2-vanj 3-van 3-van");
  EXPECT_EQ(vietDsBai(h.ca), "8-vanj 8-van 5-vanj 5-sach");
  EXPECT_EQ(vietDsBai(h.nhomU), "3-van 3-van");
  // a cạ group whose hand card also lies in an earlier eaten cạ, with a pair after it
  DsBai tay2 = xep("4-van 4-van 7-sach"), an2 = xep("7-vanj 7-sach 5-vanj 5-sach");
  TongKeNguoiChoi tk2;
  const DsBai nhom2 = uBai(tay2, an2, tk2, mot("7-van"), false);
  const HaBai h2 = haBai(tay2, an2, nhom2);
  EXPECT_EQ(vietDsBai(h2.chan), "4-van 4-van");
  EXPECT_EQ(vietDsBai(h2.ca), "7-vanj 7-sach 5-vanj 5-sach");
  EXPECT_EQ(vietDsBai(h2.nhomU), "7-sach 7-van");
}

TEST(ChanChonCuocXuong, TogglesCountersPreviewAndConfirm) {
  using namespace CuocSac;
  ChonCuocXuong p;
  EXPECT_TRUE(p.isXuong);
  EXPECT_EQ(p.xemTruoc(), "Xuông");
  EXPECT_TRUE(p.chonCuoc(CHI));
  EXPECT_FALSE(p.isXuong);
  EXPECT_FALSE(p.chonCuoc(CHIU));  // counted: declared with its counter
  p.bamDem(ChonCuocXuong::CHIU);
  EXPECT_EQ(p.nhanDem(ChonCuocXuong::CHIU), "Chíu");
  p.bamDem(ChonCuocXuong::CHIU);
  EXPECT_EQ(p.nhanDem(ChonCuocXuong::CHIU), "2 Chíu");
  EXPECT_TRUE(p.sangDem(ChonCuocXuong::CHIU));
  EXPECT_EQ(p.xemTruoc(), "Chì, 2 Chíu");
  TongKeNguoiChoi that;
  that.isChi = true;
  that.iSoChiu = 2;
  const KetQuaXuong kq = p.xacNhan(that, true, false);
  EXPECT_EQ(kq.verdict, TongKeNguoiChoi::DUNG_CUOC);
  EXPECT_EQ(kq.thongBao, "Chì, 2 Chíu, 5 điểm");
  EXPECT_EQ(kq.thayDoi, 5);
  // past its largest count a counter goes back to 0
  for (int k = 0; k < 4; ++k) p.bamDem(ChonCuocXuong::CHIU);
  EXPECT_EQ(p.dem[ChonCuocXuong::CHIU], 0);
  EXPECT_FALSE(p.sangDem(ChonCuocXuong::CHIU));
  EXPECT_EQ(p.xuong.iSoChiu, 0);
  EXPECT_TRUE(p.daChon(CHI));
  EXPECT_FALSE(p.chonCuoc(CHI));
  // the Xuông toggle clears everything when its mark is off
  p.chonCuoc(THONG);
  p.bamDem(ChonCuocXuong::LEO);
  p.chonXuong();
  EXPECT_TRUE(p.isXuong);
  EXPECT_FALSE(p.daChon(THONG));
  EXPECT_EQ(p.xuong.iSoLeo, 0);
  EXPECT_EQ(p.xemTruoc(), "Xuông");
  p.chonXuong();
  EXPECT_FALSE(p.isXuong);
}

}  // namespace
}  // namespace Chan
