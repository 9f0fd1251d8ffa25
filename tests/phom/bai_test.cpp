// Cards, the deck, the card matrix and the card-list helpers.
#include <gtest/gtest.h>

#include <set>

#include "ban_ve.h"
#include "phom/bo_bai.h"
#include "phom/ham_ve_mang.h"
#include "phom/sap_xep.h"

using namespace Phom;
using veBai::bai;
using veBai::chu;

// toString writes the rank as a letter where it has one and the suit without accents; tenAnh
// writes the rank as a number and the suit as one letter, so the jack of RO is "J-Ro" and "11r".
TEST(PhomBC, TextsAndFacePictureNames) {
  struct Case { BC card; const char* text; const char* face; };
  for (const Case& c : {Case{BC(AT, BICH), "A-Bich", "1b"}, Case{BC(MUOI, TEP), "10-Tep", "10t"},
                        Case{BC(J, RO), "J-Ro", "11r"}, Case{BC(Q, CO), "Q-Co", "12c"},
                        Case{BC(K, CO), "K-Co", "13c"}, Case{BC(BAY, RO), "7-Ro", "7r"}}) {
    EXPECT_EQ(c.card.toString(), c.text);
    EXPECT_EQ(c.card.tenAnh(), c.face);
  }
  // The separator follows each card, the last one included.
  EXPECT_EQ(inDanhSach(bai("1b 13c 5t")), "1Bích ,13Cơ ,5Tép ,");
  EXPECT_EQ(BC(K, BICH).diem(), 13);
}

TEST(PhomBC, EveryFaceNameReadsBackAndNothingElseIsACard) {
  BoBai bo;
  std::set<std::string> names;
  for (const BC& c : bo.danhSachBai) {
    std::optional<BC> back = BC::tuTenAnh(c.tenAnh());
    ASSERT_TRUE(back) << c.tenAnh();
    EXPECT_TRUE(back->GiongNhau(c));
    names.insert(c.tenAnh());
  }
  // A set drops duplicates, so 52 names mean that no two cards share a face picture.
  EXPECT_EQ(names.size(), 52u);
  // The reader is strict: ranks 0 and 14, a leading zero, a sign, a space, a capital suit letter
  // and extra characters are all refused, even where the number alone would be valid, as in "01b".
  for (const char* bad : {"", "b", "0b", "14b", "01b", "1x", "1bb", "+1b", "1B", "100b", " 1b", "-1b"})
    EXPECT_FALSE(BC::tuTenAnh(bad)) << bad;
}

TEST(PhomBC, SameCardByRankAndSuitAndCloneKeepsFlags) {
  BC a(BAY, RO);
  a.isCayAn = a.isCayGui = a.isNoc = true;
  BC b = a.Clone();
  EXPECT_TRUE(b.isCayAn && b.isCayGui && b.isNoc);
  EXPECT_TRUE(BC(BAY, RO).GiongNhau(a));  // flags do not make another card
  EXPECT_FALSE(BC(BAY, CO).GiongNhau(a));
  EXPECT_FALSE(BC(TAM, RO).GiongNhau(a));
}

