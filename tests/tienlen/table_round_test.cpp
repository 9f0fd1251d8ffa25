// The table's round loop on the virtual clock with fixed hands: the first
// leader and its timing, going out, cóng, inheriting the lead, the four
// consecutive pairs coming back, the smallest-hand input, pause and resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "table_fixture.h"

namespace tlmn_test {
namespace {

TEST(BanDauTien, FirstGameLeaderIsSeat1Or2AndItsTurnComesAt06) {
  std::set<int> cai;
  int coLuot = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    auto engine = platform::makeHeadlessEngine(seed);
    platform::ui::Node root;
    tlmn::BanChoiTlmn ban(*engine, root);
    ban.batDau();
    ASSERT_NE(ban.cai, nullptr);
    cai.insert(ban.cai->ID);
    EXPECT_TRUE(ban.isChiaXong) << "the first deal has no animation";
    EXPECT_EQ(ban.nguoiChoi.dsBaiTay->listBai.size(), 13u);
    engine->scheduler().runUntil(0.099);
    EXPECT_FALSE(ban.isLuotTiep);
    EXPECT_TRUE(engine->scheduler().isInvoking(&ban, "batDauChoi2")) << "the poll has not run yet";
    engine->scheduler().runUntil(0.1);
    if (ban.isKetThucVan) continue;  // an instant win on this deal
    EXPECT_FALSE(engine->scheduler().isInvoking(&ban, "batDauChoi2")) << "the poll stops once dealt";
    engine->scheduler().runUntil(0.599);
    EXPECT_EQ(ban.nguoiDangDanh, nullptr);
    engine->scheduler().runUntil(0.6);
    ASSERT_EQ(ban.nguoiDangDanh, ban.cai);
    EXPECT_TRUE(ban.cai->denLuot->active);
    // The computer leader thinks 0.5 s, then lays its first card down.
    engine->scheduler().runUntil(1.099);
    EXPECT_TRUE(ban.baiVuaDanh().empty());
    engine->scheduler().runUntil(1.1);
    EXPECT_FALSE(ban.baiVuaDanh().empty());
    EXPECT_LT(ban.cai->soBai(), 13);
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
      {"3b,3c", "3b,3c,4t", true}, {"2c", "3b,2c", true},  {"3b", "3c,4t", false},
      {"3b,3b", "3b,4t", false},   {"2c", "", false},       {"Ab,Ac,Ar", "Ab,Ac,4t", false},
  };
  for (const auto& c : CASES)
    EXPECT_EQ(tlmn::BanChoiTlmn::trongTay(S(c.danh), S(c.tay)), c.trongTay) << c.danh << " from " << c.tay;
  EXPECT_FALSE(tlmn::BanChoiTlmn::trongTay({tlmn::BC(0, 0)}, S("3b"))) << "a value that is no card";
}

// The person goes out with the first play while the others hold 13: all
// three are cóng and the game ends at once; each pays 6 bets.
TEST_F(Ban, OutWhileTheOthersHold13_AllCongAndTheGameEnds) {
  const auto t = baTayMuoiBa();
  datBai("Kb", t[0], t[1], t[2], 0);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_FALSE(ban->btBo->active) << "leading: no pass button";
  danh("Kb");
  lich().runUntil(lich().now() + 0.1);
  ASSERT_TRUE(ban->isKetThucVan);
  EXPECT_EQ(hetBai(), (std::vector<int>{0, 1, 2, 3}));
  for (int id = 1; id <= 3; ++id) {
    EXPECT_TRUE(ghe(id).isCong);
    EXPECT_TRUE(ghe(id).goCong->active);
  }
  EXPECT_FALSE(ban->btDanhNhanh->active) << "no play-fast button on a finished game";
  EXPECT_EQ(khoan(tlmn::KhoanTien::VE), (std::vector<std::string>{"1>0:600", "2>0:600", "3>0:600"}));
  EXPECT_EQ(ghe(0).Tien(), 100000 + 1800);
  EXPECT_EQ(engine->store().getInt("key_so_van", 0), 1);
  EXPECT_EQ(engine->store().getInt("key_van_thang_nguoi_choi", 0), 1);
  EXPECT_FLOAT_EQ(tlmn::BanChoiTlmn::vanThang, 2.0f);
  EXPECT_EQ(ban->tienThang, 1800);
}

// Seat 3 never plays and is cóng when the person goes out; it is skipped, the
// lead passes to seat 1 (which had passed), and the game ends when seat 1 goes out.
TEST_F(Ban, ExactlyOneCongSeatIsSkippedAndTheLeadIsInherited) {
  const auto t = baTayMuoiBa();
  datBai("Kb,2c", "Kt,Ab", "Kr,At", t[0], 0);
  ban->batDau();
  danh("Kb");
  danh("2c");
  denHetVan();
  EXPECT_TRUE(ghe(3).isCong);
  EXPECT_FALSE(ghe(1).isCong);
  EXPECT_FALSE(ghe(2).isCong);
  EXPECT_EQ(ghe(3).soBai(), 13);
  EXPECT_EQ(hetBai(), (std::vector<int>{0, 1, 2, 3}));
  // Turns after the person went out: seat 1 (passes), seat 2 (passes), then
  // seat 1 leads; seat 3 never has one.
  auto ra = std::find_if(luot.begin(), luot.end(), [](const LuotGhi& l) { return l.ghe == 0; });
  ASSERT_NE(ra, luot.end());
  ra = std::find_if(std::next(ra), luot.end(), [](const LuotGhi& l) { return l.ghe == 0; });
  ASSERT_NE(ra, luot.end()) << "the person's second turn";
  std::vector<std::pair<int, bool>> sau;
  for (auto it = std::next(ra); it != luot.end(); ++it) sau.emplace_back(it->ghe, it->danhMoi);
  EXPECT_EQ(sau, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {1, true}}));
  // Seat 3 pays 6 bets to the first; seat 2 pays 2 to seat 1; nobody had thối.
  EXPECT_EQ(khoan(tlmn::KhoanTien::VE), (std::vector<std::string>{"3>0:600", "2>1:200"}));
  EXPECT_TRUE(khoan(tlmn::KhoanTien::THOI).empty());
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
  std::vector<std::pair<int, bool>> ai;
  for (const auto& l : luot) ai.emplace_back(l.ghe, l.danhMoi);
  ASSERT_GE(ai.size(), 9u);
  ai.resize(9);
  EXPECT_EQ(ai, (std::vector<std::pair<int, bool>>{{0, true},
                                                   {1, false},
                                                   {2, false},
                                                   {3, false},
                                                   {0, false},
                                                   {1, false},
                                                   {2, false},
                                                   {0, false},
                                                   {1, true}}));
  EXPECT_EQ(khoan(tlmn::KhoanTien::TRAT), (std::vector<std::string>{"0>1:200"}));
}

