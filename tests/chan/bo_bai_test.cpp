/*
 * Checks the card and deck layer beneath the table with no game running: card names, the deck's
 * contents, shuffling, dealing, and the choice of dealer. Cards are written as text and parsed by
 * the test helpers, so expectations read as card names. Each test builds its own BoBai, and random
 * ones get a fixed seed, so results repeat. Tests that move, remove or deal cards finish by
 * recounting the deck, which catches a lost or doubled card.
 */
#include <gtest/gtest.h>

#include <set>

#include "bai_test_util.h"
#include "chan/bo_bai.h"

namespace Chan {
namespace {
using test::bai;
using test::mot;

TEST(ChanCard, PictureNamesRoundTripAndBadNamesAreRefused) {
  for (const char* t : {"2-vanj", "5-vanj", "9-sach", "7-van", "10-van"}) {
    auto c = Card::tuTenHinh(t);
    ASSERT_TRUE(c) << t;
    EXPECT_EQ(c->tenHinh(), t);
  }
  // A name must be the exact text that tenHinh would write. "05-vanj" and "+5-van" hold a readable
  // number but are refused, as is a trailing space.
  for (const char* t : {"10-vanj", "10-sach", "1-van", "11-van", "5-", "-vanj", "5-xyz", "5vanj", "", "x-van", "05-vanj",
                        "5-vanj ", "+5-van"})
    EXPECT_FALSE(Card::tuTenHinh(t)) << t;
  // One bad name fails the whole list; the good card before it is not returned alone.
  EXPECT_FALSE(docDsBai("5-vanj nope"));
}

// Five kinds are red, with four copies each, which gives the 20 counted over a fresh deck.
TEST(ChanCard, RedCardsAreTheEightsNinesOfVanAndSachAndChiChi) {
  struct Case { const char* card; bool red; };
  for (const Case& c : {Case{"8-sach", true}, Case{"9-sach", true}, Case{"8-vanj", true}, Case{"9-vanj", true},
                        Case{"10-van", true}, Case{"8-van", false}, Case{"9-van", false}, Case{"7-sach", false},
                        Case{"2-vanj", false}})
    EXPECT_EQ(mot(c.card).quanDo(), c.red) << c.card;
  BoBai boBai;
  int red = 0;
  for (const Card& c : boBai.danhSachBai) red += c.quanDo();
  EXPECT_EQ(red, 20);
}

TEST(ChanBoBai, FreshDeckIsCompleteAndIntegrityTextNamesEveryWrongCount) {
  BoBai boBai;
  ASSERT_EQ(boBai.danhSachBai.size(), 100u);
  EXPECT_EQ(boBai.kiemTraBoBai(), "");
  EXPECT_EQ(boBai.danhSachBai.front(), mot("2-vanj"));
  EXPECT_EQ(boBai.danhSachBai.back(), mot("10-van"));

  // bo is taken out of a full deck and them is put in. The text reads [value,suit] = count, with
  // suit 0 Vạn, 1 Văn, 2 Sách, and lists only kinds whose count is not four.
  struct Case { const char* bo; const char* them; const char* text; };
  for (const Case& c : {Case{"5-vanj", "", "[5,0] = 3. "},
                        Case{"", "10-van", "[10,1] = 5. "},
                        // order: Vạn 2..9, Văn 2..9, Chi chi, Sách 2..9
                        Case{"2-sach 10-van 9-van 2-vanj", "", "[2,0] = 3. [9,1] = 3. [10,1] = 3. [2,2] = 3. "},
                        Case{"4-sach 4-sach", "3-van", "[3,1] = 5. [4,2] = 2. "}}) {
    DsBai ds = boBai.danhSachBai;
    for (const Card& x : bai(c.bo)) ASSERT_TRUE(HamVeMang::xoaCard(ds, x));
    for (const Card& x : bai(c.them)) ds.push_back(x);
    EXPECT_EQ(HamVeMang::kiemTraBoBai(ds), c.text) << c.bo << " / " << c.them;
  }
}

// The first match goes and the order of the rest stays, so the copy after 7-van survives.
TEST(ChanBoBai, XoaCardRemovesOneCopyOnly) {
  DsBai ds = bai("5-vanj 7-van 5-vanj");
  EXPECT_TRUE(HamVeMang::xoaCard(ds, mot("5-vanj")));
  EXPECT_EQ(vietDsBai(ds), "7-van 5-vanj");
  EXPECT_FALSE(HamVeMang::xoaCard(ds, mot("5-sach")));
  EXPECT_EQ(ds.size(), 2u);
}

TEST(ChanBoBai, ShuffleKeepsTheDeckAndReplaysFromTheSeed) {
  BoBai a(42), b(42), c(43);
  a.traoBai();
  b.traoBai();
  c.traoBai();
  EXPECT_EQ(a.kiemTraBoBai(), "");
  EXPECT_EQ(vietDsBai(a.danhSachBai), vietDsBai(b.danhSachBai));
  EXPECT_NE(vietDsBai(a.danhSachBai), vietDsBai(c.danhSachBai));
  // The seed alone does not shuffle: a new BoBai(42) is still in its unshuffled order.
  EXPECT_NE(vietDsBai(a.danhSachBai), vietDsBai(BoBai(42).danhSachBai));
}

// With 99 of 100 cards gone, chia gives the last one; after that both calls come back empty and
// the count stays at 0.
TEST(ChanBoBai, DealingPastTheEndYieldsNoCard) {
  BoBai boBai;
  EXPECT_EQ(boBai.lBai(99).size(), 99u);
  EXPECT_TRUE(boBai.chia());
  EXPECT_FALSE(boBai.chia());
  EXPECT_TRUE(boBai.lBai(3).empty());
  EXPECT_EQ(boBai.soBaiConLai(), 0);
}

TEST(ChanBoBai, FixedHandsAndFixedStockCardsForTryingOutRules) {
  BoBai boBai(7);
  boBai.traoBai();
  DsBai tay = boBai.lBai(5, bai("10-van 10-van 3-sach"));
  ASSERT_EQ(tay.size(), 5u);
  // The fixed cards come first, in the order asked, and the other two places are filled from the
  // deck.
  EXPECT_EQ(vietDsBai(DsBai(tay.begin(), tay.begin() + 3)), "10-van 10-van 3-sach");
  EXPECT_EQ(boBai.viTriBai, 5);
  boBai.fixCardNoc(boBai.viTriBai, 30, mot("2-sach"));
  EXPECT_EQ(boBai.danhSachBai[30], mot("2-sach"));
  // Dealt cards stay in danhSachBai, only viTriBai moves on, so the full count still holds after
  // dealing. It also shows that fixing a card does not simply overwrite the one at place 30.
  EXPECT_EQ(boBai.kiemTraBoBai(), "");
}

// Counting starts at nguoiBocCai as one and goes round the four seats: seat 3 with a 4 gives (3 +
// 4 - 1) % 4 = 2. Chi chi counts as one despite its value 10, so it picks the starting seat
// itself.
TEST(ChanBoBai, DealerChoiceForEveryDealerCardValue) {
  struct Case { int nguoiBocCai; const char* card; int cai; };
  for (const Case& c : {Case{0, "2-vanj", 1}, Case{0, "3-van", 2}, Case{0, "4-sach", 3}, Case{0, "5-vanj", 0},
                        Case{0, "6-van", 1}, Case{0, "7-sach", 2}, Case{0, "8-vanj", 3}, Case{0, "9-van", 0},
                        Case{0, "10-van", 0}, Case{3, "2-sach", 0}, Case{3, "3-van", 1}, Case{3, "4-vanj", 2},
                        Case{3, "5-van", 3}, Case{3, "9-sach", 3}, Case{3, "10-van", 3}, Case{2, "10-van", 2},
                        Case{1, "7-vanj", 3}})
    EXPECT_EQ(chonCai(c.nguoiBocCai, mot(c.card)), c.cai) << c.nguoiBocCai << " " << c.card;
}

// 20 + 3 * 19 = 77 cards are dealt, leaving 23. The hands and the stock together must make up one
// complete deck.
TEST(ChanBoBai, DealGivesTwentyToTheDealerNineteenToOthersAndLeavesTheStock) {
  for (int nguoiBocCai = 0; nguoiBocCai < 4; ++nguoiBocCai) {
    for (int vt : {0, 7, 18}) {
      BoBai boBai(100 + vt);
      boBai.traoBai();
      VanChia van = chiaBai(boBai, nguoiBocCai, vt);
      EXPECT_EQ(van.cai, chonCai(nguoiBocCai, van.cardCai));
      DsBai tatCa;
      for (int cho = 0; cho < 4; ++cho) {
        EXPECT_EQ(van.lBaiTrenTay[cho].size(), cho == van.cai ? 20u : 19u);
        tatCa.insert(tatCa.end(), van.lBaiTrenTay[cho].begin(), van.lBaiTrenTay[cho].end());
      }
      EXPECT_EQ(boBai.soBaiConLai(), 23);
      DsBai noc = boBai.xemNoc();
      EXPECT_EQ(noc.size(), 23u);
      tatCa.insert(tatCa.end(), noc.begin(), noc.end());
      EXPECT_EQ(HamVeMang::kiemTraBoBai(tatCa), "");
      // the dealer card is among the dealer's 20
      EXPECT_GE(KiemTra::coChan(van.cardCai, van.lBaiTrenTay[van.cai]), 1);
    }
  }
}

TEST(ChanBoBai, DealerCardIsDrawnFromTheFirstNineteen) {
  BoBai boBai(5);
  boBai.traoBai();
  platform::Random chung(9);
  std::set<int> seen;
  for (int k = 0; k < 400; ++k) {
    // The copy has the same state as chung, so its draw foretells the index bocCai will use
    // without disturbing chung. The upper bound 19 is exclusive, hence 18 as the highest index
    // seen.
    platform::Random probe(chung);
    const int vt = probe.range(0, 19);
    auto c = boBai.bocCai(chung);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, boBai.danhSachBai[vt]);
    seen.insert(vt);
  }
  EXPECT_EQ(seen.size(), 19u);
  EXPECT_EQ(*seen.rbegin(), 18);
}

// The rank is one plus the computers whose score is at least the person's: 5 against 5, 4 and 6
// gives 1 + 2 = 3. A tie counts against the person, so all zeros means rank 4.
TEST(ChanBoBai, HumanRankCountsComputersAtOrAboveTheHuman) {
  EXPECT_EQ(tinhThuTu(0, {0, 0, 0}), 4);
  EXPECT_EQ(tinhThuTu(10, {3, 9, -2}), 1);
  EXPECT_EQ(tinhThuTu(5, {5, 4, 6}), 3);
}

}  // namespace
}  // namespace Chan
