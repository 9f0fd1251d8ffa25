// Money at the table: chops paid when the round ends (chains at the doubled
// rate, a chopper that went out, a chopped seat that went out, points pending
// at the end), the thối charge with the clamp at 0, instant wins, the win
// counter, and a new game that leaves nothing of the old one running.
#include <gtest/gtest.h>

#include "shell/ham_ve_string.h"
#include "table_fixture.h"

namespace tlmn_test {
namespace {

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
  while (ban->cacKhoanTien.empty() && denLuotNguoi(60)) {
    if (ban->btBo->active)
      bo();
    else
      break;  // a new round: the person leads
  }
  if (!ban->isKetThucVan) lich().runUntil(lich().now() + 3);
  EXPECT_EQ(khoan(tlmn::KhoanTien::TRAT), c.trat);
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
  EXPECT_EQ(ban->iDiemTrat, 4) << "booked, never paid";
  EXPECT_TRUE(khoan(tlmn::KhoanTien::TRAT).empty());
  EXPECT_EQ(hetBai(), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_TRUE(ghe(2).isCong);
  EXPECT_TRUE(ghe(3).isCong);
  EXPECT_EQ(khoan(tlmn::KhoanTien::VE), (std::vector<std::string>{"3>1:800", "2>0:200"}));
  EXPECT_NEAR(tlmn::BanChoiTlmn::vanThang, 1.34f, 1e-5);
  EXPECT_EQ(ban->tienThang, 200) << "the person second wins what the third paid";
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 0);
}

// Seats go out 0, 1, 2; the last seat holds a red 2 and three consecutive
// pairs: it pays 5 bets of thối to seat 2 during play, then 6 bets to the
// person at payout, and stops at 0 chips; the person still gains 600.
TEST_F(Ban, ThoiIsChargedToTheLastSeatAndThePayerStopsAt0) {
  datBai("3b", "4b", "5b", "2c,6b,6t,7b,7t,8b,8t", 0);
  ban->batDau();
  ghe(3).Tien(700);
  const std::int64_t nguoi = ghe(0).Tien(), may1 = ghe(1).Tien(), may2 = ghe(2).Tien();
  danh("3b");
  EXPECT_FALSE(ban->btDanhNhanh->active) << "shown once the play is laid";
  lich().runUntil(lich().now() + 0.1);
  EXPECT_TRUE(ban->btDanhNhanh->active) << "the person is out and the game goes on";
  denHetVan();
  EXPECT_FALSE(ban->btDanhNhanh->active);
  EXPECT_EQ(hetBai(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(khoan(tlmn::KhoanTien::THOI), (std::vector<std::string>{"3>2:500"}));
  EXPECT_EQ(khoan(tlmn::KhoanTien::VE), (std::vector<std::string>{"3>0:600", "2>1:200"}));
  EXPECT_EQ(ghe(3).Tien(), 0);
  EXPECT_EQ(ghe(0).Tien(), nguoi + 600);
  EXPECT_EQ(ghe(1).Tien(), may1 + 200);
  EXPECT_EQ(ghe(2).Tien(), may2 + 500 - 200);
  EXPECT_EQ(engine->store().getString("key_tien_nguoi_choi_moi"), std::to_string(nguoi + 600));
}

// Seat 2 is dealt the four 2s at bet 1,000: it wins at the poll; the others
// pay 6 bets each; neither the game counter nor the win weights move.
TEST_F(Ban, InstantWinPaysAtThePoll) {
  engine->store().setInt("key_tien_cuoc", 1000);
  const auto t = baTayMuoiBa();
  datBai(t[0], t[1], "2b,2t,2r,2c,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac", t[2], 1);
  ban->batDau();
  lich().runUntil(0.1);
  ASSERT_TRUE(ban->isKetThucVan);
  EXPECT_EQ(hetBai(), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(khoan(tlmn::KhoanTien::THANG_TRANG),
            (std::vector<std::string>{"3>2:6000", "0>2:6000", "1>2:6000"}));
  EXPECT_EQ(engine->store().getInt("key_so_van", 0), 0);
  EXPECT_FLOAT_EQ(tlmn::BanChoiTlmn::vanThang, 1.0f);
  EXPECT_EQ(tlmn::BanChoiTlmn::vanThua, 1);
  EXPECT_EQ(ban->ktVan->phanXuCuoi.hang[2], tlmn::HangVan::THANG_TRANG);
  lich().runUntil(20);
  EXPECT_TRUE(luot.empty()) << "no turn after an instant win";
  EXPECT_TRUE(ban->ktVan->nutVanMoi->active) << "the new-game button 5 s after payout";
}

// The person's win is counted once, when the game ends, not again at every
// later deal that keeps the person as the last first seat out.
TEST_F(Ban, ThePersonsWinIsCountedOnce) {
  const auto t = baTayMuoiBa();
  datBai("Kb", t[0], t[1], t[2], 0);
  ban->batDau();
  danh("Kb");
  lich().runUntil(lich().now() + 0.1);
  ASSERT_TRUE(ban->isKetThucVan);
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 1);
  ASSERT_EQ(ban->nhatVanTruoc, &ghe(0));
  // Next game: an instant win for seat 1; then a third deal.
  datBai(t[0], "2b,2t,2r,2c,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac", t[1], t[2], -1);
  ban->batDauChoi();
  lich().runUntil(lich().now() + 6);
  ASSERT_TRUE(ban->isKetThucVan);
  ban->batDauChoi();
  lich().runUntil(lich().now() + 6);
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 1);
}

// A new game while the wait-and-play routine of the old one is waiting: the
// old routine never wakes, only one turn chain runs, nobody plays during the
// deal, and nothing of the old game is laid on the new one.
TEST_F(Ban, ANewGameStopsTheOldTurnRoutine) {
  const auto t = baTayMuoiBa();
  datBai(t[0], "Kb,Kt,Ab,2b", "Qc,At,2t", t[1], 1);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_TRUE(ban->btBo->active);
  EXPECT_TRUE(ban->coTheChiaLai());
  bo();
  lich().advanceToNext(0.01);  // the driver has started the next turn's wait
  EXPECT_EQ(lich().routineCount(ban.get()), 1u);
  EXPECT_FALSE(ban->coTheChiaLai()) << "deal again only while the person's buttons show";
  const double t0 = lich().now();
  ban->nhatVanTruoc = &ghe(2);  // so the new deal is animated (about 2.4 s)
  ban->batDauChoi();
  std::size_t nhieuNhat = 0;
  bool danhKhiChia = false;
  while (lich().now() < t0 + 60 && !ban->isKetThucVan) {
    lich().advanceToNext(0.05);
    nhieuNhat = std::max(nhieuNhat, lich().routineCount(ban.get()));
    if (!ban->isChiaXong && (ban->nguoiDangDanh || !ban->baiVuaDanh().empty())) danhKhiChia = true;
    if (ban->btDanh->active && ban->nguoiDangDanh == &ghe(0)) {
      if (ban->btBo->active)
        ban->btBo->click();
      else
        break;
    }
  }
  EXPECT_FALSE(danhKhiChia);
  EXPECT_LE(nhieuNhat, 1u) << "one routine of the table at a time (deal or turn)";
  int danhRa = 0;
  for (const auto& row : ban->demDanh)
    for (int n : row) {
      EXPECT_LE(n, 1);
      danhRa += n;
    }
  int conTay = 0;
  for (int id = 0; id < 4; ++id) conTay += ghe(id).soBai();
  EXPECT_EQ(danhRa + conTay, 52) << "the new game's cards, each once";
}

}  // namespace
}  // namespace tlmn_test

