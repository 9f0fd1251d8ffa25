// The computer player's discard and the safety score of a card.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/tinh_danh.h"

using namespace Phom;
using veBai::bai;
using veBai::ve;

namespace {
// The known cards of a drawing: its cards (x) and its dead cards (d).
MangBai biet(const veBai::BanVe& v) { return TinhDanh::mangBiet(v.hand, v.dead); }
}  // namespace

TEST(PhomChiSoAnToan, KnownNeighboursMakeACardSafer) {
  struct Case {
    const char* name;
    const char* card;
    veBai::BanVe known;
    double want;
  };
  //                  A 2 3 4 5 6 7 8 9 T J Q K
  const Case cases[] = {
      {"the ace with the two known", "1b",
       ve({"b x x . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       1},
      {"a king with its queen known", "13c",
       ve({"b . . . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . d x"}),
       2},
      {"a king alone still gets its upper side", "13c",
       ve({"b . . . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . x"}),
       1},
      {"a seven with only the five known", "7r",
       ve({"b . . . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . d . x . . . . . .",
           "c . . . . . . . . . . . . ."}),
       0.5},
      {"two other sevens and the eight known", "7r",
       ve({"b . . . . . . d . . . . . .", "t . . . . . . x . . . . . .", "r . . . . . . x d . . . . .",
           "c . . . . . . . . . . . . ."}),
       3},
      {"a queen gets half for its upper side", "12b",
       ve({"b . . . . . . . . . . . x .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       0.5},
      {"the card two above known", "9b",
       ve({"b . . . . . . . . x . d . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       0.5},
      {"nothing known around it", "9b",
       ve({"b . . . . . . . . x . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TinhDanh::chiSoAnToan(bai(c.card).front(), biet(c.known)), c.want) << c.name;
}

TEST(PhomTinhDanh, ChoosesTheDiscard) {
  //                        A 2 3 4 5 6 7 8 9 T J Q K
  // Two melds, four loose cards; the dead six and eight of spades make the seven safe.
  const auto que = ve({"b x x x . . d x d . . . . .",
                       "t . . . . x . . . x . . . .",
                       "r . . . . x . . . . . . x .",
                       "c . . . . x . . . . . . . x"});
  // Two melds, a same-rank set, a same-suit set and one loose seven.
  const auto ca = ve({"b x x x . . . x . . . . . .",
                      "t . . . . x . . . x . . . .",
                      "r . . . . x . . . x . . . .",
                      "c . . . . x . . . . . x x ."});
  // Two melds and two sets, nothing loose.
  const auto chiCa = ve({"b x x x . . . . . . . . . .",
                         "t . . . . x . . . x . . . .",
                         "r . . . . x . . . x . . . .",
                         "c . . . . x . . . . . x x ."});
  const auto u = ve({"b x x x . . . . . . . . . .", "t . . . . x . . . . . . . .", "r . . . . x . . . . . . . .",
                     "c . . . . x . . . x x x x ."});
  struct Case {
    const char* name;
    const veBai::BanVe& tay;
    int ID, soBaiDanh, soBaiNguoi, bet, roll;
    const char* want;
  };
  const Case cases[] = {
      {"bet 50: the safest loose card", que, 1, 1, 0, 50, 9, "7b"},
      {"a high bet and a high roll: the highest loose card", que, 1, 1, 0, 1000000, 5, "13c"},
      {"a high bet and a low roll: the safest", que, 1, 1, 0, 1000000, 1, "7b"},
      {"the person has discarded four times: the highest", que, 1, 1, 4, 50, 0, "13c"},
      {"the seat before the person, who has discarded three times", que, 3, 1, 3, 100, 2, "7b"},
      {"another seat then rolls", que, 2, 1, 3, 100, 2, "13c"},
      {"sets are kept while they can still be completed", ca, 1, 2, 0, 1000000, 9, "7b"},
      {"at the fourth discard the set cards join", ca, 1, 3, 0, 1000000, 9, "12c"},
      {"nothing loose: the set cards", chiCa, 1, 2, 0, 1000000, 9, "12c"},
      {"every card in a meld: no discard", u, 1, 2, 0, 50, 0, ""},
  };
  for (const Case& c : cases) {
    TinhDanh::VaoDanh v;
    v.ID = c.ID;
    v.hand = &c.tay.hand;
    v.eaten = &c.tay.eaten;
    v.soBaiDanh = c.soBaiDanh;
    v.dead = &c.tay.dead;
    v.soBaiNGuoiChoi = c.soBaiNguoi;
    v.bet = c.bet;
    v.roll = c.roll;
    const std::optional<BC> d = TinhDanh::Danh(v);
    EXPECT_EQ(d ? d->tenAnh() : std::string(), c.want) << c.name;
  }
}

TEST(PhomTinhDanh, DeadSetsGoFirstAtHighBets) {
  // The nines' other two are dead: at a bet above 100 they are no set.
  const auto tay = ve({"b x x x . . . x . d . . . .", "t . . . . x . . . x . . . .", "r . . . . x . . . x . . . .",
                       "c . . . . x . . . d . . . x"});
  TinhDanh::VaoDanh v;
  v.hand = &tay.hand;
  v.eaten = &tay.eaten;
  v.dead = &tay.dead;
  v.soBaiDanh = 1;
  v.bet = 1000000;
  v.roll = 9;
  EXPECT_EQ(TinhDanh::Danh(v)->tenAnh(), "13c");
  v.bet = 100;  // at 100 the pair of nines stays a set
  EXPECT_EQ(TinhDanh::Danh(v)->tenAnh(), "13c");
}

TEST(PhomTinhDanh, RollFacesByBet) {
  const int bets[] = {50, 100, 500, 1000, 10000, 100000, 1000000};
  const int n[] = {10, 3, 4, 5, 6, 7, 10};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(TinhDanh::soMatXucXac(bets[i]), n[i]) << bets[i];
}

// The ranks at the edges of the score: the two counts its ace below, the three
// its ace at a gap; the jack looks two above, the queen gets half for the king.
TEST(PhomChiSoAnToan, TheEdgesOfTheSuit) {
  struct Case {
    const char* name;
    const char* card;
    veBai::BanVe known;
    double want;
  };
  //                  A 2 3 4 5 6 7 8 9 T J Q K
  const Case cases[] = {
      {"a two with its ace known", "2t",
       ve({"b . . . . . . . . . . . . .", "t d x . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       1},
      {"a two alone", "2t",
       ve({"b . . . . . . . . . . . . .", "t . x . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       0},
      {"a three with the ace known across the gap", "3t",
       ve({"b . . . . . . . . . . . . .", "t d . x . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       0.5},
      {"a jack with the king known two above", "11r",
       ve({"b . . . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . x . d",
           "c . . . . . . . . . . . . ."}),
       0.5},
      {"a jack alone", "11r",
       ve({"b . . . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . x . .",
           "c . . . . . . . . . . . . ."}),
       0},
      {"a queen with its king known", "12r",
       ve({"b . . . . . . . . . . . . .", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . x d",
           "c . . . . . . . . . . . . ."}),
       1},
      {"a king with the jack known across the gap", "13b",
       ve({"b . . . . . . . . . . d . x", "t . . . . . . . . . . . . .", "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       1.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TinhDanh::chiSoAnToan(bai(c.card).front(), biet(c.known)), c.want) << c.name;
}

// Each bet threshold of the discard choice, on both sides: above 100 a
// same-rank pair that can no longer be completed is loose; above 500 the
// sets that cannot be completed join the candidates; above 1000 a candidate
// that pairs with a card of a same-rank set is kept (when another is left).
TEST(PhomTinhDanh, TheBetThresholdsOnBothSides) {
  //                          A 2 3 4 5 6 7 8 9 T J Q K
  // the nines' other two are dead
  const auto chinChet = ve({"b x x x . . . x . d . . . .",
                            "t . . . . x . . . x . . . .",
                            "r . . . . x . . . x . . . .",
                            "c . . . . x . . . d . . . ."});
  // the queen and king of hearts with the jack dead: a set none can complete
  const auto caChet = ve({"b x x x . . . x d . . . . .",
                          "t . . . x . . . . . . . . .",
                          "r . . . x . . . . x . . . .",
                          "c . . . x . . . . . . d x x"});
  // a live pair of nines; the ten of hearts pairs with the nine of hearts
  const auto capChin = ve({"b x x x . . . . . x . . . .",
                           "t . . . x . . . . . . . . .",
                           "r . . . x . x . . . . . . .",
                           "c . . . x . . . . x x . . ."});
  const auto motCay = ve({"b x x x . . . . . x . . . .",
                          "t . . . x . . . . . . . . .",
                          "r . . . x . . . . . . . . .",
                          "c . . . x . . . . x x . . ."});
  struct Case {
    const char* name;
    const veBai::BanVe& tay;
    int bet;
    const char* want;
  };
  const Case cases[] = {
      {"at 100 the dead nines stay a set", chinChet, 100, "7b"},
      {"at 500 they are loose", chinChet, 500, "9r"},
      {"at 500 a dead same-suit set is kept", caChet, 500, "9r"},
      {"at 1000 it joins the candidates", caChet, 1000, "13c"},
      {"at 1000 a card pairing with the nines may go", capChin, 1000, "10c"},
      {"at 10000 it stays while another is left", capChin, 10000, "6r"},
      {"at 10000 a single candidate goes all the same", motCay, 10000, "10c"},
  };
  for (const Case& c : cases) {
    TinhDanh::VaoDanh v;
    v.hand = &c.tay.hand;
    v.eaten = &c.tay.eaten;
    v.dead = &c.tay.dead;
    v.soBaiDanh = 1;
    v.bet = c.bet;
    v.roll = TinhDanh::soMatXucXac(c.bet) - 1;  // no smart choice: the highest candidate
    const std::optional<BC> d = TinhDanh::Danh(v);
    EXPECT_EQ(d ? d->tenAnh() : std::string(), c.want) << c.name;
  }
}