// A new deck lies in order, rank first and then suit; traoBai shuffles it and makes all 52 cards
// available again. The constructor's number seeds the shuffle, so equal seeds give equal deals and
// a game can be replayed.
TEST(PhomBoBai, NewDeckOrderShuffleAndDealing) {
  BoBai bo(5);
  EXPECT_EQ(bo.danhSachBai.front().tenAnh(), "1b");
  EXPECT_EQ(bo.danhSachBai[1].tenAnh(), "1t");
  EXPECT_EQ(bo.danhSachBai.back().tenAnh(), "13c");
  bo.traoBai();
  EXPECT_EQ(bo.soBaiConLai(), 52);
  BoBai same(5), other(6);
  same.traoBai();
  other.traoBai();
  EXPECT_EQ(chu(bo.danhSachBai), chu(same.danhSachBai));
  EXPECT_NE(chu(bo.danhSachBai), chu(other.danhSachBai));
  std::set<std::string> seen;
  for (const BC& c : bo.danhSachBai) seen.insert(c.tenAnh());
  EXPECT_EQ(seen.size(), 52u);

  // Cards are dealt from the front of danhSachBai.
  EXPECT_EQ(chu(bo.lBai(10)), chu(DanhSach(bo.danhSachBai.begin(), bo.danhSachBai.begin() + 10)));
  EXPECT_EQ(bo.soBaiConLai(), 42);
  EXPECT_EQ(bo.lBai(50).size(), 42u);  // only what is left
  EXPECT_EQ(bo.soBaiConLai(), 0);
  EXPECT_FALSE(bo.chia());  // past the end: nothing, the caller logs BoBai::HET_BAI
  bo.traoBai();
  EXPECT_TRUE(bo.chia());
}

// Suits of one rank go b, t, r, c, so "5c 5b 5r 5t" becomes "5b 5t 5r 5c".
TEST(PhomSapXep, TuNhoDenToByRankThenSuit) {
  struct Case { const char* in; const char* out; };
  for (const Case& c : {Case{"13b 1c 1b", "1b 1c 13b"}, Case{"5c 5b 5r 5t", "5b 5t 5r 5c"},
                        Case{"10c 2b 13r 7t 1c 7b", "1c 2b 7b 7t 10c 13r"}, Case{"", ""}, Case{"9r", "9r"}}) {
    DanhSach list = bai(c.in);
    SapXep::SapXepTuNhoDenTo(list);
    EXPECT_EQ(chu(list), c.out) << c.in;
  }
}

TEST(PhomHamVeMang, RemovalByRankAndSuitAndInsertion) {
  DanhSach list = bai("5r 7b 5r 9c");
  BC khac(NAM, RO);
  khac.isCayAn = true;  // another object, another flag: still the same card
  EXPECT_TRUE(HamVeMang::xoaBC(list, khac));
  EXPECT_EQ(chu(list), "7b 5r 9c");  // only the first one
  EXPECT_FALSE(HamVeMang::xoaBC(list, BC(NAM, CO)));
  EXPECT_EQ(chu(list), "7b 5r 9c");

  HamVeMang::ThemBaiVaoList(list, bai("1b 2b"));
  EXPECT_EQ(chu(list), "7b 5r 9c 1b 2b");
  // The position is clamped to the list: 1 puts the king second, 99 puts the queen at the end and
  // -3 puts the jack in front.
  HamVeMang::ThemBaiVaoList(list, BC(K, CO), 1);
  HamVeMang::ThemBaiVaoList(list, BC(Q, CO), 99);
  HamVeMang::ThemBaiVaoList(list, BC(J, CO), -3);
  EXPECT_EQ(chu(list), "11c 7b 13c 5r 9c 1b 2b 12c");
}

// The matrix counts ranks from 0, so the king, rank 13, is column 12 of its suit's row. giaTri
// takes the rank itself, and takes it before the suit.
TEST(PhomHamVeMang, MatrixIsIndexedBySuitAndRank) {
  MangBai m = HamVeMang::taoMangChuaSoCayBai();
  HamVeMang::danhDau(m, BC(K, RO));
  EXPECT_EQ(m[RO][12], 1);
  // The clone must be independent: resetting m leaves the mark in copy.
  MangBai copy = HamVeMang::cloneMangChuaSoCayBai(m);
  HamVeMang::reSetMang(m);
  EXPECT_EQ(m[RO][12], 0);
  EXPECT_EQ(copy[RO][12], 1);
  EXPECT_EQ(HamVeMang::giaTri(copy, K, RO), 1);
  EXPECT_EQ(HamVeMang::giaTri(copy, 14, RO), 0);  // outside the matrix: never dead
}
