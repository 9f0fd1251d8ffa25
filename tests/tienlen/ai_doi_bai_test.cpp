// The secret exchange between computer seats: when it happens, which cards
// move between which hands, that the person's hand never takes part, and that
// a combination larger than the seat's hand is never played.
#include <limits>

#include "ai_fixture.h"

using namespace ai_test;
using tlmn::TinhDanh;

namespace {

struct Ban {
  tlmn::TayBai may1, may2, may3, nguoi;
  tlmn::MangBai m{};
  platform::Random r;
  tlmn::BanTinhDanh ban;

  Ban(const std::string& a, const std::string& b, const std::string& c, const std::string& n,
      std::uint64_t seed)
      : may1(tay(a)), may2(tay(b)), may3(tay(c)), nguoi(tay(n)), r(seed) {
    ban.mangCacBaiDaDanh = &m;
    ban.random = &r;
    ban.cacMay = {&may1, &may2, &may3};
  }
};

// A seed whose exchange draw (after the win-ratio reduction) is at most / above the bound.
std::uint64_t hatRut(bool nhoHon, int bound, float vanThang = 1, int vanThua = 1) {
  return timHat([&](platform::Random& r) {
    tlmn::BanTinhDanh b;
    b.random = &r;
    b.vanThang = vanThang;
    b.vanThua = vanThua;
    const int x = TinhDanh::rutCoHoiDoi(b);
    return nhoHon ? x <= bound : x > bound;
  });
}

// Seat 1: five singles, no lead that keeps the lead, lowest lead one card.
// The pool 3b,4b,5b,6t (with 9r...) holds a straight of four; the person's 7b
// would make it five, but the person's hand is never pooled.
const char* MAY1 = "3b,6t,9r,Jc,Kb";
const char* MAY2 = "4b,5b,Qb,Qt,Qr,2c";
const char* MAY3 = "Ab,At,Ar";
const char* NGUOI = "7b,7t,8r";

TEST(DoiBaiDanh, SwapsInTheStraightAtBet1000) {
  Ban b(MAY1, MAY2, MAY3, NGUOI, hatRut(true, 2));
  const DsBai kq = TinhDanh::Danh(b.ban, b.may1, {}, {}, 3, false, 13, 1000, 3);
  EXPECT_EQ(viet(kq), "3b,4b,5b,6t");
  // 4b and 5b came from seat 2 for seat 1's first free cards, 9r and Jc.
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), "3b,4b,5b,6t,Kb");
  EXPECT_EQ(viet(b.may2.lBaiTrenTay), "9r,Jc,Qb,Qt,Qr,2c");
  EXPECT_EQ(viet(b.may3.lBaiTrenTay), "Ab,At,Ar");
  EXPECT_EQ(viet(b.nguoi.lBaiTrenTay), NGUOI);
  // Both changed hands are regrouped at once: the straight is in seat 1's grouping.
  ASSERT_EQ(b.may1.baiTrenTay.sanhDay.soBo(), 1);
  EXPECT_EQ(viet(b.may1.baiTrenTay.sanhDay.boBai[0]), "3b,4b,5b,6t");
  EXPECT_EQ(b.may2.baiTrenTay.boBa.soBo(), 1);
}

TEST(DoiBaiDanh, NoExchangeWhenTheDrawIsHigh) {
  Ban b(MAY1, MAY2, MAY3, NGUOI, hatRut(false, 2));
  EXPECT_EQ(viet(TinhDanh::Danh(b.ban, b.may1, {}, {}, 3, false, 13, 1000, 3)), "3b");
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), MAY1);
  EXPECT_EQ(viet(b.may2.lBaiTrenTay), MAY2);
}

TEST(DoiBaiDanh, NeverAtBet50NorWhenThePersonIsOut) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Ban b(MAY1, MAY2, MAY3, NGUOI, seed);
    EXPECT_EQ(viet(TinhDanh::Danh(b.ban, b.may1, {}, {}, 3, false, 13, 50, 3)), "3b");
    Ban c(MAY1, MAY2, MAY3, NGUOI, seed);
    EXPECT_EQ(viet(TinhDanh::Danh(c.ban, c.may1, {}, {}, 0, false, 13, 1000, 3)), "3b");
    EXPECT_EQ(viet(b.may2.lBaiTrenTay) + viet(c.may2.lBaiTrenTay), std::string(MAY2) + MAY2);
  }
}

