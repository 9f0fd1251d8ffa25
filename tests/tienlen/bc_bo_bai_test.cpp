/*
 * Checks the card type, the card text, list and count-grid edits, and the seeded deck that deals
 * the hands. Cards go in and out as two-character text through the helpers, so a failed check
 * prints readable hands. The deck checks rely on one order of calls: build from a seed, shuffle,
 * then deal, each deal taking cards the earlier ones left.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/tienlen/bai_chu.h"
#include "tienlen/bo_bai.h"
#include "tienlen/ham_ve_mang.h"

using namespace tlmn;
using namespace tlmn_test;

TEST(BC, OrderParseAndTexts) {
  // Rank decides first, with 2 the highest, then suit: 2c beats 2b, while an ace loses to any 2.
  // The comparison is strict, so a card does not beat itself.
  EXPECT_TRUE(C("2c").ToHon(C("2b")));
  EXPECT_FALSE(C("Ac").ToHon(C("2b")));
  EXPECT_FALSE(C("5b").ToHon(C("5b")));
  EXPECT_EQ(T(S("2b,3c,3b")), "3b,3c,2b");
  const BC tc("Tc");
  EXPECT_EQ(tc.so, BC::MUOI);
  EXPECT_EQ(tc.chat, BC::CO);
  const BC xz("Xz");  // the lenient reading
  EXPECT_EQ(xz.so, BC::BA);
  EXPECT_EQ(xz.chat, BC::BICH);
  EXPECT_EQ(BC(BC::J, BC::BICH).toStringNumber(), "j-Bich");
  EXPECT_EQ(BC(BC::MUOI, BC::CO).toStringNumber(), "10-Co");
  // Rank 14 and suit 4 lie just past the valid ranges 1..13 and 0..3, and give an empty text
  // instead of a wrong name.
  EXPECT_EQ(BC(14, 0).SoToString(), "");
  EXPECT_EQ(BC(1, 4).ChatToString(), "");
  EXPECT_EQ(HamVeMang::Chat(BC::CO), "Cơ");
  EXPECT_EQ(HamVeMang::Chat(4), "");
  EXPECT_EQ(BC(BC::HAI, BC::RO), C("2r"));
  EXPECT_NE(BC(BC::HAI, BC::RO), C("2c"));
}

TEST(BC, NotationRoundTripAndStrictParsing) {
  for (const BC& c : taoBoBaiMoi()) {
    const std::string text = vietTheBai(c);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(docTheBai(text), c) << text;
    EXPECT_EQ(BC(text), c) << text;
  }
  EXPECT_EQ(T(B(" Tc, 2b ,3r")), "Tc,2b,3r");
  // Strict parsing wants exactly an upper-case rank and a lower-case suit. Blanks may surround an
  // item of a list, as above, but "3 b" has one inside the card.
  for (const char* bad : {"", "X", "3", "3x", "Xb", "Tcc", "10c", "tc", "TC", "3 b"})
    EXPECT_FALSE(docTheBai(bad)) << bad;
  EXPECT_FALSE(docDanhSachBai("3b,Xz"));
  EXPECT_EQ(vietTheBai(BC{}), "??");
  EXPECT_EQ(timBaiTrung(B("3b,4c,3b")), C("3b"));
  EXPECT_FALSE(timBaiTrung(B("3b,4c")));
}

TEST(HamVeMang, RemovalByRankAndSuit) {
  DanhSachBC ds = B("3b,4c,5r,4c");
  EXPECT_FALSE(HamVeMang::xoaBC(ds, C("9b")));
  EXPECT_EQ(T(ds), "3b,4c,5r,4c");
  // One call takes out one card: of the two 4c, the first goes and the second stays.
  EXPECT_TRUE(HamVeMang::xoaBC(ds, BC(BC::BON, BC::CO)));
  EXPECT_EQ(T(ds), "3b,5r,4c");
  HamVeMang::xoaBC(ds, B("5r,9b,3b"));
  EXPECT_EQ(T(ds), "4c");
  HamVeMang::ThemBaiVaoList(ds, B("2c,2b"));
  EXPECT_EQ(T(ds), "4c,2c,2b");
  MangBai m = HamVeMang::taoMangChuaSoCayBai();
  HamVeMang::danhDau(m, B("2c,3b"));
  // The grid is indexed by rank less one, then suit: 2c has rank 13 and suit 3, so it lands in
  // [12][3].
  EXPECT_EQ(m[12][3], 1);
  EXPECT_EQ(m[0][0], 1);
  const MangBai m2 = HamVeMang::cloneMangChuaSoCayBai(m);
  HamVeMang::reSetMang(m);
  EXPECT_EQ(m, MangBai{});
  EXPECT_EQ(m2[12][3], 1);
}

TEST(BoBai, NewDeckShuffleAndReplay) {
  BoBai bo(42);
  EXPECT_EQ(vietTheBai(bo.danhSachBai.front()), "3b");
  EXPECT_EQ(vietTheBai(bo.danhSachBai.back()), "2c");
  bo.traoBai();
  std::set<std::string> all;
  for (const BC& c : bo.danhSachBai) all.insert(vietTheBai(c));
  EXPECT_EQ(all.size(), 52u);
  EXPECT_NE(T(bo.danhSachBai), T(taoBoBaiMoi()));
  BoBai lai(42);
  lai.traoBai();
  EXPECT_EQ(T(lai.danhSachBai), T(bo.danhSachBai));  // the same seed deals the same game
}

TEST(BoBai, DealingWithWantedCards) {
  struct Ca { const char* wanted; };
  for (const Ca& c : {Ca{"4c,4t,4b"}, Ca{"2b,2t,2r,2c,3b"}, Ca{"Jc,Jt,Jb,Jr"}, Ca{""}}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      BoBai bo(seed);
      bo.traoBai();
      const DanhSachBC wanted = B(c.wanted);
      const DanhSachBC first = bo.lBai(13, wanted);
      ASSERT_EQ(first.size(), 13u);
      // Wanted cards come first, in the order asked, and the deck fills the rest of the hand.
      EXPECT_EQ(T(DanhSachBC(first.begin(), first.begin() + wanted.size())), c.wanted);
      std::set<std::string> all;
      for (const BC& x : first) all.insert(vietTheBai(x));
      for (int h = 0; h < 3; ++h)
        for (const BC& x : bo.lBai(13)) all.insert(vietTheBai(x));
      // 13 cards plus three hands of 13 make 52, so 52 different texts mean no card was dealt
      // twice.
      EXPECT_EQ(all.size(), 52u) << c.wanted;
      EXPECT_EQ(bo.soBaiConLai(), 0);
      EXPECT_TRUE(bo.xemNoc().empty());
    }
  }
}

TEST(BoBai, WantedCardAlreadyDealtAndDeckUsedUp) {
  // Static, so that the lambda below can reach it without a capture.
  static std::string loi;
  // The log hook is shared by all decks, so it is kept here and put back at the end for the tests
  // that follow.
  const auto cu = BoBai::ghiLog;
  BoBai::ghiLog = [](const char* line) { loi = line; };
  BoBai bo(9);
  bo.traoBai();
  const DanhSachBC h1 = bo.lBai(13);
  const DanhSachBC h2 = bo.lBai(2, {h1[0]});  // already dealt: the next card instead
  ASSERT_EQ(h2.size(), 2u);
  EXPECT_NE(h2[0], h1[0]);
  EXPECT_EQ(h2[0], bo.danhSachBai[13]);
  // 52 less 13 less 2 leaves 37.
  EXPECT_EQ(bo.xemNoc().size(), 37u);
  EXPECT_EQ(bo.lBai(40).size(), 37u);  // stops where the deck ends
  EXPECT_EQ(loi, "BoBai.chia Het bai roi");
  // Emptied so that the next check sees a line logged by chia itself, not the one left from lBai.
  loi.clear();
  EXPECT_EQ(bo.chia(), BC{});
  EXPECT_EQ(loi, "BoBai.chia Het bai roi");
  BoBai::ghiLog = cu;
}
