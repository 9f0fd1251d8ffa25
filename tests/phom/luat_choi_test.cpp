// The seat's legality rules: eating the discard, discarding, ù with the whole
// hand in melds, and where a card is sent.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/luat_choi.h"

using namespace Phom;
using veBai::bai;
using veBai::ve;

namespace {
// The text must name at least one card: front() on an empty list is undefined.
BC mot(const char* ten) { return bai(ten).front(); }
}  // namespace

// Eating needs a meld that holds the new card and no other eaten card. The first hand has 4c 5c,
// so 6c completes 4c 5c 6c, while 8r finds just 9r beside it and is refused.
TEST(PhomTinhAn, EatsOnlyCardsThatJoinAMeld) {
  //                 A 2 3 4 5 6 7 8 9 T J Q K
  const auto chin = ve({"b x x . . . . . . . . . . x",
                        "t . . . . . x . . . . . . .",
                        "r . . . . . . . . x . . x .",
                        "c . . . x x . . . . x . . ."});
  // An eaten five of hearts sits in its group; the six would need it for a run.
  const auto hai = ve({"b x . . . x . . . . . . . .",
                       "t . . . . x . . . . . . . x",
                       "r . . . . . . . . x x x . .",
                       "c . . . x 1 . . . . . . . ."});
  // After a lay-down: four cards left, the group of nines found first.
  const auto sau = ve({"b . . . . . . . x x . . . .",
                       "t . . . . . . . . x . . . .",
                       "r . . . . . . . . x . . . .",
                       "c . . . . . . . . . . . . ."});
  struct Case {
    const char* name;
    const veBai::BanVe& tay;
    const char* card;
    bool isMay;
    int bet, roll;
    bool want;
  };
  // For a computer the meld test comes with a chance set by the bet: a roll below 9 accepts at bet
  // 100, below 8 at bet 50, and at 1000 even a 9 accepts. In the last two rows 7b could make 7b 8b
  // 9b, but that takes 9b out of 9b 9t 9r; the person may do so, a computer may not.
  const Case cases[] = {
      {"the person eats a card that makes a run", chin, "6c", false, 50, 9, true},
      {"a computer at bet 1000 always wants it", chin, "6c", true, 1000, 9, true},
      {"at bet 100 a computer wants it 9 times in 10", chin, "6c", true, 100, 8, true},
      {"at bet 100 the tenth roll declines", chin, "6c", true, 100, 9, false},
      {"at bet 50 it wants it 8 times in 10", chin, "6c", true, 50, 7, true},
      {"at bet 50 rolls 8 and 9 decline", chin, "6c", true, 50, 8, false},
      {"a card that makes no meld is refused", chin, "8r", false, 50, 0, false},
      {"a card that makes no meld is refused by a computer", chin, "8r", true, 1000, 0, false},
      {"a meld only with another eaten card is refused", hai, "6c", false, 50, 0, false},
      {"the same for a computer", hai, "6c", true, 1000, 0, false},
      {"a fourth card of the eaten card's group would hold two eaten cards", hai, "5r", false, 50, 0, false},
      {"the person may take a run the split left out", sau, "7b", false, 50, 0, true},
      {"a computer keeps to the split", sau, "7b", true, 1000, 0, false},
  };
  // The roll is an argument, so both sides of each chance are tested without a random source. The
  // person's first row passes roll 9 at bet 50, which would make a computer decline, and still
  // expects true: the roll does not bind the person.
  for (const Case& c : cases)
    EXPECT_EQ(TinhAn::An(c.tay.hand, c.tay.eaten, mot(c.card), c.isMay, c.bet, c.roll), c.want) << c.name;
}

// Asking whether a card may be eaten must not mark it as eaten; otherwise a question without a
// move would leave a false eaten card on the table.
TEST(PhomTinhAn, TheCardIsNotChanged) {
  const auto tay = ve({"b x x . . . . . . . . . . x", "t . . . . . x . . . . . . .",
                       "r . . . . . . . . x . . x .", "c . . . x x . . . . x . . ."});
  const BC c = mot("6c");
  // The answer must be true here, or the flag check below would say nothing about the path that
  // accepts a card.
  EXPECT_TRUE(TinhAn::An(tay.hand, tay.eaten, c, false, 50, 0));
  EXPECT_FALSE(c.isCayAn);
}

