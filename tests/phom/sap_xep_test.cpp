// The hand split: melds, then sets, then loose cards, and the reordered hand.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/sap_xep.h"

using namespace Phom;
using veBai::bai;
using veBai::chu;
using veBai::ve;

// The split runs in stages, each working on what the one before left: melds, then sets (two or
// more cards that may still become a meld), then loose cards. The hand is rewritten in that same
// order, so the front of the hand is always its melds.
TEST(PhomSapXepPhomCa, SplitsAndReordersTheHand) {
  struct Case {
    const char* name;
    veBai::BanVe hand;
    // isLoaiCaQue drops sets that cannot grow any more: with 9r and 9c dead (d on the board), 9b
    // 9t can get no third nine and both become loose. With isMay false the person's grouping
    // applies, where 7r joins 5t 5r because it is two ranks from 5r.
    bool isLoaiCaQue, isMay;
    const char* phomAn;
    const char* phomBoc;
    const char* caNgang;
    const char* caDoc;
    const char* que;
    const char* order;
  };
  // A chain set may have a gap of one rank: 6r 8r waits for 7r, and 11c 13c for 12c. In that row
  // 2t is the lowest card and still ends the hand, since loose cards follow all sets. In the row
  // with tens and kings, 10c goes to the run 10c 11c 12c, which leaves 10b 10t as a pair.
  const Case cases[] = {
      {"0 eaten: melds, a chain set, a loose king",
       //  A 2 3 4 5 6 7 8 9 T J Q K
       ve({"b . . . x x x x . . . . . .",
           "t . . . . . . x . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . x x x . ."}),
       false, true, "", "4b 5b 6b | 7b 7t 7r | 9c 10c 11c", "", "", "13r",
       "4b 5b 6b 7b 7t 7r 9c 10c 11c 13r"},
      {"0 eaten: the tens left over from the kings and the club run are a same-rank set",
       ve({"b . . . . . . . . . x . . x",
           "t . . . . . . . . . x . . x",
           "r . . . . x . . . . . . . .",
           "c . . . . . . . . . x x x x"}),
       false, true, "", "13b 13t 13c | 10c 11c 12c", "10b 10t", "", "5r",
       "13b 13t 13c 10c 11c 12c 10b 10t 5r"},
      {"1 eaten: the eaten meld comes first, then the other melds, sets and loose cards",
       ve({"b . x . x x x x . . . . . .",
           "t . x . . . . 1 . . . . . .",
           "r . . . . . . x . . . . . x",
           "c . . . . . . . . . . . . ."}),
       false, true, "7b 7t 7r", "4b 5b 6b", "2b 2t", "", "13r", "7b 7t 7r 4b 5b 6b 2b 2t 13r"},
      {"0 eaten: sets of the rest come before the loose cards, whatever their ranks",
       ve({"b . . x x x . . . . . . . .",
           "t . x . . . . . . . . . . .",
           "r . . . . . x . x . . . . .",
           "c . . . . . . . . . . x . x"}),
       false, true, "", "3b 4b 5b", "", "6r 8r | 11c 13c", "2t", "3b 4b 5b 6r 8r 11c 13c 2t"},
      {"2 eaten: both eaten melds first, in the order eaten, then a third meld",
       ve({"b . . . x x x x . . . . . .",
           "t . . . . . . 2 . . . . . .",
           "r . . . . . . x . . . . . .",
           "c . . . . . . . . x 1 x . x"}),
       false, true, "9c 10c 11c | 7b 7t 7r", "4b 5b 6b", "", "", "13c", "9c 10c 11c 7b 7t 7r 4b 5b 6b 13c"},
      {"3 eaten: a meld for each, in the order eaten",
       ve({"b . . . 3 x x x . . . . . .",
           "t . . . . . . 1 . . . . . .",
           "r . x . . . . x . . . . . .",
           "c . . . . . . . . . 2 x x ."}),
       false, true, "7b 7t 7r | 10c 11c 12c | 4b 5b 6b", "", "", "", "2r",
       "7b 7t 7r 10c 11c 12c 4b 5b 6b 2r"},
      {"with the filter, a pair with no live partner is loose",
       ve({"b . . . . . . . . x . x x x",
           "t . . . . . . . . x . . . .",
           "r . . . . . . . . d . . . .",
           "c . . . . . . . . d . . . ."}),
       true, true, "", "11b 12b 13b", "", "", "9b 9t", "11b 12b 13b 9b 9t"},
      {"the person's grouping: a loose neighbour joins a same-rank set",
       ve({"b . . . . . . . . . x x x .",
           "t . . . . x . . . . . . . .",
           "r . . . . x . x . . . . . .",
           "c . . . . . . . . . . . . x"}),
       false, false, "", "10b 11b 12b", "5t 5r 7r", "", "13c", "10b 11b 12b 5t 5r 7r 13c"},
  };
  for (const Case& c : cases) {
    // SapXepPhomCa reorders the list it is given, so the table's hand is copied first.
    DanhSach hand = c.hand.hand;
    BaiPhom b = SapXep::SapXepPhomCa(hand, c.hand.eaten, c.isLoaiCaQue, c.isMay, c.hand.dead);
    EXPECT_EQ(chu(b.phom.phomAn), c.phomAn) << c.name;
    EXPECT_EQ(chu(b.phom.phomBoc), c.phomBoc) << c.name;
    EXPECT_EQ(chu(b.ca.caNgang), c.caNgang) << c.name;
    EXPECT_EQ(chu(b.ca.caDoc), c.caDoc) << c.name;
    EXPECT_EQ(chu(b.que), c.que) << c.name;
    EXPECT_EQ(chu(hand), c.order) << c.name;
    // The three parts together must have as many cards as the hand, so a card lost or placed in
    // two parts shows up here.
    EXPECT_EQ(b.SoBaiPhom() + b.SoBaiCa() + static_cast<int>(b.que.size()), static_cast<int>(hand.size()));
    // Melds and sets joined must equal the front of the reordered hand. The space is added only
    // when there are sets, or the text would end in a blank. The joining also relies on each row
    // having at least one meld.
    EXPECT_EQ(chu(b.getListPhom()) + (b.SoBaiCa() ? " " + chu(b.getListCa()) : ""),
              chu(DanhSach(hand.begin(), hand.begin() + b.SoBaiPhom() + b.SoBaiCa())))
        << c.name;
  }
}

// The split must carry isCayAn along when it moves cards, because later legality checks depend on
// it. The fives take 5b, with 5r as the eaten card, so 3b 4b are left as a chain set and the hand
// starts with the fives.
TEST(PhomSapXepPhomCa, EatenFlagsTravelWithTheCards) {
  veBai::BanVe h = ve({"b . . x x x . . . . . . . .", "t . . . . . . . . . . . . .",
                       "r . . . . 1 . . . . . . . .", "c . . . . x . . . . . . . ."});
  BaiPhom b = SapXep::SapXepPhomCa(h.hand, h.eaten, false, true, h.dead);
  ASSERT_EQ(chu(b.phom.phomAn), "5b 5r 5c");
  // Index 1 is 5r, as the text compared above shows. Its neighbour 5b must stay unmarked, so that
  // the flag belongs to the card and not to the whole meld.
  EXPECT_TRUE(b.phom.phomAn.boBai[0][1].isCayAn);
  EXPECT_FALSE(b.phom.phomAn.boBai[0][0].isCayAn);
  EXPECT_EQ(chu(b.ca.caDoc), "3b 4b");
  EXPECT_EQ(chu(h.hand), "5b 5r 5c 3b 4b");
  EXPECT_TRUE(h.hand[1].isCayAn);
}
