// The table's round loop on the virtual clock with fixed hands, stated on the
// turn log and the ledger: the first leader and its timing, going out, cóng,
// inheriting the lead, the four consecutive pairs coming back, the
// smallest-hand input, pause and resume, a later game's deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "table_fixture.h"
#include "tienlen/luat_ban.h"

namespace tlmn_test {
namespace {

constexpr double EPS = 1e-9;

// The first game of a table: seat 1 or 2 leads, the instant wins are looked
// at 0.1 s, the leader's turn comes after the 0.5 s wait, and a computer
// leader lays its first play after its 0.5 s of thinking.
TEST(BanDauTien, FirstGameLeaderIsSeat1Or2AndItsTurnComesAt06) {
  std::set<int> cai;
  int coLuot = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    auto engine = platform::makeHeadlessEngine(seed);
    tlmn::BanChoiTlmn ban(*engine);
    tlmn::NhatKyTlmn nhatKy(ban);
    GhiSuKien suKien(ban);
    ban.batDau();
    const int c = ban.van.cai;
    cai.insert(c);
    const auto chia = suKien.loai(tlmn::SuKienTlmn::CHIA_BAI);
    ASSERT_EQ(chia.size(), 1u);
    EXPECT_EQ(chia[0].ghe, c);
    EXPECT_EQ(chia[0].soTien, 0) << "the first deal is not laid out card by card";
    EXPECT_EQ(ban.van.ghe[0].soBai(), 13);
    engine->scheduler().runUntil(0.1);
    if (ban.ketThuc()) {  // an instant win on this deal, found at the look
      ASSERT_EQ(nhatKy.nhatKy.dong.size(), 5u) << "the win and three payments, then the end";
      EXPECT_NEAR(nhatKy.nhatKy.dong[0].luc, 0.1, EPS);
      continue;
    }
    engine->scheduler().runUntil(0.599);
    EXPECT_TRUE(nhatKy.nhatKy.dong.empty()) << "seed " << seed;
    engine->scheduler().runUntil(0.6);
    ASSERT_EQ(nhatKy.dong(), (std::vector<std::string>{std::to_string(c) + ": luot"})) << "seed " << seed;
    EXPECT_NEAR(nhatKy.nhatKy.dong[0].luc, 0.6, EPS);
    engine->scheduler().runUntil(1.099);
    EXPECT_EQ(nhatKy.nhatKy.dong.size(), 1u) << "thinking";
    engine->scheduler().runUntil(1.1);
    ASSERT_EQ(nhatKy.nhatKy.dong.size(), 2u) << "seed " << seed;
    EXPECT_EQ(nhatKy.nhatKy.dong[1].ghe, c);
    EXPECT_EQ(nhatKy.nhatKy.dong[1].viec.rfind("danh ", 0), 0u) << nhatKy.nhatKy.dong[1].viec;
    EXPECT_NEAR(nhatKy.nhatKy.dong[1].luc, 1.1, EPS);
    EXPECT_LT(ban.van.ghe[c].soBai(), 13);
    ++coLuot;
  }
  EXPECT_EQ(cai, (std::set<int>{1, 2})) << "the person and seat 3 never lead the first game";
  EXPECT_GT(coLuot, 20);
}

TEST(BanDauTien, AComputerPlayMustBeInItsHandOnce) {
  const struct {
    const char* danh;
    const char* tay;
    bool trongTay;
  } CASES[] = {
      {"3b,3c", "3b,3c,4t", true}, {"2c", "3b,2c", true}, {"3b", "3c,4t", false},
      {"3b,3b", "3b,4t", false},   {"2c", "", false},     {"Ab,Ac,Ar", "Ab,Ac,4t", false},
  };
  for (const auto& c : CASES)
    EXPECT_EQ(tlmn::LuatBan::trongTay(S(c.danh), S(c.tay)), c.trongTay) << c.danh << " from " << c.tay;
  EXPECT_FALSE(tlmn::LuatBan::trongTay({tlmn::BC(0, 0)}, S("3b"))) << "a value that is no card";
}

// The person goes out with the first play while the others hold 13: all
// three are cóng and the game ends at once; each pays 6 bets.
TEST_F(Ban, OutWhileTheOthersHold13_AllCongAndTheGameEnds) {
  const auto t = baTayMuoiBa();
  datBai("Kb", t[0], t[1], t[2], 0);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_FALSE(dk().hienBo) << "leading: no pass button";
  danh("Kb");
  chay(lich().now() + 0.1);
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(log(), (std::vector<std::string>{"0: luot", "0: danh Kb", "0: het bai", "1: cong", "2: cong",
                                             "3: cong", "1: tra 0 600 ve", "2: tra 0 600 ve",
                                             "3: tra 0 600 ve", "0: ket thuc"}));
  EXPECT_NEAR(luc(0, "danh Kb"), 0.6, EPS) << "played as the buttons showed";
  EXPECT_NEAR(luc(0, "het bai"), 0.6, EPS) << "out as the last card is played";
  EXPECT_NEAR(luc(1, "cong"), 0.635, EPS) << "cóng once it has landed";
  EXPECT_NEAR(luc(0, "ket thuc"), 0.635, EPS) << "and the game ends at once";
  EXPECT_EQ(hetBai(), (std::vector<int>{0, 1, 2, 3}));
  for (int id = 1; id <= 3; ++id) EXPECT_TRUE(ghe(id).isCong);
  EXPECT_FALSE(dk().hienDanhNhanh) << "no play fast on a finished game";
  EXPECT_FALSE(dk().hienNut);
  EXPECT_EQ(khoan(tlmn::VE), (std::vector<std::string>{"1>0:600", "2>0:600", "3>0:600"}));
  EXPECT_EQ(ban->soCai.tien(0), 100000 + 1800);
  EXPECT_EQ(ban->soCai.kiemTra(), "");
  EXPECT_EQ(engine->store().getInt("key_so_van", 0), 1);
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 1);
  EXPECT_FLOAT_EQ(ban->thongKe->vanThang, 2.0f);
  EXPECT_EQ(ban->tienThang, 1800);
}