// A discard is allowed when the cards that remain can still hold each eaten card in a meld. The
// hands have ten cards, and 6c is the eaten one in the first two.
TEST(PhomKiemTraDanh, EatenCardsStayInTheirMelds) {
  //                 A 2 3 4 5 6 7 8 9 T J Q K
  const auto run = ve({"b x . . . . . . x . . . . x",
                       "t . . . . . . x . . . x . .",
                       "r . . . . . . . . x . . . .",
                       "c . . . x x 1 . . . x . . ."});
  // Here 3c stands in place of 11t. Without 3c the eaten 6c keeps 4c 5c 6c; without 4c it has just
  // 5c beside it, and the meld is gone.
  const auto dai = ve({"b x . . . . . . x . . . . x",
                       "t . . . . . . x . . . . . .",
                       "r . . . . . . . . x . . . .",
                       "c . . x x x 1 . . . x . . ."});
  // The same cards as the first hand, with 6c not marked as eaten. The different answers for 4c
  // therefore come from the mark alone.
  const auto khong = ve({"b x . . . . . . x . . . . x",
                         "t . . . . . . x . . . x . .",
                         "r . . . . . . . . x . . . .",
                         "c . . . x x x . . . x . . ."});
  struct Case {
    const char* name;
    const veBai::BanVe& tay;
    const char* card;
    bool want;
  };
  const Case cases[] = {
      {"no eaten card: any card goes", khong, "4c", true},
      {"no eaten card: a loose card goes", khong, "13b", true},
      {"the eaten card itself never goes", run, "6c", false},
      {"a card of the eaten card's run of three does not go", run, "4c", false},
      {"nor the other", run, "5c", false},
      {"a loose card goes", run, "13b", true},
      {"from a run of four the bottom card may go", dai, "3c", true},
      {"but not the card that breaks it", dai, "4c", false},
      {"a card not in the hand does not go", run, "2r", false},
  };
  for (const Case& c : cases) EXPECT_EQ(KiemTraDanh::Danh(c.tay.hand, c.tay.eaten, mot(c.card)), c.want) << c.name;
}

// Two levels of rule: Danh judges one card strictly, while danhDuoc lists what the seat may
// discard and must not come back empty for a hand that has cards.
TEST(PhomKiemTraDanh, ASeatIsNeverLeftWithoutADiscard) {
  // An eaten card left loose by an earlier lay-down refuses every discard by
  // the rule; the seat may then discard any card it did not eat.
  const auto tay = ve({"b x . . . . . . . . . . . .", "t . . . . . . x . . . . . .",
                       "r . . . . . . . . . . . . .", "c . . . . . . . . . 1 . . ."});
  // The eaten 10c has no meld to begin with, so no discard can leave it in one and even 1b and 7t
  // are refused.
  for (const BC& c : tay.hand) EXPECT_FALSE(KiemTraDanh::Danh(tay.hand, tay.eaten, c)) << c.tenAnh();
  EXPECT_EQ(veBai::chu(KiemTraDanh::danhDuoc(tay.hand, tay.eaten)), "1b 7t");
  // The last resort: the one card left was eaten, so leaving out eaten cards would empty the list.
  // The eaten card itself is then offered.
  const auto an = ve({"b 1 . . . . . . . . . . . .", "t . . . . . . . . . . . . .",
                      "r . . . . . . . . . . . . .", "c . . . . . . . . . . . . ."});
  EXPECT_EQ(veBai::chu(KiemTraDanh::danhDuoc(an.hand, an.eaten)), "1b");
}

