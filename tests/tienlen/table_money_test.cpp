// Money at the table, stated on the ledger and the turn log: chops paid when
// the round ends (chains at the doubled rate, a chopper that went out, a
// chopped seat that went out, points pending at the end), the thối charge
// with the clamp at 0, instant wins, the win counter, a new game that leaves
// nothing of the old one running, and the bet lowered for a short purse.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace tlmn_test {
namespace {

constexpr double EPS = 1e-9;

struct ChatCase {
  const char* ten;
  const char* h0;
  const char* h1;
  const char* h2;
  const char* h3;
  const char* nguoiDanh;          // the person's one play, then it passes when asked
  std::vector<std::string> trat;  // the chop payments once the round has ended
};

class ChatBan : public Ban, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatBan, ChopsArePaidWhenTheRoundEnds) {
  const ChatCase& c = GetParam();
  datBai(c.h0, c.h1, c.h2, c.h3, 0);
  ban->batDau();
  danh(c.nguoiDanh);
  // The person passes whatever comes back to it until the round is over.
  while (ban->soCai.cacKhoan().empty() && denLuotNguoi(60) && dk().hienBo) bo();
  if (!ban->ketThuc()) chay(lich().now() + 3);
  EXPECT_EQ(khoan(tlmn::TRAT), c.trat);
  // A chop is paid as its round ends, at the time of the new round.
  if (!c.trat.empty()) {
    const std::string tra = c.trat[0];
    const int payer = tra[0] - '0';
    EXPECT_NEAR(luc(payer, "tra "), luc(-1, "luot moi"), EPS);
  }
  EXPECT_EQ(ban->soCai.kiemTra(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ban, ChatBan,
    ::testing::Values(
        // A black 2 chopped by three pairs (2 points), those by four of a kind
        // (doubled to 4): the three pairs' seat pays 4 bets to the four of a kind's.
        ChatCase{
            "chain", "2t,3b,4b", "5b,5t,6b,6t,7b,7t,9c", "8b,8t,8r,8c,Jc", "3t,4t,9b", "2t", {"1>2:400"}},
        // A red 2 chopped and not answered: 4 bets.
        ChatCase{"red2", "2c,3b,4b", "5b,5t,6b,6t,7b,7t,9c", "Jb,Qc", "3t,4t,9b", "2c", {"0>1:400"}},
        // The chopper went out with its chop: it is still paid.
        ChatCase{"chopperOut", "2c,3b,4b", "5b,5t,6b,6t,7b,7t", "Jb,Qc", "3t,4t,9b", "2c", {"0>1:400"}},
        // The chopped seat went out with its 2: nothing is paid.
        ChatCase{"choppedOut", "2c", "5b,5t,6b,6t,7b,7t,9c", "Jb,Qc", "3t,4t,9b", "2c", {}}),
    [](const ::testing::TestParamInfo<ChatCase>& i) { return std::string(i.param.ten); });

// Seat 1 chops the person's red 2 with its last six cards while seats 2 and 3
// still hold 13: two cóng, the game ends at once and the pending 4 points are
// not paid. Seat 3 (last) pays 6 bets plus 2 for its two black 2s to seat 1;
// seat 2 (third, cóng) pays 2 to the person (second).
TEST_F(Ban, ChopPendingAtTheEndIsNotPaid_TwoCongPayWithTheirThoi) {
  datBai("2c,3b", "5b,5t,6b,6t,7b,7t", "3t,3r,4b,4t,8b,9b,Tb,Jb,Qb,Kb,Ab,8t,9t",
         "4r,5r,6r,7r,8c,9c,Tc,Jt,Qt,Kt,At,2b,2t", 0);
  ban->batDau();
  danh("2c");
  denHetVan();
  EXPECT_EQ(nuocDanh(1), (std::vector<std::string>{"5b,5t,6b,6t,7b,7t chat"}));
  EXPECT_EQ(ban->van.iDiemTrat, 4) << "booked, never paid";
  EXPECT_TRUE(khoan(tlmn::TRAT).empty());
  EXPECT_EQ(hetBai(), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_TRUE(ghe(2).isCong);
  EXPECT_TRUE(ghe(3).isCong);
  EXPECT_EQ(khoan(tlmn::VE), (std::vector<std::string>{"3>1:800", "2>0:200"}));
  EXPECT_NEAR(ban->thongKe->vanThang, 1.34f, 1e-5);
  EXPECT_EQ(ban->tienThang, 200) << "the person second wins what the third paid";
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 0);
}

// Seats go out 0, 1, 2; the last seat holds a red 2 and three consecutive
// pairs: it pays 5 bets of thối to seat 2 as seat 2 goes out, then 6 bets to
// the person at payout, and stops at 0 chips; the person still gains 600.
TEST_F(Ban, ThoiIsChargedToTheLastSeatAndThePayerStopsAt0) {
  datBai("3b", "4b", "5b", "2c,6b,6t,7b,7t,8b,8t", 0);
  ban->thietLap.tien = std::array<std::int64_t, 4>{100000, 50000, 40000, 700};
  ban->batDau();
  danh("3b");
  EXPECT_FALSE(dk().hienDanhNhanh) << "shown once the play has landed";
  chay(lich().now() + 0.1);
  EXPECT_TRUE(dk().hienDanhNhanh) << "the person is out and the game goes on";
  denHetVan();
  EXPECT_FALSE(dk().hienDanhNhanh);
  EXPECT_EQ(hetBai(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(khoan(tlmn::THOI), (std::vector<std::string>{"3>2:500"}));
  EXPECT_NEAR(luc(3, "tra 2 500 thoi"), luc(2, "het bai") + 0.035, EPS)
      << "charged as seat 2's last card lands";
  EXPECT_NEAR(luc(0, "ket thuc"), luc(3, "tra 2 500 thoi"), EPS) << "and the game ends";
  const auto thoi = suKien->loai(tlmn::SuKienTlmn::THONG_BAO);
  ASSERT_EQ(thoi.size(), 1u);
  EXPECT_EQ(thoi[0].kieu, tlmn::TB_THOI);
  EXPECT_EQ(thoi[0].ghe, 3) << "the toast names the seat charged";
  EXPECT_EQ(khoan(tlmn::VE), (std::vector<std::string>{"3>0:600", "2>1:200"}));
  ASSERT_EQ(ban->soCai.cacKhoan().size(), 3u);
  EXPECT_EQ(ban->soCai.cacKhoan()[1].thieu, 400) << "seat 3 had 200 of the 600 left";
  EXPECT_EQ(ban->soCai.tatCa(), (std::array<std::int64_t, 4>{100600, 50200, 40300, 0}));
  EXPECT_EQ(ban->soCai.kiemTra(), "");
  EXPECT_EQ(engine->store().getString("key_tien_nguoi_choi_moi"), "100600");
}

// The person's biggest win of a game is kept for the profile's record.
TEST_F(Ban, ThePersonsBiggestWinIsRecorded) {
  nguoiHetBaiNgay();
  ASSERT_TRUE(ban->ketThuc());
  ASSERT_GT(ban->tienThang, 0);
  EXPECT_EQ(engine->store().getInt("key_thang_lon_nhat", 0), ban->tienThang);
}

// Seat 2 is dealt the four 2s at bet 1,000: it wins at the look (0.1 s); the
// others pay 6 bets each; neither the game counter nor the win weights move,
// and no turn follows.
TEST_F(Ban, InstantWinPaysAtTheLook) {
  engine->store().setInt("key_tien_cuoc", 1000);
  const auto t = baTayMuoiBa();
  datBai(t[0], t[1], "2b,2t,2r,2c,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac", t[2], 1);
  ban->batDau();
  chay(0.1);
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_NEAR(luc(2, "thang trang"), 0.1, EPS);
  EXPECT_EQ(hetBai(), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(khoan(tlmn::THANG_TRANG_TIEN), (std::vector<std::string>{"3>2:6000", "0>2:6000", "1>2:6000"}));
  EXPECT_EQ(engine->store().getInt("key_so_van", 0), 0);
  EXPECT_FLOAT_EQ(ban->thongKe->vanThang, 1.0f);
  EXPECT_EQ(ban->thongKe->vanThua, 1);
  EXPECT_EQ(ban->phanXuCuoi.hang[2], tlmn::HangVan::THANG_TRANG);
  chay(20);
  EXPECT_TRUE(luot().empty()) << "no turn after an instant win";
}

// The person's win is counted once, when the game ends, not again at later
// deals that keep the person as the last first seat out (an instant win of a
// later game, looked at 3.0 s after its deal, keeps it).
TEST_F(Ban, ThePersonsWinIsCountedOnce) {
  const auto t = baTayMuoiBa();
  nguoiHetBaiNgay();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 1);
  ASSERT_EQ(ban->nhatVanTruoc, 0);
  // Next game: an instant win for seat 1; then a third deal.
  datBai(t[0], "2b,2t,2r,2c,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac", t[1], t[2], -1);
  vanMoi();
  chay(lich().now() + 6);
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_NEAR(luc(1, "thang trang"), 3.0, EPS);
  EXPECT_EQ(ban->nhatVanTruoc, 0) << "an instant win leaves the last first seat out";
  vanMoi();
  chay(lich().now() + 6);
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 1);
}

// A new game while the old one waits to hand the turn on: nothing of the old
// game wakes in the new one, nobody plays while the new deal is laid out,
// turns come one at a time, and the new game's cards are each there once.
TEST_F(Ban, ANewGameStopsTheOldGame) {
  const auto t = baTayMuoiBa();
  datBai(t[0], "Kb,Kt,Ab,2b", "Qc,At,2t", t[1], 1);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_TRUE(dk().hienBo);
  EXPECT_TRUE(ban->coTheChiaLai());
  bo();
  lich().advanceToNext(0.01);  // the table waits 0.5 s to hand the turn on
  EXPECT_FALSE(ban->coTheChiaLai()) << "deal again only while the person's buttons show";
  ban->thietLap.thangVanTruoc = 2;  // so the new deal is laid out card by card
  vanMoi();
  ban->tuDongNguoiChoi();
  denHetVan();
  const auto l = nhatKy->nhatKy.dong;
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.front().ghe, 2);
  EXPECT_EQ(l.front().viec, "luot") << "seat 2 leads the new game first";
  EXPECT_NEAR(l.front().luc, 3.5, EPS) << "after the deal, the look and the wait";
  EXPECT_EQ(motLuotMotNuoc(), "");
  EXPECT_EQ(moiLaMotLan(), "");
  EXPECT_EQ(ban->soCai.kiemTra(), "");
}

struct TienCase {
  const char* ten;
  int cuoc;
  std::int64_t tien;  // the person's chips before the game (it pays 600 at bet 100, 300 at 50)
  int cuocSau;        // the bet after the game
  bool thongBao;      // the low-purse toast shows
};

class ThieuTien : public Ban, public ::testing::WithParamInterface<TienCase> {};

// The person holds 13 and is last: after the payout the bet is checked against
// its chips.
TEST_P(ThieuTien, TheBetIsLoweredWhenThePersonIsShort) {
  const TienCase& c = GetParam();
  engine->store().setInt("key_tien_cuoc", c.cuoc);
  const auto t = baTayMuoiBa();
  datBai(t[0], "Kb", t[1], t[2], 1);
  ban->thietLap.tien = std::array<std::int64_t, 4>{c.tien, 100000, 100000, 100000};
  ban->batDau();
  denHetVan();
  ASSERT_EQ(hetBai()[0], 1);
  EXPECT_EQ(khoan(tlmn::VE)[0], "0>1:" + std::to_string(6 * c.cuoc));
  EXPECT_EQ(ban->TienCuoc, c.cuocSau);
  EXPECT_EQ(ban->tienCuocBan(), c.cuocSau);
  EXPECT_EQ(engine->store().getInt("key_tien_cuoc", 0), c.cuocSau);
  const auto tb = suKien->loai(tlmn::SuKienTlmn::THONG_BAO);
  ASSERT_EQ(tb.size(), c.thongBao ? 1u : 0u);
  if (c.thongBao) {
    EXPECT_EQ(tb[0].kieu, tlmn::TB_KHONG_DU_TIEN);
    EXPECT_EQ(tb[0].soTien, c.cuoc) << "the toast names the old bet";
    EXPECT_EQ(tb[0].soTien2, c.cuocSau) << "and the new";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ban, ThieuTien,
    ::testing::Values(TienCase{"shortAt100", 100, 650, 50, true},      // 50 left: below 100, falls back to 50
                      TienCase{"enoughAt100", 100, 700, 100, false},   // 100 left: not below the bet
                      TienCase{"shortAt1000", 1000, 6500, 100, true},  // 500 left: the fallback of 500 is 100
                      TienCase{"at50NoCheck", 50, 320, 50, false}),  // 20 left at bet 50: the check needs 51
    [](const ::testing::TestParamInfo<TienCase>& i) { return std::string(i.param.ten); });

}  // namespace
}  // namespace tlmn_test
