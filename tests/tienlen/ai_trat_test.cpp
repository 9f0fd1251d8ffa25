// The computer player's answers: whole combinations, chops of 2s and bombs,
// broken combinations and the limits of HangSoTuDanh. No exchange context
// here (no other hands), so a seat that finds nothing passes.
#include "ai_fixture.h"
#include "tienlen/hang_so_tu_danh.h"

using namespace ai_test;
using tlmn::HangSoTuDanh;
using tlmn::TinhDanh;

namespace {

struct Ca {
  const char* ten;
  std::string hand, table;
  bool isNguoiChoi;
  int P;  // cards left to the player who made the play
  int H;  // the person's cards
  std::int64_t cuoc;
  std::string answer;  // "" = pass
};

DsBai traLoi(const Ca& c, platform::Random* r = nullptr, const std::string& played = "") {
  tlmn::TayBai t = tay(c.hand);
  const DsBai table = bai(c.table);
  tlmn::MangBai m = daDanh(played);
  tlmn::HamVeMang::danhDau(m, table);  // the table marks a play as it lays it
  tlmn::BanTinhDanh ban;
  ban.mangCacBaiDaDanh = &m;
  ban.random = r;
  return TinhDanh::Danh(ban, t, table, kieu(table), c.H, c.isNguoiChoi, c.P, c.cuoc, 13);
}

class Trat : public ::testing::TestWithParam<Ca> {};

TEST_P(Trat, Answer) {
  const Ca& c = GetParam();
  EXPECT_EQ(viet(traLoi(c)), c.answer) << c.ten;
}

INSTANTIATE_TEST_SUITE_P(
    Singles, Trat,
    ::testing::Values(
        Ca{"lowest single that beats", "5b,9t,Jr", "7c", true, 10, 10, 100, "9t"},
        Ca{"person on one card: the highest single", "5b,9t,Jr", "7c", true, 10, 1, 100, "Jr"},
        Ca{"person on one card at bet 50: lowest that beats", "5b,9t,Jr", "7c", true, 10, 1, 50,
           "9t"},
        Ca{"no single beats, strong hand: the 2", "5b,9t,2r,2c", "Kc", false, 10, 10, 100, "2r"},
        Ca{"a 2 kept when far from out and weak", "3b,4t,6r,8c,9b,Jt,Kr,2b", "Ac", false, 10, 10,
           100, ""},
        Ca{"the 2 when the player is close to out", "3b,4t,6r,8c,9b,Jt,Kr,2b", "Ac", false, 5, 10,
           100, "2b"}));

INSTANTIATE_TEST_SUITE_P(
    Combinations, Trat,
    ::testing::Values(
        Ca{"pair that beats", "4b,4t,9b,9c", "6b,6t", false, 10, 10, 100, "9b,9c"},
        Ca{"pair of 7s, the higher card decides", "7b,7c", "7t,7r", false, 10, 10, 100, "7b,7c"},
        Ca{"pair of 2s: four of a kind", "8b,8t,8r,8c", "2b,2t", false, 10, 10, 100,
           "8b,8t,8r,8c"},
        Ca{"pair of 2s: eight cards of pairs", "3b,3t,4b,4t,5b,5t,6b,6t", "2b,2t", false, 10, 10,
           100, "3b,3t,4b,4t,5b,5t,6b,6t"},
        Ca{"pair of 2s: never three pairs", "3b,3t,4b,4t,5b,5t", "2b,2t", true, 1, 10, 100, ""},
        Ca{"triple that beats", "Jb,Jt,Jr", "9b,9t,9r", false, 10, 10, 100, "Jb,Jt,Jr"},
        Ca{"straight of the same length", "8b,9t,Tr", "4b,5b,6b", false, 10, 10, 100, "8b,9t,Tr"},
        Ca{"three pairs: a higher run", "6b,6t,7b,7t,8b,8t", "4b,4t,5b,5t,6r,6c", false, 10, 10,
           100, "6b,6t,7b,7t,8b,8t"},
        Ca{"three pairs: four of a kind", "9b,9t,9r,9c", "4b,4t,5b,5t,6r,6c", false, 10, 10, 100,
           "9b,9t,9r,9c"},
        Ca{"four of a kind: a higher one", "Qb,Qt,Qr,Qc", "5b,5t,5r,5c", false, 10, 10, 100,
           "Qb,Qt,Qr,Qc"},
        Ca{"four of a kind: eight cards of pairs", "3b,3t,4b,4t,5b,5t,6b,6t", "9b,9t,9r,9c", false,
           10, 10, 100, "3b,3t,4b,4t,5b,5t,6b,6t"},
        Ca{"four pairs: a higher run of four", "7b,7t,8b,8t,9b,9t,Tb,Tt", "3b,3t,4b,4t,5b,5t,6b,6t",
           false, 10, 10, 100, "7b,7t,8b,8t,9b,9t,Tb,Tt"}));

INSTANTIATE_TEST_SUITE_P(
    Breaking, Trat,
    ::testing::Values(
        // Straight 8-9-10-J, no single above the 10, no 2, player on 3 cards: the jack.
        Ca{"break off a straight's top", "4b,8b,9b,Tt,Jb", "Tc", false, 3, 10, 100, "Jb"},
        Ca{"straight cut down: close to out", "5b,6t,7r,8c", "4b,5t,6r", false, 5, 10, 100,
           "5b,6t,7r"},
        Ca{"straight cut down: the person's play", "5b,6t,7r,8c", "4b,5t,6r", true, 10, 10, 100,
           "5b,6t,7r"},
        Ca{"straight not cut when far", "5b,6t,7r,8c", "4b,5t,6r", false, 6, 10, 100, ""},
        Ca{"pair from a triple", "3b,Jb,Jt,Jr", "9b,9t", false, 10, 10, 100, "Jb,Jt"},
        Ca{"two lowest 2s against a pair", "3b,2b,2r,2c", "Ab,Ac", false, 3, 10, 100, "2b,2r"},
        Ca{"two 2s kept when far", "3b,2b,2r,2c", "Ab,Ac", false, 4, 10, 100, ""},
        Ca{"pair from a four when the person is close", "3b,Qb,Qt,Qr,Qc", "9b,9t", true, 3, 3,
           100, "Qb,Qt"},
        Ca{"triple from a four when the person is close", "3b,Qb,Qt,Qr,Qc", "9b,9t,9r", true, 3,
           3, 100, "Qb,Qt,Qr"}));

// The limits of HangSoTuDanh: breaking a pair for a single at P <= 6, a
// straight of any length at P <= 4, cutting a straight at P <= 5.
TEST(TratGioiHan, BreakingLimits) {
  const int phaBo = HangSoTuDanh::SO_CAY_CON_LAI_PHA_BO;
  const int phaBoDep = HangSoTuDanh::SO_CAY_CON_LAI_PHA_BO_DEP;
  const int phaSanh = HangSoTuDanh::SO_CAY_CON_LAI_PHA_SANH;
  EXPECT_EQ(phaBo, 6);
  EXPECT_EQ(phaBoDep, 4);
  EXPECT_EQ(phaSanh, 5);
  EXPECT_EQ(HangSoTuDanh::SO_CAY_CON_LAI_TRAT_2, 6);
  // pair of kings, the table a single queen
  EXPECT_EQ(viet(traLoi({"", "3b,Kb,Kt", "Qc", false, phaBo, 10, 100, ""})), "Kt");
  EXPECT_EQ(viet(traLoi({"", "3b,Kb,Kt", "Qc", false, phaBo + 1, 10, 100, ""})), "");
  // a straight of three: only at the stricter limit
  EXPECT_EQ(viet(traLoi({"", "3b,9b,Tb,Jb", "Tc", false, phaBoDep, 10, 100, ""})), "Jb");
  EXPECT_EQ(viet(traLoi({"", "3b,9b,Tb,Jb", "Tc", false, phaBoDep + 1, 10, 100, ""})), "");
  // cutting 5-6-7-8 down to 5-6-7
  EXPECT_EQ(viet(traLoi({"", "5b,6t,7r,8c", "4b,5t,6r", false, phaSanh, 10, 100, ""})), "5b,6t,7r");
  EXPECT_EQ(viet(traLoi({"", "5b,6t,7r,8c", "4b,5t,6r", false, phaSanh + 1, 10, 100, ""})), "");
  // person on one card, no single beats: the 2 at P <= 6 only (weak hand, one 2, two singles)
  EXPECT_EQ(viet(traLoi({"", "3b,4t,6r,8c,9b,Jt,Kr,2b", "Ac", false, 6, 1, 100, ""})), "2b");
  EXPECT_EQ(viet(traLoi({"", "3b,4t,6r,8c,9b,Jt,Kr,2b", "Ac", false, 7, 1, 100, ""})), "");
}

// A 2 on the table from a computer seat far from going out, with two other 2s
// still out: the seat chops with its three pairs only when the draw 0..9 is above 5.
TEST(TratHai, ChopWillingnessAndTheDraw) {
  const Ca may{"", "4b,4t,5b,5t,6b,6t,9c", "2b", false, 10, 10, 100, ""};
  const std::string bom = "4b,4t,5b,5t,6b,6t";
  const auto rut = [](platform::Random& r) { return r.range(0, 10); };
  const std::uint64_t chat = timHat([&](platform::Random& r) { return rut(r) > 5; });
  const std::uint64_t khong = timHat([&](platform::Random& r) { return rut(r) <= 5; });
  platform::Random r1(chat), r2(khong);
  EXPECT_EQ(viet(traLoi(may, &r1)), bom);
  EXPECT_EQ(viet(traLoi(may, &r2)), "");
  // From the person: always, whatever the draw would be.
  Ca nguoi = may;
  nguoi.isNguoiChoi = true;
  platform::Random r3(khong);
  EXPECT_EQ(viet(traLoi(nguoi, &r3)), bom);
  EXPECT_EQ(r3.range(0, 10), platform::Random(khong).range(0, 10)) << "no draw was made";
  // A red 2, or fewer than two other 2s out: always.
  Ca maRed = may;
  maRed.table = "2r";
  platform::Random r4(khong);
  EXPECT_EQ(viet(traLoi(maRed, &r4)), bom);
  platform::Random r5(khong);
  EXPECT_EQ(viet(traLoi(may, &r5, "2t,2r")), bom);
  // Close to going out (P < 6): always.
  Ca gan = may;
  gan.P = 5;
  platform::Random r6(khong);
  EXPECT_EQ(viet(traLoi(gan, &r6)), bom);
}

TEST(TratHai, HigherTwoWhenNoBomb) {
  // Close enough: the lowest 2 that beats the one on the table.
  EXPECT_EQ(viet(traLoi({"", "5b,2t,2c", "2b", false, 6, 10, 100, ""})), "2t");
  EXPECT_EQ(viet(traLoi({"", "5b,2t,2c", "2r", false, 6, 10, 100, ""})), "2c");
  // Too far, unless it is the person's and the person holds at most 9 cards.
  EXPECT_EQ(viet(traLoi({"", "5b,2t,2c", "2b", false, 7, 10, 100, ""})), "");
  EXPECT_EQ(viet(traLoi({"", "5b,2t,2c", "2b", true, 9, 9, 100, ""})), "2t");
  EXPECT_EQ(viet(traLoi({"", "5b,2t,2c", "2b", true, 10, 10, 100, ""})), "");
  EXPECT_EQ(TinhDanh::tratDe2(BC(13, 3), tay("2b,2t").baiTrenTay).so, -1);
}

// A ten-card run of pairs classified as shape 0 is not a single: never
// "beaten" with one card. The seat passes.
TEST(TratKhongHopLe, TenCardRunIsNotASingle) {
  tlmn::TayBai t = tay("Ac,2c,9b");
  const DsBai table = bai("3b,3t,4b,4t,5b,5t,6b,6t,7b,7t");
  tlmn::BanTinhDanh ban;
  for (int shape : {tlmn::TrangThaiDanh::CAY_QUE, tlmn::TrangThaiDanh::DOI_THONG_5}) {
    const DsBai kq = TinhDanh::Danh(ban, t, table, tlmn::TrangThaiDanh(1, shape), 1, true, 1,
                                    1000, 1);
    EXPECT_TRUE(kq.empty()) << viet(kq);
  }
}

// Whatever it answers is a play the table accepts, made of the seat's own cards.
TEST(TratKhongHopLe, EveryAnswerIsAccepted) {
  platform::Random r(11);
  for (int lan = 0; lan < 600; ++lan) {
    std::vector<BC> bo;
    for (int so = 1; so <= 13; ++so)
      for (int chat = 0; chat < 4; ++chat) bo.emplace_back(so, chat);
    for (int i = 51; i > 0; --i) std::swap(bo[i], bo[r.range(0, i + 1)]);
    tlmn::TayBai mayDanh, t;
    mayDanh.lBaiTrenTay.assign(bo.begin(), bo.begin() + 13);
    mayDanh.xepLai();
    t.lBaiTrenTay.assign(bo.begin() + 13, bo.begin() + 13 + 1 + lan % 13);
    t.xepLai();
    tlmn::BanTinhDanh ban;
    tlmn::MangBai m{};
    ban.mangCacBaiDaDanh = &m;
    ban.random = &r;
    DsBai table = TinhDanh::Danh(ban, mayDanh, {}, {}, 13, false, 13, 100, 13);
    tlmn::HamVeMang::danhDau(m, table);
    const DsBai kq = TinhDanh::Danh(ban, t, table, kieu(table), 1 + lan % 13, lan % 2 == 0,
                                    1 + lan % 9, 1000, 1 + lan % 13);
    if (kq.empty()) continue;
    EXPECT_TRUE(tlmn::KiemTra::Danh(kq, table).hopLe()) << viet(kq) << " on " << viet(table);
  }
}

}  // namespace