// What counts is that no card stays outside the melds, not how many cards there are: ten pass as 3
// + 3 + 4, and nine pass as 3 + 3 + 3. One loose card, eaten or not, is enough to fail.
TEST(PhomKiemTraUTron, TheWholeHandInMelds) {
  struct Case {
    const char* name;
    veBai::BanVe tay;
    bool want;
  };
  //          A 2 3 4 5 6 7 8 9 T J Q K
  const Case cases[] = {
      {"ten cards in three melds", ve({"b x x x . . . . . . . . . .", "t . . . . x . . . . . . . .",
                                       "r . . . . x . . . . . . . .", "c . . . . x . . . x x x x ."}),
       true},
      {"one card left over", ve({"b x x x . . . . . . . . . x", "t . . . . x . . . . . . . .",
                                 "r . . . . x . . . . . . . .", "c . . . . x . . . x x x . ."}),
       false},
      {"nine cards with an eaten card in its meld", ve({"b x x x . . . . . . . . . .", "t . . . . 1 . . . . . . . .",
                                                        "r . . . . x . . . . . . . .", "c . . . . x . . . . x x x ."}),
       true},
      {"an eaten card outside the melds", ve({"b x x x . . . . . . . . . .", "t . . . . x . . . . . . . .",
                                              "r . . . . x . . . . . . . .", "c 1 . . . x . . . x x x . ."}),
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(kiemTraUTron(c.tay.hand, c.tay.eaten), c.want) << c.name;
}

TEST(PhomGuiBai, ThePersonsCardGoesToTheFirstMeldThatTakesIt) {
  // Each entry pairs a seat number with that seat's melds. The expected ghe is that seat number,
  // not a position in this list, and hang is the meld's index within the seat, from 0.
  const DanhSachHaPhom ds = {{1, {bai("4b 4t 4r"), bai("9b 9t 9r")}}, {2, {bai("5c 6c 7c")}}};
  struct Case {
    const char* name;
    const char* hand;
    const char* card;
    ChoGui want;
  };
  // 4c fits both the fours of seat 1 and the bottom of 5c 6c 7c at seat 2. Alone it takes the
  // first meld in the list; with 3c in the hand it goes to the run, which 3c can then extend. 9c
  // has the neighbour 10c, but the run ends at 7c and cannot take it, so the search goes on to the
  // nines at seat 1, index 1.
  const Case cases[] = {
      {"no neighbour in the hand: any meld first", "4c 13b", "4c", {true, 1, 0}},
      {"a neighbour in the hand: runs first", "3c 4c 13b", "4c", {true, 2, 0}},
      {"runs first, then the groups", "9c 10c", "9c", {true, 1, 1}},
      {"above the run", "8c 12r", "8c", {true, 2, 0}},
      {"a card no meld takes", "12r 13b", "12r", {false, -1, -1}},
  };
  for (const Case& c : cases) {
    const ChoGui g = GuiBai::guiBai(bai(c.hand), mot(c.card), ds);
    EXPECT_EQ(g.duoc, c.want.duoc) << c.name;
    EXPECT_EQ(g.ghe, c.want.ghe) << c.name;
    EXPECT_EQ(g.hang, c.want.hang) << c.name;
  }
}

// One call gives all the moves, and each must be judged against melds already grown by the earlier
// ones: 9c fits 5c 6c 7c only once 8c is there. The moves come out in the order of the melds, not
// of the hand, so 8c and 9c precede 4b, and 10t for seat 3 is last. 13r stays, as 13t lies in a
// run and not in a group.
TEST(PhomGuiBai, AComputerSendsEverythingItCan) {
  const DanhSachHaPhom ds = {{1, {bai("5c 6c 7c"), bai("4t 4r 4c")}}, {3, {bai("11t 12t 13t")}}};
  const std::vector<GuiBai::Gui> gui = GuiBai::guiBai(bai("13r 9c 8c 4b 10t"), ds);
  // The loop below indexes four entries, so a wrong size has to stop the test here.
  ASSERT_EQ(gui.size(), 4u);
  const char* card[] = {"8c", "9c", "4b", "10t"};
  const int ghe[] = {1, 1, 1, 3}, hang[] = {0, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gui[i].bai.tenAnh(), card[i]);
    EXPECT_EQ(gui[i].ghe, ghe[i]);
    EXPECT_EQ(gui[i].hang, hang[i]);
  }
  EXPECT_TRUE(GuiBai::guiBai(bai("13r 2b"), ds).empty());
}
