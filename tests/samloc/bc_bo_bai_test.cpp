// Sâm cards: rank-only order, the shared card text, the one-pass shuffle, hands
// of 10 with wanted cards, removal and the 13 x 4 count array.
#include <gtest/gtest.h>

#include <set>

#include "bai_chu.h"
#include "cards/tien.h"
#include "samloc/bai_dep.h"
#include "samloc/bo_bai.h"
#include "samloc/ham_ve_mang.h"

namespace {

using namespace SamLoc::Cards;
using namespace sam_test;

// Two cards of one rank must fail ToHon in both directions, so 5c and 5b are tried both ways. 4b
// beats 3c even though spades sort before hearts.
TEST(SamBC, OnlyTheRankDecides) {
  struct Ca { const char* a; const char* b; bool toHon; };
  const Ca cases[] = {
      {"5c", "5b", false}, {"5b", "5c", false}, {"2b", "Ac", true}, {"Ac", "2b", false},
      {"2c", "2b", false}, {"4b", "3c", true},  {"3c", "4b", false},
  };
  for (const Ca& c : cases) EXPECT_EQ(C(c.a).ToHon(C(c.b)), c.toHon) << c.a << " vs " << c.b;
}

TEST(SamBC, CardTextAndDisplayTexts) {
  EXPECT_EQ(BC("Tc").so, BC::MUOI);
  EXPECT_EQ(BC("Tc").chat, BC::CO);
  EXPECT_EQ(BC("Xz").so, BC::BA);    // lenient: unknown letters give the 3 of spades
  EXPECT_EQ(BC("Xz").chat, BC::BICH);
  EXPECT_FALSE(docTheBai("Xz").has_value());  // strict
  EXPECT_FALSE(docDanhSachBai("3b,Xz").has_value());
  EXPECT_EQ(BC(BC::J, BC::BICH).toStringNumber(), "j-Bich");
  EXPECT_EQ(BC(BC::MUOI, BC::CO).toStringNumber(), "10-Co");
  EXPECT_EQ(HamVeMang::Chat(BC::TEP), "Tép");
  EXPECT_EQ(HamVeMang::Chat(4), "");
  // Ranks run from 1 for a 3 to 13 for a 2 and suits from 0 to 3, so the loops write all 52 cards
  // as text and read them back strictly.
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat <= 3; ++chat) {
      const BC c(so, chat);
      EXPECT_EQ(docTheBai(vietTheBai(c)), c);
    }
}

// Unlike ToHon, the sort has to break ties by suit: Kr,Kb comes out as Kb,Kr.
TEST(SamBC, SortIsByRankThenSuit) {
  DanhSachBC ds = B("2b,3c,3b,Kr,Kb");
  SapXep::SapXepTuNhoDenTo(ds);
  EXPECT_EQ(T(ds), "3b,3c,Kb,Kr,2b");
}

TEST(SamBoBai, NewDeckAndOnePassShuffle) {
  BoBai bo(7);
  EXPECT_EQ(vietTheBai(bo.danhSachBai.front()), "3b");
  EXPECT_EQ(vietTheBai(bo.danhSachBai.back()), "2c");
  // The Sâm shuffle is one pass of swaps with the deck's own generator.
  DanhSachBC mongDoi = bo.danhSachBai;
  // The replay needs the deck's seed and a copy taken before traoBai, with one draw for each
  // position. An extra draw or another range would give a different order.
  platform::Random r(7);
  for (int i = 0; i < 52; ++i) std::swap(mongDoi[i], mongDoi[r.range(0, 52)]);
  bo.traoBai();
  EXPECT_EQ(T(bo.danhSachBai), T(mongDoi));
  EXPECT_EQ(bo.viTriBai, 0);
}