TEST_F(Ban, SmallestHandIgnoresSeatsThatPassed) {
  ghe(0).chiaBai(S("3b,4b,5b"));
  ghe(1).chiaBai(S("6b"));
  ghe(2).chiaBai(S("7b,8b,9b,Tb"));
  ghe(3).chiaBai(S("Jb,Qb"));
  ghe(0).isBoLuot = ghe(1).isBoLuot = ghe(2).isBoLuot = true;
  EXPECT_EQ(ban->soBaiConLaiNhoNhat(), 2);
  ghe(0).isBoLuot = false;
  EXPECT_EQ(ban->soBaiConLaiNhoNhat(), 2);
  ghe(1).isBoLuot = false;
  EXPECT_EQ(ban->soBaiConLaiNhoNhat(), 1);
  ghe(3).chiaBai({});
  ghe(1).chiaBai(S("6b,6t,6r,6c,7b,7t,7r,7c,8b,8t,8r,8c,9b"));
  ghe(0).chiaBai(S("3b,4b,5b,5t,5r,5c,Jt,Jr,Jc,Qt,Qr,Qc,Kb"));
  ghe(0).isBoLuot = false;
  EXPECT_EQ(ban->soBaiConLaiNhoNhat(), 13) << "13 when no seat still in the round holds fewer";
}

