// Sets (cạ): the set search and the counts of live cards that could complete a set.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/kiem_tra_ca.h"
#include "phom/sap_xep.h"
#include "phom/tim_phom_ca.h"

using namespace Phom;
using veBai::bai;
using veBai::chu;
using veBai::ve;

// Same-rank sets are expected to claim their cards before same-suit ones. In the first hand the
// two of diamonds' suit goes with the pair of twos, so the four of that suit is left with no
// partner, while 5r 7r 9r hold together because each step skips just one rank.
TEST(PhomTimCa, SameRankAndSameSuitSets) {
  struct Case {
    const char* name;
    veBai::BanVe cards;
    // The first flag drops a pair when the cards that could complete it are all dead. The second,
    // when false, lets loose neighbours by suit join a same-rank set; when true they stay out of
    // it.
    bool isLoaiCaQue, isMay;
    // The expected text fixes the order of the cards inside a set as well as which cards are in
    // it; an empty text means no set of that kind.
    const char* caNgang;
    const char* caDoc;
  };
  // Several hands appear twice with one flag changed, so the difference in the result is the
  // effect of that flag alone. Keep such hands identical when editing one of them.
  const Case cases[] = {
      {"a pair, a chain with gaps as one set, a jack and king; the four of clubs is alone",
       //  A 2 3 4 5 6 7 8 9 T J Q K
       ve({"b . x . . . . . . . . . . .",
           "t . x . x . . . . . . . . .",
           "r . . . . x . x . x . . . .",
           "c . . . . . . . . . . x . x"}),
       false, true, "2b 2t", "5r 7r 9r | 11c 13c"},
      {"the person's grouping puts the lone four of clubs at the end of the twos",
       ve({"b . x . . . . . . . . . . .",
           "t . x . x . . . . . . . . .",
           "r . . . . x . x . x . . . .",
           "c . . . . . . . . . . x . x"}),
       false, false, "2b 2t 4t", "5r 7r 9r | 11c 13c"},
      {"the person's grouping: a neighbour of the first card goes in front",
       ve({"b . . . . . . . . . . . . .",
           "t . x x . . . . . . . . . .",
           "r . x . . . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       false, false, "3t 2t 2r", ""},
      {"the person's grouping: after the two of clubs leads, the five goes next to its four",
       ve({"b . . . . . . . . . . . . .",
           "t . x . x x . . . . . . . .",
           "r . . . x . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       false, false, "2t 4t 5t 4r", ""},
      {"the computer's grouping leaves those two loose",
       ve({"b . . . . . . . . . . . . .",
           "t . x . x x . . . . . . . .",
           "r . . . x . . . . . . . . .",
           "c . . . . . . . . . . . . ."}),
       false, true, "4t 4r", ""},
      {"with the filter, nines whose other two are dead are no set",
       ve({"b . . . . . . . . x . . . .",
           "t . . . . . . . . x . . . .",
           "r . . . . . . . . d . . . .",
           "c . . . . . . . . d . . . ."}),
       true, true, "", ""},
      {"without the filter they are",
       ve({"b . . . . . . . . x . . . .",
           "t . . . . . . . . x . . . .",
           "r . . . . . . . . d . . . .",
           "c . . . . . . . . d . . . ."}),
       false, true, "9b 9t", ""},
      {"with the filter, one live nine keeps the set",
       ve({"b . . . . . . . . x . . . .",
           "t . . . . . . . . x . . . .",
           "r . . . . . . . . d . . . .",
           "c . . . . . . . . . . . . ."}),
       true, true, "9b 9t", ""},
      {"a dropped pair frees its cards for a same-suit set",
       ve({"b . . . . . . . . x x . . .",
           "t . . . . . . . . x . . . .",
           "r . . . . . . . . d . . . .",
           "c . . . . . . . . d . . . ."}),
       true, true, "", "9b 10b"},
  };
  for (const Case& c : cases) {
    DanhSach cards = c.cards.hand;
    // The drawing lists cards suit by suit, so the hand is put in the search's order first. The
    // sort works in place, hence the copy of the const case.
    SapXep::SapXepTuNhoDenTo(cards);
    CacCa ca = TimPhomCa::TimCa(cards, c.isLoaiCaQue, c.isMay, c.cards.dead);
    EXPECT_EQ(chu(ca.caNgang), c.caNgang) << c.name;
    EXPECT_EQ(chu(ca.caDoc), c.caDoc) << c.name;
  }
}

TEST(PhomCacCa, CountsAndOrder) {
  CacCa ca;
  // The same-suit set is added first on purpose: the combined list must still start with the
  // same-rank sets. The card count is 3 + 2 = 5.
  ca.caDoc.themBoBai(bai("5r 7r"));
  ca.caNgang.themBoBai(bai("2b 2t 2c"));
  EXPECT_EQ(chu(ca.cacCa()), "2b 2t 2c | 5r 7r");
  EXPECT_EQ(ca.soBo(), 2);
  EXPECT_EQ(ca.soBai(), 5);
  EXPECT_TRUE(ca.themCaDayVaoCaNgang(BC(BON, CO)));  // next to the two of hearts, at a later place: the end
  EXPECT_EQ(chu(ca.caNgang), "2b 2t 2c 4c");
  // The four has already joined, so the seven is measured against both hearts: it is five above
  // the two and three above the four. A refused card must leave the set as it was, which the last
  // check confirms.
  EXPECT_FALSE(ca.themCaDayVaoCaNgang(BC(BAY, CO)));  // three and more from every heart of the set
  EXPECT_FALSE(ca.themCaDayVaoCaNgang(BC(BA, RO)));   // no diamond in the set
  EXPECT_EQ(chu(ca.caNgang), "2b 2t 2c 4c");
}

namespace {
// Builds a dead-card matrix in which just the named cards are marked.
MangBai chet(const char* cards) {
  MangBai D{};
  for (const BC& c : bai(cards)) HamVeMang::danhDau(D, c);
  return D;
}
}  // namespace

// A pair of fives waits for the other two fives, so each dead one takes one off the count.
// Neighbours such as 6c 7c wait for the card at either end, 5c or 8c, and a pair with a gap, 6c
// 8c, waits only for 7c.
TEST(PhomKiemTraCa, LiveCardsThatCouldCompleteASet) {
  struct Case { const char* set; const char* dead; int count; };
  for (const Case& c : {
           Case{"5b 5t", "", 2}, Case{"5b 5t", "5r", 1}, Case{"5b 5t", "5r 5c", 0},
           Case{"5b 5t", "4b 6b", 2},                       // only the fives matter
           Case{"6c 7c", "", 2}, Case{"6c 7c", "5c", 1}, Case{"6c 7c", "5c 8c", 0},
           Case{"12b 13b", "", 1}, Case{"12b 13b", "11b", 0},  // nothing above the king
           Case{"1r 2r", "", 1}, Case{"1r 2r", "3r", 0},        // nothing below the ace
           Case{"6c 8c", "", 1}, Case{"6c 8c", "7c", 0},        // the card between
           Case{"6c 8c", "5c 9c", 1},
       }) {
    EXPECT_EQ(KiemTraCa::soCayCoTheAn(bai(c.set), chet(c.dead)), c.count) << c.set << " dead " << c.dead;
  }
  // The two specific counts must agree with the general one: 5b 5t with 5c dead leaves 5r, and 12b
  // 13b leaves only 11b.
  EXPECT_EQ(KiemTraCa::soCayCoTheAnCaNgang(bai("5b 5t"), chet("5c")), 1);
  EXPECT_EQ(KiemTraCa::soCayCoTheAnCaDoc(bai("12b 13b"), chet("")), 1);
  EXPECT_EQ(KiemTraCa::soCayCoTheAn(bai("5b"), chet("")), 0);  // no set of one card
}

// Two cards of one suit further apart than one gap are no pair: no single card
// can join them into a meld, whatever is alive between them.
TEST(PhomKiemTraCa, CardsFarApartAreNoPair) {
  struct Case { const char* a; const char* b; const char* dead; int count; };
  // Pairs are given in both orders, since the count must not depend on which card comes first. 3b
  // 5b needs 4b alone, but 3b 6b would need both 4b and 5b, so it counts 0. Cards of different
  // suits count 0 here even when they share a rank.
  for (const Case& c : {Case{"3b", "9b", "", 0}, Case{"9b", "3b", "", 0}, Case{"3b", "6b", "", 0},
                        Case{"3b", "5b", "", 1}, Case{"5b", "3b", "", 1}, Case{"3b", "5b", "4b", 0},
                        Case{"3b", "4b", "", 2}, Case{"4b", "3b", "2b", 1}, Case{"6c", "7r", "", 0},
                        Case{"7r", "7c", "", 0}}) {
    EXPECT_EQ(KiemTraCa::soCayCoTheAnCaDoc(bai(c.a)[0], bai(c.b)[0], chet(c.dead)), c.count)
        << c.a << " " << c.b << " dead " << c.dead;
  }
}

// A card is listed when no pair it forms with a neighbour in the chain can still be completed. In
// 3b 5b 7b with 6b dead, the five lives through 4b and the three, but the seven had only 6b. In 3b
// 4b 6b with 2b and 5b dead, both pairs are lost, so all three are listed.
TEST(PhomKiemTraCa, DeadCardsOfAChain) {
  struct Case { const char* set; const char* dead; const char* que; };
  for (const Case& c : {Case{"3b 5b 7b", "", ""}, Case{"3b 5b 7b", "6b", "7b"}, Case{"3b 5b 7b", "4b", "3b"},
                        Case{"3b 5b 7b", "4b 6b", "3b 5b 7b"},
                        // 3-4 still has the two below; 4-6 is dead, but 4 lives through 3
                        Case{"3b 4b 6b", "5b", "6b"}, Case{"3b 4b 6b", "2b 5b", "3b 4b 6b"},
                        Case{"9r 10r 12r", "", ""}}) {
    EXPECT_EQ(chu(KiemTraCa::cacCayQueTrongCa(bai(c.set), chet(c.dead))), c.que) << c.set << " dead " << c.dead;
  }
}