// Seat 3 never plays and is cóng when the person goes out; it is skipped, the
// lead passes to seat 1 (which had passed), and the game ends when seat 1 goes out.
TEST_F(Ban, ExactlyOneCongSeatIsSkippedAndTheLeadIsInherited) {
  nguoiHetBaiSauHaiNuoc();
  EXPECT_TRUE(ghe(3).isCong);
  EXPECT_FALSE(ghe(1).isCong);
  EXPECT_FALSE(ghe(2).isCong);
  EXPECT_EQ(ghe(3).soBai(), 13);
  EXPECT_TRUE(nuocDanh(3).empty());
  // Seat 3 passes once, is cóng when the person goes out and has no turn
  // after; seat 1 and seat 2 pass the 2, seat 1 (which had passed) leads
  // the new round and goes out, and the game ends.
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "0: luot",         "0: danh Kb",      "1: luot theo", "1: danh Ab",   "2: luot theo",
                       "2: danh At",      "3: luot theo",    "3: bo",        "0: luot theo", "0: danh 2c",
                       "0: het bai",      "3: cong",         "1: luot theo", "1: bo",        "2: luot theo",
                       "2: bo",           "-1: luot moi",    "1: luot",      "1: danh Kt",   "1: het bai",
                       "3: tra 0 600 ve", "2: tra 1 200 ve", "0: ket thuc"}));
  EXPECT_EQ(hetBai(), (std::vector<int>{0, 1, 2, 3}));
  // Seat 3 pays 6 bets to the first; seat 2 pays 2 to seat 1; nobody had thối.
  EXPECT_EQ(khoan(tlmn::VE), (std::vector<std::string>{"3>0:600", "2>1:200"}));
  EXPECT_TRUE(khoan(tlmn::THOI).empty());
  EXPECT_EQ(motLuotMotNuoc(), "");
}

// Seat 1 passes a king holding four consecutive pairs; when the person plays a
// 2 later in the round, seat 1 gets the turn again and chops it.
TEST_F(Ban, APassedSeatWithFourConsecutivePairsComesBackOnA2) {
  datBai("Kb,2t,3c", "3b,6b,6t,7b,7t,8b,8t,9b,9t", "Ab,4c", "3t,4t,5b", 0);
  ban->batDau();
  danh("Kb");
  danh("2t");
  bo();
  chay(lich().now() + 3);
  // The person's king, seat 1 passes, seat 2's ace, seat 3 passes, the
  // person's 2; seat 1 again (it chops with its run), seat 2 and the person
  // pass (seat 3 had passed), and seat 1 leads the new round.
  std::vector<std::string> ai = luot();
  ASSERT_GE(ai.size(), 9u);
  ai.resize(9);
  EXPECT_EQ(ai, (std::vector<std::string>{"0 lead", "1 answer", "2 answer", "3 answer", "0 answer",
                                          "1 answer", "2 answer", "0 answer", "1 lead"}));
  EXPECT_EQ(nuocDanh(1).front(), "6b,6t,7b,7t,8b,8t,9b,9t chat");
  EXPECT_EQ(khoan(tlmn::TRAT), (std::vector<std::string>{"0>1:200"}));
  // paid as the round ends, before seat 1 leads the next
  EXPECT_LT(luc(0, "tra 1 200 trat"), luc(-1, "luot moi") + EPS);
  EXPECT_EQ(motLuotMotNuoc(), "");
}

