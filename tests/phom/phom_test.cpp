// Melds: the tests, the candidate melds of a hand and the best combination.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/kiem_tra_phom.h"
#include "phom/tim_phom_ca.h"

using namespace Phom;
using veBai::bai;
using veBai::chu;
using veBai::ve;

// Both tests need at least three cards; an empty list is neither kind of meld. The run test reads
// the cards in list order, so 3b 5b 4b fails although the same cards sorted would pass: callers
// must sort first.
TEST(PhomKiemTraPhom, RunsAndSameRankGroups) {
  struct Case { const char* cards; bool doc; bool ngang; };
  for (const Case& c : {Case{"1b 2b 3b", true, false},     // the ace below the two
                        Case{"12b 13b 1b", false, false},  // never above the king
                        Case{"3c 4c 5c 6c", true, false}, Case{"3b 5b 4b", false, false},  // list order
                        Case{"3b 4t 5b", false, false}, Case{"3b 4b", false, false},
                        Case{"7b 7t 7r", false, true}, Case{"7b 7t 7r 7c", false, true},
                        Case{"7b 7t", false, false}, Case{"7b 7t 8r", false, false}, Case{"", false, false}}) {
    EXPECT_EQ(KiemTraPhom::IsPhomDoc(bai(c.cards)), c.doc) << c.cards;
    EXPECT_EQ(KiemTraPhom::IsPhomNgang(bai(c.cards)), c.ngang) << c.cards;
  }
  // Two melds can stand together when they share no card. An equal rank is no conflict: 5b lies
  // beside 5r 5c 5t, but 5b in both melds would use one card twice.
  EXPECT_TRUE(KiemTraPhom::haiPhomHopLe(bai("3b 4b 5b"), bai("5r 5c 5t")));
  EXPECT_FALSE(KiemTraPhom::haiPhomHopLe(bai("3b 4b 5b"), bai("5b 5r 5c")));
}