TEST(DoiBaiDanh, TheWinRatioMakesItMoreLikely) {
  // vanThang 9, vanThua 1: decile 9, the draw loses 6; 0..11 - 6 is at most 2 for 9 of 12 draws.
  int doi = 0, doiCao = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Ban b(MAY1, MAY2, MAY3, NGUOI, seed);
    b.ban.vanThang = 9.5f;
    doi += TinhDanh::Danh(b.ban, b.may1, {}, {}, 3, false, 13, 1000, 3).size() == 4;
    Ban c(MAY1, MAY2, MAY3, NGUOI, seed);
    doiCao += TinhDanh::Danh(c.ban, c.may1, {}, {}, 3, false, 13, 1000, 3).size() == 4;
  }
  EXPECT_GT(doi, 180);
  EXPECT_LT(doiCao, 120);
  EXPECT_GT(doiCao, 40);
}

TEST(DoiBaiDanh, TwoCardsOrFewerNeverExchange) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Ban b("3b,9r", "4b,5b,Qb", "Ab", NGUOI, seed);
    b.ban.vanThang = 50;
    const DsBai kq = TinhDanh::Danh(b.ban, b.may1, {}, {}, 3, false, 13, 100, 3);
    EXPECT_EQ(viet(b.may1.lBaiTrenTay), "3b,9r");
    EXPECT_EQ(kq.size(), 1u);
  }
}

// A received card is sorted into place before the regrouping: seat 2 gets a
// 2 where its 3 was and still finds its straight 9-10-J above it.
TEST(DoiBaiDanh, ReceivingHandIsSortedBeforeRegrouping) {
  Ban b("2b,4t,5t", "3b,9c,Tc,Jc", "", NGUOI, hatRut(true, 2));
  b.ban.cacMay = {&b.may1, &b.may2};
  const DsBai kq = TinhDanh::Danh(b.ban, b.may1, {}, {}, 3, false, 13, 1000, 3);
  EXPECT_EQ(viet(kq), "3b,4t,5t");
  EXPECT_EQ(tlmn::vietDanhSachBai(b.may2.lBaiTrenTay), "9c,Tc,Jc,2b");
  ASSERT_EQ(b.may2.baiTrenTay.sanhDay.soBo(), 1);
  EXPECT_EQ(viet(b.may2.baiTrenTay.sanhDay.boBai[0]), "9c,Tc,Jc");
  EXPECT_EQ(viet(b.may2.baiTrenTay.quanHai), "2b");
}

DsBai tra(Ban& b, const std::string& table, std::int64_t cuoc = 1000) {
  const DsBai t = bai(table);
  tlmn::HamVeMang::danhDau(b.m, t);
  return TinhDanh::Danh(b.ban, b.may1, t, kieu(t), 5, true, 5, cuoc, 1);
}

TEST(DoiBaiTrat, SingleTakesTheLowestPoolCardThatBeats) {
  Ban b("5b", "6t,2b,2c", "9r", NGUOI, hatRut(true, 2));
  EXPECT_EQ(viet(tra(b, "Ac")), "2b");
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), "2b");
  EXPECT_EQ(viet(b.may2.lBaiTrenTay), "5b,6t,2c");
}

TEST(DoiBaiTrat, PairFromTwoHands) {
  Ban b("3b,At", "Ab,Kt", "9r", NGUOI, hatRut(true, 2));
  EXPECT_EQ(viet(tra(b, "9b,9t")), "Ab,At");
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), "Ab,At");
  EXPECT_EQ(viet(b.may2.lBaiTrenTay), "3b,Kt");
}

// Four kings in the pool are not a pair (nor a triple): nothing is taken.
TEST(DoiBaiTrat, FourOfARankIsNotAPair) {
  Ban b("3b,Kt", "Kb,Kr,Kc", "9r", NGUOI, hatRut(true, 2));
  EXPECT_TRUE(tra(b, "9b,9t").empty());
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), "3b,Kt");
  EXPECT_EQ(viet(b.may2.lBaiTrenTay), "Kb,Kr,Kc");
}