TEST_F(Ban, PauseInTheMiddleOfAComputerTurnAndResume) {
  const auto t = baTayMuoiBa();
  datBai(t[0], t[1], "Qc,Kb,Kt,Kr,Ab,At", t[2], 1);
  ban->batDau();
  lich().runUntil(0.8);  // seat 1's turn came at 0.6; it lays its play at 1.1
  ASSERT_EQ(ban->nguoiDangDanh, &ghe(1));
  ban->tamDung();
  ban->tamDung();  // a second pause changes nothing
  chay(5.0);
  EXPECT_TRUE(ban->baiVuaDanh().empty()) << "nothing is played while paused";
  EXPECT_EQ(ghe(1).soBai(), 13);
  EXPECT_EQ(lich().routineCount(ban.get()), 0u);
  ban->tiepTuc();
  // The interrupted turn is decided again: 0.5 s wait, 0.5 s thinking.
  lich().runUntil(5.999);
  EXPECT_TRUE(ban->baiVuaDanh().empty());
  EXPECT_EQ(ban->nguoiDangDanh, &ghe(1));
  lich().runUntil(6.0);
  EXPECT_FALSE(ban->baiVuaDanh().empty());
  EXPECT_LT(ghe(1).soBai(), 13);
  // A pause while a play is being laid down: the play finishes, the next turn waits.
  ban->tamDung();
  chay(9.0);
  EXPECT_EQ(ban->baiVuaDanh().size(), static_cast<size_t>(13 - ghe(1).soBai()));
  EXPECT_EQ(ban->nguoiDangDanh, &ghe(1)) << "no turn handed on while paused";
  EXPECT_TRUE(ban->isLuotTiep);
  ban->tiepTuc();
  EXPECT_EQ(lich().routineCount(ban.get()), 0u) << "the driver starts the turn in the next frame";
  chay(9.505);
  EXPECT_EQ(ban->nguoiDangDanh, &ghe(1));
  chay(9.52);
  EXPECT_EQ(ban->nguoiDangDanh, &ghe(2));
}

}  // namespace
}  // namespace tlmn_test