TEST(SamBoBai, FourHandsOfTenLeaveTwelve) {
  BoBai bo(11);
  bo.traoBai();
  std::set<int> thay;
  for (int ghe = 0; ghe < 4; ++ghe) {
    const DanhSachBC tay = bo.lBai(BoBai::SO_BAI_TREN_TAY);
    ASSERT_EQ(tay.size(), 10u);
    // insert reports false for a key already in the set, so a card dealt twice, even to different
    // seats, fails here.
    for (const BC& c : tay) EXPECT_TRUE(thay.insert(khoaSapXep(c)).second) << vietTheBai(c);
  }
  EXPECT_EQ(bo.soBaiConLai(), 12);
  EXPECT_EQ(bo.xemNoc().size(), 12u);
}

TEST(SamBoBai, WantedCardsComeFirst) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    BoBai bo(seed);
    bo.traoBai();
    const DanhSachBC muon = BaiDep::taoMangBai(BaiDep::danhSach()[9]);
    const DanhSachBC tay = bo.lBai(10, muon);
    EXPECT_EQ(T(tay), T(muon));
    const DanhSachBC tay2 = bo.lBai(10, B("Ac"));  // already dealt: the next card instead
    EXPECT_NE(vietTheBai(tay2[0]), "Ac");
    // The second hand still has ten cards, since the unavailable Ac is replaced: 52 - 20 = 32.
    EXPECT_EQ(bo.soBaiConLai(), 32);
  }
}

TEST(SamBoBai, AnEmptyDeckDealsNothing) {
  BoBai bo(3);
  bo.traoBai();
  // Static, so that the lambda can count without a capture.
  static int soDong = 0;
  BoBai::ghiLog = [](const char*) { ++soDong; };
  // Asking for more than the deck holds gives the 52 there are. After that chia returns a card of
  // rank 0, outside the valid 1 to 13.
  EXPECT_EQ(bo.lBai(60).size(), 52u);
  EXPECT_EQ(bo.chia().so, 0);
  EXPECT_EQ(soDong, 2);
  // ghiLog is shared by all decks, so the counting function must not stay installed for later
  // tests.
  BoBai::ghiLog = [](const char* line) { std::fprintf(stderr, "%s\n", line); };
}

TEST(SamHamVeMang, RemovalByRankAndSuit) {
  DanhSachBC ds = B("3b,4c,4t,9r");
  EXPECT_FALSE(HamVeMang::xoaBC(ds, C("5b")));
  EXPECT_EQ(T(ds), "3b,4c,4t,9r");
  EXPECT_TRUE(HamVeMang::xoaBC(ds, C("4t")));
  EXPECT_EQ(T(ds), "3b,4c,9r");
  // The list form skips a card that is not held, here Kb, and still removes the others.
  HamVeMang::xoaBC(ds, B("9r,Kb,3b"));
  EXPECT_EQ(T(ds), "4c");
}

TEST(SamHamVeMang, CountArrayIsSuitByRank) {
  MangBai m = HamVeMang::taoMangChuaSoCayBai();
  ASSERT_EQ(m.size(), 4u) << "a row for each suit";
  ASSERT_EQ(m[0].size(), 13u) << "a column for each rank";
  HamVeMang::danhDau(m, B("3c,2b"));
  EXPECT_EQ(m[3][0], 1);   // the 3 of hearts
  EXPECT_EQ(m[0][12], 1);  // the 2 of spades
  int tong = 0;
  for (const auto& hang : m)
    for (int x : hang) tong += x;
  EXPECT_EQ(tong, 2);
  // The copy must own its rows: clearing the original leaves its mark standing.
  const MangBai ban = HamVeMang::cloneMangChuaSoCayBai(m);
  HamVeMang::reSetMang(m);
  EXPECT_EQ(ban[3][0], 1);
  EXPECT_EQ(m[3][0], 0);
}

TEST(SharedPayment, PayerClampedAtZeroReceiverGetsAll) {
  EXPECT_EQ(cards::sauKhiTra(150, 600), 0);
  EXPECT_EQ(cards::sauKhiTra(1000, 600), 400);
  EXPECT_EQ(cards::sauKhiNhan(150, 600), 750);
  // The sum stops at the largest 64-bit value, because a signed overflow would be undefined.
  EXPECT_EQ(cards::sauKhiNhan(INT64_MAX - 1, 600), INT64_MAX);
}

}  // namespace