// Seat 3 goes out with a 2; the person holds four consecutive pairs and
// passes, the others cannot answer. The person is not asked again about the
// same 2 (it would be asked for ever while it passes): the lead goes round
// from the seat that went out, to the person.
TEST_F(Ban, APassOnA2WithFourConsecutivePairsIsNotAskedAgain) {
  datBai("5b,5t,6b,6t,7b,7t,8b,8t,Kb", "3b,4r,9c", "3t,4c,Jr", "2b", 3);
  ban->batDau();
  bo();
  ASSERT_TRUE(denLuotNguoi(20));
  EXPECT_TRUE(ban->van.baiVuaDanh.empty()) << "a new round";
  EXPECT_FALSE(dk().hienBo) << "the person leads it";
  EXPECT_EQ(luot(), (std::vector<std::string>{"3 lead", "0 answer", "1 answer", "2 answer", "0 lead"}));
}

// The smallest hand among the seats still in the round: seats that passed
// are ignored, the person counts from 1 to 12 cards.
TEST(LuatBan, SmallestHandIgnoresSeatsThatPassed) {
  const struct {
    std::array<int, 4> soBai;
    std::array<bool, 4> boLuot;
    int nhoNhat;
  } CASES[] = {
      {{3, 1, 4, 2}, {true, true, true, false}, 2},   // only seat 3 is in the round
      {{3, 1, 4, 2}, {false, true, true, false}, 2},  // the person's 3 does not lower it
      {{3, 1, 4, 2}, {false, false, true, false}, 1},
      {{1, 5, 6, 7}, {false, false, false, false}, 1},    // the person with one card
      {{13, 13, 4, 0}, {false, false, true, false}, 13},  // none in the round holds fewer
      {{3, 0, 0, 0}, {true, false, false, false}, 13},
  };
  for (const auto& c : CASES)
    EXPECT_EQ(tlmn::LuatBan::soBaiConLaiNhoNhat(c.soBai, c.boLuot), c.nhoNhat)
        << c.soBai[0] << "," << c.soBai[1] << "," << c.soBai[2] << "," << c.soBai[3];
}

// A pause holds the game where it is: nothing is played while paused, and the
// turn it interrupted goes on at the resume with the play already decided (the
// seat is not asked again); a play being laid down lands at the resume and
// the next turn comes 0.5 s later.
TEST_F(Ban, PauseInTheMiddleOfAComputerTurnAndResume) {
  const auto t = baTayMuoiBa();
  const auto moBan = [&] { datBai(t[0], t[1], "Qc,Kb,Kt,Kr,Ab,At", t[2], 1); };
  // The same game unpaused, on an engine of the same seed.
  std::string nuocLienTuc;
  {
    auto e = platform::makeHeadlessEngine(7);
    e->store().setInt("key_tien_cuoc", 100);
    e->store().setString("key_tien_nguoi_choi_moi", "100000");
    tlmn::BanChoiTlmn b(*e);
    tlmn::NhatKyTlmn nk(b);
    b.thietLap.baiCoDinh = {t[0], t[1], "Qc,Kb,Kt,Kr,Ab,At", t[2]};
    b.thietLap.nguoiDiDau = 1;
    b.batDau();
    e->scheduler().runUntil(1.2);
    ASSERT_EQ(nk.dong().size(), 2u);
    nuocLienTuc = nk.dong()[1];
  }
  moBan();
  ban->batDau();
  chay(0.8);  // seat 1's turn came at 0.6; unpaused it lays its play at 1.1
  ASSERT_EQ(log(), (std::vector<std::string>{"1: luot"}));
  ban->tamDung();
  ban->tamDung();  // a second pause changes nothing
  chay(5.0);
  EXPECT_EQ(log(), (std::vector<std::string>{"1: luot"})) << "nothing is played while paused";
  EXPECT_EQ(ghe(1).soBai(), 13);
  ban->tiepTuc();
  chay(5.0);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[1], nuocLienTuc) << "the play decided before the pause";
  EXPECT_NEAR(luc(1, "danh "), 5.0, EPS) << "at the resume: the thinking time ran during the pause";
  const int n = 13 - ghe(1).soBai();
  ASSERT_GT(n, 0);
  // A pause while the play is being laid down: it lands at the resume.
  chay(5.01);
  ban->tamDung();
  chay(9.0);
  EXPECT_EQ(luot(), (std::vector<std::string>{"1 lead"})) << "no turn handed on while paused";
  EXPECT_EQ(ban->van.nguoiDangDanh, 1);
  ban->tiepTuc();
  chay(9.499);
  EXPECT_EQ(luot().size(), 1u);
  chay(9.5);
  EXPECT_EQ(luot(), (std::vector<std::string>{"1 lead", "2 answer"}));
  EXPECT_NEAR(luc(2, "luot theo"), 9.5, EPS);
  EXPECT_EQ(motLuotMotNuoc(), "");
}