// Three pairs on the table (a remote setting lets plays of six cards be
// exchanged against), the seat holds six cards, the only pool run that answers
// has eight: it cannot be brought in whole, so there is no exchange (the seat
// passes) and no hand changes.
TEST(DoiBaiTrat, OversizedCombinationAbandonsTheExchange) {
  Ban b("3b,4b,9r,9c,Jr,Kr", "3t,4t,5b,5t,6b,6t", "8c", NGUOI, hatRut(true, 2));
  b.ban.config_game_moc_doi = 9;
  EXPECT_TRUE(tra(b, "Jb,Jt,Qb,Qt,Kb,Kt").empty());
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), "3b,4b,9r,9c,Jr,Kr");
  EXPECT_EQ(viet(b.may2.lBaiTrenTay), "3t,4t,5b,5t,6b,6t");
  // A run of six that fits is swapped in: 8r and 8c stay, four cards cross.
  Ban c("3b,4b,8r,8c,Jr,Kr", "6b,6t,7b,7t,Qb,Qt", "9c", NGUOI, hatRut(true, 2));
  c.ban.config_game_moc_doi = 9;
  EXPECT_EQ(viet(tra(c, "3r,3c,4r,4c,5r,5c")), "6b,6t,7b,7t,8r,8c");
  EXPECT_EQ(viet(c.may1.lBaiTrenTay), "6b,6t,7b,7t,8r,8c");
  EXPECT_EQ(viet(c.may2.lBaiTrenTay), "3b,4b,Jr,Qb,Qt,Kr");
  EXPECT_EQ(viet(c.nguoi.lBaiTrenTay), NGUOI);
  // With the default setting (6) plays of six cards are never exchanged against.
  Ban d("3b,4b,8r,8c,Jr,Kr", "6b,6t,7b,7t,Qb,Qt", "9c", NGUOI, hatRut(true, 2));
  EXPECT_TRUE(tra(d, "3r,3c,4r,4c,5r,5c").empty());
  EXPECT_EQ(viet(d.may1.lBaiTrenTay), "3b,4b,8r,8c,Jr,Kr");
}

TEST(DoiBaiTrat, NeverAtBet50) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Ban b("5b", "6t,2b,2c", "9r", NGUOI, seed);
    b.ban.vanThang = 50;
    EXPECT_TRUE(tra(b, "Ac", 50).empty());
    EXPECT_EQ(viet(b.may1.lBaiTrenTay), "5b");
  }
}

TEST(DoiBaiTrat, HandSizeMustMatchThePlay) {
  // A single on the table: a seat of three cards does not exchange.
  Ban b("5b,6b,8b", "9t,2b,2c", "9r", NGUOI, hatRut(true, 2));
  EXPECT_TRUE(tra(b, "Ac").empty());
  EXPECT_EQ(viet(b.may1.lBaiTrenTay), "5b,6b,8b");
}

}  // namespace

namespace {

// The exchange draw loses more the better the person has been doing.
TEST(RutCoHoiDoi, WinRatioDeciles) {
  struct Ca {
    float vanThang;
    int vanThua, bot;
  };
  for (const Ca& c : {Ca{1, 1, 2}, Ca{1, 9, 0}, Ca{4, 6, 1}, Ca{6, 4, 3}, Ca{7, 3, 4}, Ca{8, 2, 5},
                      Ca{9, 1, 6}, Ca{10, 0, 6}, Ca{0, 1, 0}, Ca{2.9f, 1, 3}, Ca{1e30f, 1, 6},
                      Ca{std::numeric_limits<float>::quiet_NaN(), 1, 0}, Ca{3, -3, 0}}) {
    for (std::uint64_t seed : {3u, 8u, 21u}) {
      platform::Random r(seed);
      tlmn::BanTinhDanh b;
      b.random = &r;
      b.vanThang = c.vanThang;
      b.vanThua = c.vanThua;
      const int x = platform::Random(seed).range(0, 12);
      EXPECT_EQ(TinhDanh::rutCoHoiDoi(b), x - c.bot) << c.vanThang << "/" << c.vanThua;
    }
  }
}

}  // namespace
