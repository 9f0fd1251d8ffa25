// The Chắn table's waits on the virtual clock: when each seat moves after a
// deal, a chíu, a return and a win, and the person's time under "Chơi nhanh"
// when a move of the person is refused.
#include "ban_fixture.h"

namespace Chan::test {
namespace {

using SK = SuKienChan;

struct ThoiGian : BanChan {
  // Runs the clock to t and says whether an event of that kind (of that seat) came by then.
  bool daCo(double t, SK::Loai l, int g = -2, std::size_t tu = 0) {
    lich().runUntil(t);
    return suKien->tim(l, g, tu) >= 0;
  }
};

TEST_F(ThoiGian, AComputerDealerDiscardsTwoSecondsAfterTheDeal) {
  datBai({"", "", "", CAI_DANH_2_VANJ}, 3);
  const double t0 = lich().now();
  batDau();
  EXPECT_FALSE(daCo(t0 + 1.95, SK::DANH, 3));
  EXPECT_TRUE(daCo(t0 + 2.05, SK::DANH, 3));
}

TEST_F(ThoiGian, TheNextSeatPlaysAsSoonAsAReturnLiesInTheDiscardersRow) {
  datBai({"9-van", "", "9-van 9-van 9-van", ""}, 0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  const double t0 = lich().now();
  chamVaBam("9-van", &DieuKhienChan::bamDanh);
  // the chíu after a second, the return after its discard's two
  EXPECT_FALSE(daCo(t0 + 0.95, SK::CHIU, 2));
  EXPECT_TRUE(daCo(t0 + 1.05, SK::CHIU, 2));
  EXPECT_FALSE(daCo(t0 + 2.95, SK::DANH, 2));
  ASSERT_TRUE(daCo(t0 + 3.05, SK::DANH, 2));
  const int tra = suKien->tim(SK::DANH, 2);
  ASSERT_EQ(suKien->da[tra].kieu, 1);
  const int luot = suKien->tim(SK::DEN_LUOT, -2, tra);
  ASSERT_GE(luot, 0) << "the next turn waited after the return";
  EXPECT_EQ(suKien->da[luot].ghe, 1);
}

// A computer's win by chíu: the four cards show after a second, the game ends
// two seconds later (its discard's time).
TEST_F(ThoiGian, AComputersWinByChiuEndsAfterItsFourCardsShow) {
  datBai({"9-van",
          "",
          "9-van 9-van 9-van 2-vanj 2-vanj 3-vanj 3-vanj 4-van 4-van 5-van 5-van 6-sach 6-sach "
          "7-vanj 7-van 8-vanj 8-van 2-sach 2-van",
          ""},
         0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  const double t0 = lich().now();
  chamVaBam("9-van", &DieuKhienChan::bamDanh);
  EXPECT_TRUE(daCo(t0 + 1.05, SK::CHIU, 2));
  EXPECT_FALSE(daCo(t0 + 2.95, SK::KET_THUC));
  EXPECT_TRUE(daCo(t0 + 3.05, SK::KET_THUC));
  EXPECT_EQ(van().nguoiThang, 2);
}

// "Chơi nhanh": a refused move asks again with the time that was left, so the
// automatic action comes when it was due.
struct TuChoi {
  const char* ten;
  HoiChan hoi;             // the question refused
  SK::Loai tuDong;         // the automatic move that follows
};

struct ThoiGianTuChoi : ThoiGian, ::testing::WithParamInterface<TuChoi> {};

TEST_P(ThoiGianTuChoi, TheAutomaticMoveComesWhenItWasDue) {
  const TuChoi tc = GetParam();
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  // seat 3 deals and discards its 2 Vạn; the person holds another, and a 7 Văn
  // for the 7 Văn it draws
  datBai({"2-vanj 7-van 9-sach", "", "", CAI_DANH_2_VANJ}, 3, "7-van");
  batDau();
  if (tc.hoi == HoiChan::DANH) {
    ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
    ASSERT_TRUE(dk().bamBoc());
    ASSERT_TRUE(denHoi(HoiChan::SAU_BOC));
    chamVaBam("7-van", &DieuKhienChan::bamAn);
  }
  ASSERT_TRUE(denHoi(tc.hoi));
  const double t0 = lich().now();
  lich().runUntil(t0 + 4);
  const std::size_t truoc = suKien->da.size();
  if (tc.hoi == HoiChan::DAU_LUOT) {
    chamVaBam("9-sach", &DieuKhienChan::bamAn);  // no pair with the 2 Vạn
  } else {
    ASSERT_EQ(van().loiDanh(0, mot("2-vanj")), Loi::BO_CHAN_DANH_CHAN);  // it lies in the upper row
    chamVaBam("2-vanj", &DieuKhienChan::bamDanh);
  }
  ASSERT_GE(suKien->tim(SK::LOI, 0, truoc), 0) << "the move was not refused";
  EXPECT_FALSE(daCo(t0 + 9.95, tc.tuDong, 0, truoc));
  EXPECT_TRUE(daCo(t0 + 10.05, tc.tuDong, 0, truoc)) << "a refused move bought time";
}

INSTANTIATE_TEST_SUITE_P(Chan, ThoiGianTuChoi,
                         ::testing::Values(TuChoi{"eat", HoiChan::DAU_LUOT, SK::BOC},
                                           TuChoi{"discard", HoiChan::DANH, SK::DANH}),
                         [](const auto& i) { return std::string(i.param.ten); });

}  // namespace
}  // namespace Chan::test

namespace Chan::test {
namespace {

// "Chơi nhanh": the person's time stands still while the window is away, and
// runs on with what was left when it is back.
TEST_F(ThoiGian, ThePersonsTimeStandsStillWhilePaused) {
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  datBai({"", "", "", CAI_DANH_2_VANJ}, 3, "2-sach");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  const double t0 = lich().now();
  lich().runUntil(t0 + 4);
  ban->tamDung();
  EXPECT_FALSE(daCo(t0 + 60, SuKienChan::BOC, 0)) << "the person drew while the window was away";
  ban->tiepTuc();
  const double t1 = lich().now();
  EXPECT_FALSE(daCo(t1 + 5.95, SuKienChan::BOC, 0));
  EXPECT_TRUE(daCo(t1 + 6.05, SuKienChan::BOC, 0));
}

}  // namespace
}  // namespace Chan::test