// A later game: the last first seat out leads; the deal is laid out card by
// card, the instant wins are looked at 3.0 s, and the leader's turn comes
// after the 0.5 s wait.
TEST_F(Ban, ALaterGameIsDealtAnimatedAndTheLastFirstSeatLeads) {
  const auto t = baTayMuoiBa();
  nguoiHetBaiNgay();
  ASSERT_TRUE(ban->ketThuc());
  ASSERT_EQ(ban->nhatVanTruoc, 0);
  const double t0 = lich().now();
  datBai(t[0], "Kb,Kt,Ab,2b", "Qc,At,2t", t[1], -1);
  vanMoi();
  EXPECT_EQ(ban->van.cai, 0);
  const auto chia = suKien->loai(tlmn::SuKienTlmn::CHIA_BAI);
  ASSERT_EQ(chia.size(), 1u);
  EXPECT_EQ(chia[0].soTien, 1) << "laid out card by card";
  chay(t0 + 3.499);
  EXPECT_TRUE(log().empty()) << "no turn while the deal is laid out, nor before the wait";
  EXPECT_FALSE(dk().hienNut);
  chay(t0 + 3.5);
  EXPECT_EQ(log(), (std::vector<std::string>{"0: luot"}));
  EXPECT_NEAR(luc(0, "luot"), 3.5, EPS);
  EXPECT_TRUE(dk().hienNut);
  EXPECT_FALSE(dk().hienBo) << "the person leads";
}

// Pauses during the deal of a later game start no turn of their own: one over
// the laying out changes nothing, one over the look at the instant wins holds
// it until the resume; the first turn comes once, 0.5 s after.
TEST_F(Ban, PausesDuringTheDealStartNoSecondTurn) {
  const auto t = baTayMuoiBa();
  nguoiHetBaiNgay();
  ASSERT_TRUE(ban->ketThuc());
  datBai(t[0], "Kb,Kt,Ab,2b", "Qc,At,2t", t[1], 0);
  const double t0 = lich().now();
  vanMoi();
  chay(t0 + 1.0);
  ban->tamDung();
  chay(t0 + 2.0);
  ban->tiepTuc();
  chay(t0 + 2.9);
  ban->tamDung();
  chay(t0 + 6.0);
  EXPECT_TRUE(log().empty());
  ban->tiepTuc();
  chay(t0 + 6.499);
  EXPECT_TRUE(log().empty()) << "the look at the resume, then the wait";
  chay(t0 + 6.5);
  ASSERT_TRUE(dk().hienNut);
  danh("3b,3c");  // seat 1 answers once, 0.5 + 0.5 s later
  chay(lich().now() + 1.2);
  EXPECT_EQ(luot(), (std::vector<std::string>{"0 lead", "1 answer"})) << "the person, then seat 1 once";
  EXPECT_NEAR(luc(1, "danh "), 6.5 + 0.07 + 0.5 + 0.5, EPS) << "the pair lands, the wait, the thinking";
  EXPECT_EQ(motLuotMotNuoc(), "");
}

}  // namespace
}  // namespace tlmn_test