namespace tlmn_test {
namespace {

// Seat 3 goes out with a 2; the person holds four consecutive pairs and
// passes, the others cannot answer. The person is not asked again about the
// same 2 (it would be asked for ever while it passes): the lead goes round
// from the seat that went out, to the person.
TEST_F(Ban, APassOnA2WithFourConsecutivePairsIsNotAskedAgain) {
  datBai("5b,5t,6b,6t,7b,7t,8b,8t,Kb", "3b,4r,9c", "3t,4c,Jr", "2b", 3);
  ban->batDau();
  bo();
  ASSERT_TRUE(denLuotNguoi(20));
  EXPECT_TRUE(ban->baiVuaDanh().empty()) << "a new round";
  EXPECT_FALSE(ban->btBo->active) << "the person leads it";
  std::vector<std::pair<int, bool>> ai;
  for (const auto& l : luot) ai.emplace_back(l.ghe, l.danhMoi);
  EXPECT_EQ(ai, (std::vector<std::pair<int, bool>>{{3, true}, {0, false}, {1, false}, {2, false}, {0, true}}));
}

// A later game: the last first seat out leads; the deal is animated (13 rounds
// of 0.03 + 0.03 + 0.03 + 0.05 s), the poll first looks at 3.0 s, and the
// leader's turn comes after the 0.5 s wait.
TEST_F(Ban, ALaterGameIsDealtAnimatedAndTheLastFirstSeatLeads) {
  const auto t = baTayMuoiBa();
  datBai("Kb", t[0], t[1], t[2], 0);
  ban->batDau();
  danh("Kb");
  lich().runUntil(lich().now() + 0.1);
  ASSERT_TRUE(ban->isKetThucVan);
  ASSERT_EQ(ban->nhatVanTruoc, &ghe(0));
  const double t0 = lich().now();
  ban->batDauChoi();
  EXPECT_FALSE(ban->isChiaXong) << "the deal is animated";
  EXPECT_EQ(ban->cai, &ghe(0));
  lich().runUntil(t0 + 1.6);
  EXPECT_EQ(ban->nguoiChoi.dsBaiTay->listBai.size(), 12u) << "one card every 0.14 s";
  lich().runUntil(t0 + 1.8);
  EXPECT_FALSE(ban->isChiaXong);
  lich().runUntil(t0 + 1.83);
  EXPECT_TRUE(ban->isChiaXong);
  EXPECT_EQ(ban->nguoiChoi.dsBaiTay->listBai.size(), 13u);
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(ghe(id).soBai(), 13);
    EXPECT_EQ(ghe(id).soBaiLable->text, "13");
  }
  lich().runUntil(t0 + 2.99);
  EXPECT_FALSE(ban->isLuotTiep) << "the poll has not looked yet";
  EXPECT_TRUE(lich().isInvoking(ban.get(), "batDauChoi2"));
  if (ban->isKetThucVan) return;  // an instant win on the shuffled deal
  chay(t0 + 3.49);
  EXPECT_EQ(ban->nguoiDangDanh, nullptr);
  EXPECT_FALSE(lich().isInvoking(ban.get(), "batDauChoi2"));
  chay(t0 + 3.51);
  EXPECT_EQ(ban->nguoiDangDanh, &ghe(0));
  EXPECT_TRUE(ban->btDanh->active);
  EXPECT_FALSE(ban->btBo->active) << "the person leads";
}

// A pause and resume during that deal start no turn of their own: the first
// turn still comes once, after the poll and the wait.
TEST_F(Ban, PauseAndResumeDuringTheDealStartNoSecondTurn) {
  const auto t = baTayMuoiBa();
  datBai("Kb", t[0], t[1], t[2], 0);
  ban->batDau();
  danh("Kb");
  lich().runUntil(lich().now() + 0.1);
  ASSERT_TRUE(ban->isKetThucVan);
  datBai(t[0], "Kb,Kt,Ab,2b", "Qc,At,2t", t[1], 0);
  const double t0 = lich().now();
  ban->batDauChoi();
  chay(t0 + 1.0);
  ban->tamDung();
  chay(t0 + 2.0);
  ban->tiepTuc();
  std::size_t nhieuNhat = 0;
  while (lich().now() < t0 + 3.49) {
    lich().advanceToNext(0.01);
    nhieuNhat = std::max(nhieuNhat, lich().routineCount(ban.get()));
  }
  EXPECT_EQ(ban->nguoiDangDanh, nullptr) << "no turn before the poll and the wait";
  chay(t0 + 3.51);
  EXPECT_EQ(ban->nguoiDangDanh, &ghe(0));
  ASSERT_TRUE(ban->btDanh->active);
  danh("3b,3c");  // seat 1 answers once, 0.5 + 0.5 s later
  chay(lich().now() + 1.2);
  nhieuNhat = std::max(nhieuNhat, lich().routineCount(ban.get()));
  EXPECT_LE(nhieuNhat, 1u) << "one routine of the table at a time";
  std::vector<int> ai;
  for (const auto& l : luot) ai.push_back(l.ghe);
  EXPECT_EQ(ai, (std::vector<int>{0, 0, 1})) << "the person in each game, then seat 1 once";
}

}  // namespace
}  // namespace tlmn_test