// The candidate melds, in their final order (largest first by exchange).
TEST(PhomTimTatCa, CandidateOrder) {
  struct Case { const char* name; veBai::BanVe hand; const char* candidates; };
  // Groups are listed before runs, and then a longer meld changes places with the one at the
  // front. With 2b to 5b and three fours the list starts as 4b 4t 4r, 2b 3b 4b, 2b 3b 4b 5b, 3b 4b
  // 5b. The four-card run swaps with the fours, which land third, behind 2b 3b 4b. A stable sort
  // would keep them second. The order matters because it settles ties between equally good
  // combinations.
  const Case cases[] = {
      {"four sevens: the four, then its threes leaving out the first, second, third, last card",
       //  A 2 3 4 5 6 7 8 9 T J Q K
       ve({"b . . . . . . x . . . . . .",
           "t . . . . . . x . . . . . .",
           "r . . . . . . x . . . . . .",
           "c . . . . . . x . . . . . ."}),
       "7b 7t 7r 7c | 7t 7r 7c | 7b 7r 7c | 7b 7t 7c | 7b 7t 7r"},
      {"four sevens, two eaten: only the threes with one eaten seven",
       ve({"b . . . . . . x . . . . . .",
           "t . . . . . . 1 . . . . . .",
           "r . . . . . . 2 . . . . . .",
           "c . . . . . . x . . . . . ."}),
       "7b 7r 7c | 7b 7t 7c"},
      {"spades 3 to 6: found as 3-4-5, 3-4-5-6, 4-5-6, the four moves to the front",
       ve({"b . . x x x x . . . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       "3b 4b 5b 6b | 3b 4b 5b | 4b 5b 6b"},
      {"the exchange is not stable: the fours fall behind 2-3-4 when 2-3-4-5 comes forward",
       ve({"b . x x x x . . . . . . . .",
           "t . . . x . . . . . . . . .",
           "r . . . x . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       "2b 3b 4b 5b | 2b 3b 4b | 4b 4t 4r | 3b 4b 5b"},
      {"a run stops at a missing rank; other suits in between do not break it",
       ve({"b x x . x x x . . . . . . .",
           "t . x x x . . . . . . . . .",
           "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       "2t 3t 4t | 4b 5b 6b"},
      {"no run over the king",
       ve({"b x . . . . . . . . . . x x",
           "t . . . . . . . . . . . . .",
           "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       ""},
  };
  for (const Case& c : cases) {
    // The search sorts and marks the list it is given, so each row works on a copy and the table
    // stays as written.
    DanhSach hand = c.hand.hand;
    EXPECT_EQ(chu(TimPhomCa::TimTatCaPhomCoTheCo(hand)), c.candidates) << c.name;
  }
}

// The argument is also an output: callers see their hand sorted and the cards of candidate melds
// marked isChuyen. The returned melds are ignored here.
TEST(PhomTimTatCa, SortsTheCallersHandAndMarksOnlyMeldCards) {
  DanhSach hand = bai("6b 9r 4b 5b");
  TimPhomCa::TimTatCaPhomCoTheCo(hand);
  EXPECT_EQ(chu(hand), "4b 5b 6b 9r");
  // These indexes rely on the sort just checked: 0 to 2 are 4b 5b 6b, and 3 is 9r, which belongs
  // to no candidate.
  EXPECT_TRUE(hand[0].isChuyen && hand[1].isChuyen && hand[2].isChuyen);
  EXPECT_FALSE(hand[3].isChuyen);
}

// The best combination of melds, with 0, 1, 2 and 3 eaten cards.
TEST(PhomTimPhom, BestCombination) {
  // phomAn holds the melds built round an eaten card, phomBoc those made of the other cards. The
  // digits in a hand mark eaten cards and give the order in which they were eaten, which is also
  // the order of the melds in phomAn.
  struct Case { const char* name; veBai::BanVe hand; const char* phomAn; const char* phomBoc; };
  // The row with two splits shows how ties fall. The candidates start as tens, kings, 10c to 12c,
  // 10c to 13c, 11c to 13c; the four-card run swaps with the tens, so the kings now come earlier.
  // Kings with 10c 11c 12c and tens with 11c 12c 13c both use six cards, and the one reached first
  // wins. Eaten cards come before size: with 4b eaten, 3b 4b 5b is taken and the fives break. If a
  // single eaten card fits no meld, the result is empty, even with 3b 4b 5b in the hand.
  const Case cases[] = {
      // ---- no eaten card
      {"0: the fives and the spade run overlap; both are threes and the group was found first",
       //  A 2 3 4 5 6 7 8 9 T J Q K
       ve({"b . . x x x . . . . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . x . . . . . . . .",
           "c . . . . x . . . . . . . ."}),
       "", "5b 5r 5c"},
      {"0: 4-5-6 and the sevens beat the longer run 4-5-6-7",
       ve({"b . . . x x x x . . . . . .",
           "t . . . . . . x . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . x x x . ."}),
       "", "4b 5b 6b | 7b 7t 7r | 9c 10c 11c"},
      {"0: two splits of six cards; the exchange order puts the kings before the tens and they win",
       ve({"b . . . . . . . . . x . . x",
           "t . . . . . . . . . x . . x",
           "r . . . . . . . . . . . . .",
           "c . . . . . . . . . x x x x"}),
       "", "13b 13t 13c | 10c 11c 12c"},
      {"0: no meld at all", ve({"b x . x . x . x . x . x . x", "t . . . . . . . . . . . . .",
                                "r . . . . . . . . . . . . .", "c . . . . . . . . . . . . ."}),
       "", ""},
      // ---- one eaten card
      {"1: the eaten five keeps the fives whole",
       ve({"b . . x x x . . . . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . 1 . . . . . . . .",
           "c . . . . x . . . . . . . ."}),
       "5b 5r 5c", ""},
      {"1: the eaten four takes the run, the fives break",
       ve({"b . . x 1 x . . . . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . x . . . . . . . .",
           "c . . . . x . . . . . . . ."}),
       "3b 4b 5b", ""},
      {"1: an eaten card in no meld gives nothing, even with other melds in the hand",
       ve({"b . . x x x . . . . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . . . . . 1 . . . .",
           "c . . . . . . . . . . . . ."}),
       "", ""},
      {"1: eaten seven: its group, with 4-5-6 and the clubs",
       ve({"b . . . x x x x . . . . . .",
           "t . . . . . . 1 . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . x x x . ."}),
       "7b 7t 7r", "4b 5b 6b | 9c 10c 11c"},
      {"1: eaten four: 4-5-6-7 and the clubs lose to 4-5-6, the sevens and the clubs (more melds)",
       ve({"b . . . 1 x x x . . . . . .",
           "t . . . . . . x . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . x x x . ."}),
       "4b 5b 6b", "7b 7t 7r | 9c 10c 11c"},
      // ---- two eaten cards
      {"2: each eaten card in its own meld, and a third meld from the rest",
       ve({"b . . . x x x x . . . . . .",
           "t . . . . . . 1 . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . x 2 x . ."}),
       "7b 7t 7r | 9c 10c 11c", "4b 5b 6b"},
      {"2: two eaten cards at the ends of a long run split it in two",
       ve({"b . . 1 x x x x 2 . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       "3b 4b 5b | 6b 7b 8b", ""},
      {"2: eaten cards that only fit in overlapping melds give nothing",
       ve({"b . . 1 x x 2 . . . . . . .",
           "t . . . . . . . . . . . . .",
           "r . . . . . . . . x . . . .",
           "c . . . . . . . . . . . . ."}),
       "", ""},
      // ---- three eaten cards
      {"3: a meld for each eaten card, in the order they were eaten",
       ve({"b . . . 3 x x x . . . . . .",
           "t . . . . . . 2 . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . x 1 x . ."}),
       "9c 10c 11c | 7b 7t 7r | 4b 5b 6b", ""},
      {"3: the third eaten card fits nowhere: the two melds of the first two stay",
       ve({"b . . . x x x x . . . . . .",
           "t . . . . . . 2 . . . . . .",
           "r . . . . . . x . . . . . 3",
           "c . . . . . . . . x 1 x . ."}),
       "9c 10c 11c | 7b 7t 7r", ""},
  };
  for (const Case& c : cases) {
    DanhSach hand = c.hand.hand;
    // The eaten cards go in as a separate list, since the hand alone does not give their order.
    // With 10c, 7t and 4b eaten in that order, the melds come back as clubs, sevens, then 4b 5b
    // 6b, not by rank. When the third eaten card has no meld, the first two melds are kept and
    // phomBoc stays empty, although 4b 5b 6b could be made from the rest.
    CacPhom p = TimPhomCa::TimPhom(hand, c.hand.eaten);
    EXPECT_EQ(chu(p.phomAn), c.phomAn) << c.name;
    EXPECT_EQ(chu(p.phomBoc), c.phomBoc) << c.name;
  }
}

// themPhom chooses the list by looking for an eaten card in the meld. The meld without one is
// added first, so the eaten meld leading in cacPhom() shows that the two lists are joined in a
// fixed order, not in the order of adding.
TEST(PhomCacPhom, FilesMeldsByEatenCardsAndCounts) {
  CacPhom p;
  DanhSach an = bai("5b 5r 5c");
  // The mark is on the middle card, so a check of the first card alone would file this meld
  // wrongly.
  an[1].isCayAn = true;
  p.themPhom(bai("3t 4t 5t 6t"));
  p.themPhom(an);
  EXPECT_EQ(chu(p.phomAn), "5b 5r 5c");
  EXPECT_EQ(chu(p.phomBoc), "3t 4t 5t 6t");
  EXPECT_EQ(chu(p.cacPhom()), "5b 5r 5c | 3t 4t 5t 6t");  // eaten melds first
  EXPECT_EQ(p.soPhom(), 2);
  // Three cards in the eaten meld and four in the run make seven.
  EXPECT_EQ(p.soBai(), 7);
  EXPECT_EQ(chu(p.cacPhom().getboBai()), "5b 5r 5c 3t 4t 5t 6t");
}
