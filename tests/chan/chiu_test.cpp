// Chíu and returned cards at the Chắn table, the dealt-hand win offer, the
// person's automatic actions, and a new game over a waiting chíu.
#include "ban_fixture.h"
#include "chan/cuoc_sac.h"

namespace Chan::test {
namespace {

using SK = SuKienChan;

// Seat 3 deals and discards its 2 Vạn; the person holds the other three.
struct NguoiChiu : BanChan {
  void SetUp() override {
    BanChan::SetUp();
    datBai({"2-vanj 2-vanj 2-vanj", "", "", CAI_DANH_2_VANJ}, 3);
    batDau();
    ASSERT_TRUE(denHoi(HoiChan::CHIU));
    EXPECT_TRUE(dk().hienChiu);
    EXPECT_TRUE(dk().hienHuy);
    EXPECT_FALSE(dk().hienDanh);
    EXPECT_FALSE(dk().hienBoc);
  }
};

TEST_F(NguoiChiu, TakenRightAfterTheDiscarderNeedsNoReturn) {
  ASSERT_TRUE(dk().bamChiu());
  const int c = suKien->tim(SK::CHIU);
  ASSERT_GE(c, 0);
  EXPECT_EQ(suKien->da[c].ghe, 0);
  EXPECT_EQ(suKien->da[c].ghe2, 3);
  EXPECT_EQ(KiemTra::coChan(mot("2-vanj"), ghe(0).lBaiAn), 4);
  EXPECT_EQ(ghe(0).thongKe.iSoChiu, 1);
  EXPECT_TRUE(ghe(3).LBDanh.empty());
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  chamVaBam(vietDsBai({ghe(0).lBaiTrenTay.back()}), &DieuKhienChan::bamDanh);
  const int d = suKien->tim(SK::DANH, 0);
  ASSERT_GE(d, 0);
  EXPECT_EQ(suKien->da[d].kieu, 0);  // a normal discard, into the person's own row
  EXPECT_EQ(ghe(0).LBDanh.size(), 1u);
  lich().advanceToNext(1);
  ASSERT_GE(suKien->tim(SK::DEN_LUOT, -2, d), 0);
  EXPECT_EQ(suKien->da[suKien->tim(SK::DEN_LUOT, -2, d)].ghe, 1);
  EXPECT_EQ(van().kiemTra(), "");
}

// Given up on a computer's discard: play goes on as if nobody had taken the
// card; the discarder does not play a second turn.
TEST_F(NguoiChiu, GivenUpTheNextSeatPlays) {
  const std::size_t truoc = suKien->da.size();
  ASSERT_TRUE(dk().bamHuy());
  EXPECT_GE(suKien->tim(SK::BO_CHIU, 0, truoc), 0);
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  EXPECT_EQ(van().nguoiDangDanh, 0);
  EXPECT_EQ(suKien->tim(SK::BOC, 3), -1);
  EXPECT_EQ(suKien->tim(SK::AN, 3), -1);
  EXPECT_EQ(van().baiCuaTren, mot("2-vanj"));
  EXPECT_EQ(van().nguoiDangChiu, -1);
  // eating it now in the ordinary way is the rule error of a chíu not taken
  EXPECT_EQ(van().loiAn(0, mot("2-vanj")), Loi::KHONG_CHIU);
}

TEST_F(BanChan, ComputerChiuReturnsACardIntoTheDiscardersRow) {
  datBai({"9-van", "", "9-van 9-van 9-van", ""}, 0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  chamVaBam("9-van", &DieuKhienChan::bamDanh);
  lich().runUntil(lich().now() + 3.5);
  const int c = suKien->tim(SK::CHIU);
  ASSERT_GE(c, 0);
  EXPECT_EQ(suKien->da[c].ghe, 2);
  EXPECT_EQ(suKien->da[c].ghe2, 0);
  const int t = suKien->tim(SK::DANH, 2);
  ASSERT_GT(t, c);
  EXPECT_EQ(suKien->da[t].kieu, 1);
  EXPECT_EQ(suKien->da[t].ghe2, 0);  // the return lies where the 9 Văn lay
  EXPECT_EQ(ghe(0).LBDanh, DsBai{suKien->da[t].bai});
  EXPECT_EQ(ghe(2).soBai(), 15);
  EXPECT_EQ(ghe(2).lBaiAn.size(), 4u);
  lich().runUntil(lich().now() + 3);
  const int l = suKien->tim(SK::DEN_LUOT, -2, t);
  ASSERT_GE(l, 0);
  EXPECT_EQ(suKien->da[l].ghe, 1);  // play goes on after the discarder
  EXPECT_EQ(van().kiemTra(), "");
}

TEST_F(BanChan, ReturnedCardBecomesThePersonsDrawnCard) {
  datBai({"", "9-sach 9-sach 9-sach", "", CAI_DANH_2_VANJ}, 3, "9-sach");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  ASSERT_TRUE(dk().bamBoc());
  ASSERT_TRUE(denHoi(HoiChan::SAU_BOC));
  const int c = suKien->tim(SK::CHIU);
  ASSERT_GE(c, 0);
  EXPECT_EQ(suKien->da[c].ghe, 1);
  const int t = suKien->tim(SK::DANH, 1);
  ASSERT_GT(t, c);
  EXPECT_EQ(suKien->da[t].kieu, 1);
  ASSERT_TRUE(van().baiBoc.has_value());
  EXPECT_EQ(*van().baiBoc, suKien->da[t].bai);
  EXPECT_TRUE(dk().hienDuoi);
  EXPECT_EQ(van().nguoiDangDanh, 0);
  ASSERT_TRUE(dk().bamDuoi());
  EXPECT_EQ(ghe(0).lBaiDuoi, DsBai{suKien->da[t].bai});
  EXPECT_EQ(van().kiemTra(), "");
}

TEST_F(BanChan, ComputerWinsByChiu) {
  datBai({"9-van",
          "",
          "9-van 9-van 9-van 2-vanj 2-vanj 3-vanj 3-vanj 4-van 4-van 5-van 5-van 6-sach 6-sach "
          "7-vanj 7-van 8-vanj 8-van 2-sach 2-van",
          ""},
         0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  chamVaBam("9-van", &DieuKhienChan::bamDanh);
  denHetVan();
  ASSERT_EQ(van().nguoiThang, 2);
  const auto u = suKien->loai(SK::U);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].kieu, 2);
  EXPECT_EQ(ban->ketQua, "Tri Huyện ù: Chíu ù, Địa ù, 4 điểm");
  EXPECT_EQ(ghe(2).diem, 4);
  EXPECT_EQ(suKien->tim(SK::DANH, 2), -1);  // no return after a winning chíu
  EXPECT_EQ(ban->nguoiBocCai, 0);           // unchanged by a win by chíu
  EXPECT_TRUE(ghe(2).thongKe.isThong);
}

// A new game while a computer's chíu waits: nothing of the old game runs on.
TEST_F(BanChan, NewGameStopsAWaitingChiu) {
  datBai({"9-van", "", "9-van 9-van 9-van", ""}, 0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  chamVaBam("9-van", &DieuKhienChan::bamDanh);
  lich().runUntil(lich().now() + 0.5);  // the chíu waits its second
  ASSERT_EQ(suKien->tim(SK::CHIU), -1);
  ban->thietLap.seed = 3;
  vanMoi();
  lich().runUntil(lich().now() + 5);
  EXPECT_EQ(suKien->tim(SK::CHIU, 2), -1);
  EXPECT_TRUE(ghe(2).lBaiAn.empty() || suKien->tim(SK::AN, 2) >= 0);
  EXPECT_EQ(van().kiemTra(), "");
  for (int g = 0; g < 4; ++g) EXPECT_GE(ghe(g).soBai(), 18);
}

// A chíu on the draw that leaves one card: it is settled (taken and returned)
// before the game is drawn, and nothing follows the draw.
TEST_F(BanChan, ChiuOnTheLastDrawSettlesBeforeTheDraw) {
  const std::vector<std::string> dau = {"2-vanj", "2-van", "2-sach", "3-vanj", "3-sach", "4-van", "6-sach",
                                        "7-van",  "7-vanj", "8-vanj", "8-van", "9-vanj", "9-van", "2-vanj",
                                        "10-van", "2-vanj", "3-sach", "6-vanj", "7-van", "8-van", "9-van"};
  std::string noc;
  for (std::size_t k = 0; k < dau.size(); ++k) noc += dau[(k + 14) % dau.size()] + " ";
  noc += "7-sach 2-sach";  // the 22nd card is the fourth 7 Sách
  datBai({"", "7-sach 7-sach 7-sach", "", ""}, 1, noc);
  batDau();
  for (int k = 0; k < 300 && !ban->ketThuc(); ++k) {
    if (!denHoi()) break;
    if (dk().hienHuy) dk().bamHuy();
    else if (dk().hienBoc) dk().bamBoc();
    else if (dk().hienDuoi) dk().bamDuoi();
    else if (dk().hienDanh) chamVaBam(vietDsBai({ghe(0).lBaiTrenTay.back()}), &DieuKhienChan::bamDanh);
  }
  denHetVan();
  ASSERT_EQ(van().nguoiThang, -1) << ban->ketQua;
  const int c = suKien->tim(SK::CHIU, 1);
  ASSERT_GE(c, 0);
  EXPECT_EQ(suKien->da[c].bai, mot("7-sach"));
  EXPECT_EQ(van().soNoc(), 1);
  const int t = suKien->tim(SK::DANH, 1, c);
  const int h = suKien->tim(SK::HOA);
  ASSERT_GT(t, c);
  ASSERT_GT(h, t);
  EXPECT_EQ(suKien->loai(SK::KET_THUC).size(), 1u);
  EXPECT_EQ(static_cast<int>(suKien->da.size()), h + 2);  // the draw, then the end
  EXPECT_EQ(van().kiemTra(), "");
}

// The person deals a winning hand (Thiên ù, 3 points).
struct ThienU : BanChan {
  void SetUp() override {
    BanChan::SetUp();
  }
  void moi() {
    datBai({std::string(TAY_CHO_U) + " 5-van", "", "", ""}, 0);
    batDau();
    ASSERT_TRUE(denHoi(HoiChan::U));
    const auto m = suKien->loai(SK::MOI_U);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kieu, 1);
    EXPECT_FALSE(dk().hienDanh);  // the offer holds the game
  }
};

TEST_F(ThienU, TheOfferHoldsUntilAnswered) {
  moi();
  EXPECT_FALSE(dk().hienHuy);
  lich().runUntil(lich().now() + 60);
  EXPECT_EQ(suKien->tim(SK::DEN_LUOT), -1);
  EXPECT_TRUE(dk().hienU);
  ASSERT_TRUE(dk().bamU());
  ASSERT_TRUE(denHoi(HoiChan::XUONG));
  EXPECT_TRUE(ghe(0).thongKe.isThienU);
  EXPECT_FALSE(ghe(0).thongKe.isDiaU);
  dk().xuong.chonCuoc(CuocSac::THIEN_U);
  ASSERT_TRUE(dk().bamXuong());
  EXPECT_EQ(ghe(0).diem, 3);
}

// The next dealer is counted from the person once it takes its dealt-hand win,
// and from the last winner still when it gives the win up.
TEST_F(ThienU, TakenThePersonCountsTheNextDealer) {
  ban->thietLap.thangVanTruoc = 2;
  moi();
  ASSERT_EQ(ban->nguoiBocCai, 2);
  ASSERT_TRUE(dk().bamU());
  ASSERT_TRUE(denHoi(HoiChan::XUONG));
  EXPECT_EQ(ban->nguoiBocCai, 0);
}

TEST_F(ThienU, GivenUpTheLastWinnerStillCountsTheNextDealer) {
  tuyChon(shell::HangSo::KEY_U_4_11, 1);
  ban->thietLap.thangVanTruoc = 2;
  moi();
  ASSERT_TRUE(dk().bamHuy());
  EXPECT_EQ(ban->nguoiBocCai, 2);
}

TEST_F(ThienU, FastPlayTakesTheWinWhenTimeRunsOut) {
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  moi();
  lich().runUntil(lich().now() + 9.9);
  EXPECT_EQ(suKien->tim(SK::U), -1);
  lich().runUntil(lich().now() + 0.2);
  ASSERT_GE(suKien->tim(SK::U), 0);
  EXPECT_EQ(suKien->tim(SK::DANH), -1);
}

TEST_F(ThienU, GivenUpTheOfferClosesAndTheDealerDiscards) {
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  tuyChon(shell::HangSo::KEY_U_4_11, 1);
  moi();
  ASSERT_TRUE(dk().hienHuy);
  ASSERT_TRUE(dk().bamHuy());
  EXPECT_GE(suKien->tim(SK::BO_U), 0);
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  EXPECT_TRUE(dk().hienDanh);
  EXPECT_FALSE(dk().hienU);
  const double t0 = lich().now();
  lich().runUntil(t0 + 10.9);
  EXPECT_EQ(suKien->tim(SK::DANH, 0), -1);
  lich().runUntil(t0 + 11.1);  // the dealer's first discard has 11 seconds
  EXPECT_GE(suKien->tim(SK::DANH, 0), 0);
  lich().runUntil(t0 + 60);
  EXPECT_EQ(suKien->tim(SK::U, 0), -1);  // the old offer never fires
  EXPECT_EQ(ghe(0).soBai(), 19);
}

TEST_F(BanChan, FastPlayDrawsAndPassesForAPersonOutOfTime) {
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  datBai({"", "", "", CAI_DANH_2_VANJ}, 3, "2-sach");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  const double t0 = lich().now();
  lich().runUntil(t0 + 10.05);
  ASSERT_GE(suKien->tim(SK::BOC, 0), 0);
  EXPECT_EQ(suKien->tim(SK::DUOI, 0), -1);
  lich().runUntil(t0 + 20.1);
  EXPECT_GE(suKien->tim(SK::DUOI, 0), 0);
  EXPECT_EQ(ghe(0).lBaiDuoi, bai("2-sach"));
}

}  // namespace
}  // namespace Chan::test