namespace tlmn_test {
namespace {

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
  ban->batDau();
  ghe(0).Tien(c.tien);
  denHetVan();
  ASSERT_EQ(hetBai()[0], 1);
  EXPECT_EQ(ban->TienCuoc, c.cuocSau);
  EXPECT_EQ(engine->store().getInt("key_tien_cuoc", 0), c.cuocSau);
  EXPECT_EQ(ban->mucCuoc->text, shell::HamVeString::sTien(c.cuocSau));
  EXPECT_EQ(ban->thongBaoLabel->active, c.thongBao);
  if (c.thongBao) {
    lich().runUntil(lich().now() + 3.99);
    EXPECT_TRUE(ban->thongBaoLabel->active);
    lich().runUntil(lich().now() + 0.02);
    EXPECT_FALSE(ban->thongBaoLabel->active) << "the toast shows for 4 s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ban, ThieuTien,
    ::testing::Values(
        TienCase{"shortAt100", 100, 650, 50, true},     // 50 left: below 100, falls back to 50
        TienCase{"enoughAt100", 100, 700, 100, false},  // 100 left: not below the bet
        TienCase{"shortAt1000", 1000, 6500, 100, true},  // 500 left: the fallback of 500 is 100
        TienCase{"at50NoCheck", 50, 320, 50, false}),   // 20 left at bet 50: the check needs 51
    [](const ::testing::TestParamInfo<TienCase>& i) { return std::string(i.param.ten); });

}  // namespace
}  // namespace tlmn_test
