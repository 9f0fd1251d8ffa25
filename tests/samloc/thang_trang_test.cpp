// Instant wins on a dealt hand of 10, with their near misses, and the presets.
#include <gtest/gtest.h>

#include <set>

#include "bai_chu.h"
#include "samloc/bai_dep.h"
#include "samloc/thang_trang.h"
#include "samloc/xep_bo.h"

namespace {

using namespace SamLoc::Cards;
using namespace sam_test;

// One dealt hand with the verdict expected from each of the five instant-win tests; a row with no
// true flag must not win at all.
struct Ca {
  const char* hand;
  bool tuQuyHai, baSamCo, namDoi, sanhRong, dongMau;
};

// Each near miss is a winning hand with one card changed: Jc to Kc leaves four pairs, Qc to Kc
// stops the run at nine cards, 3 to J.
TEST(SamThangTrang, EachTestAndItsNearMiss) {
  const Ca cases[] = {
      {"2b,2c,2r,2t,3b,5c,7r,9t,Jb,Kc", true, false, false, false, false},
      {"2b,2c,2r,3b,3c,5c,7r,9t,Jb,Kc", false, false, false, false, false},
      {"3b,3c,3r,6b,6c,6r,9b,9c,9r,Kt", false, true, false, false, false},
      {"3b,3c,3r,6b,6c,6r,9b,9c,Jr,Kt", false, false, false, false, false},
      {"3b,3c,5b,5c,7b,7c,9b,9c,Jb,Jc", false, false, true, false, false},
      {"3b,3c,3r,3t,5b,5c,7b,7c,9b,9c", false, false, true, false, false},  // a four counts two
      {"3b,3c,5b,5c,7b,7c,9b,9c,2b,2c", false, false, true, false, false},  // two 2s count one
      {"3b,3c,5b,5c,7b,7c,9b,9c,Jb,Kc", false, false, false, false, false},
      {"3b,4c,5r,6t,7b,8c,9r,Tt,Jb,Qc", false, false, false, true, false},
      {"3b,4c,5r,6t,7b,8c,9r,Tt,Jb,Kc", false, false, false, false, false},
      {"3r,4c,5r,7r,8c,9r,Jr,Qc,Kr,Ac", false, false, false, false, true},
      {"3r,4c,5r,7r,8c,9r,Jr,Qc,Kr,Ab", false, false, false, false, false},  // nine red
  };
  for (const Ca& c : cases) {
    const DanhSachBC hand = S(c.hand);
    // Four of the tests read this grouping, while dongMau takes the ungrouped cards and
    // isThangTrang needs both.
    const BaiTay bt = XepBo::xepBai(hand);
    EXPECT_EQ(KiemTraThangTrang::tuQuyHai(bt), c.tuQuyHai) << c.hand;
    EXPECT_EQ(KiemTraThangTrang::baSamCo(bt), c.baSamCo) << c.hand;
    EXPECT_EQ(KiemTraThangTrang::namDoi(bt), c.namDoi) << c.hand;
    EXPECT_EQ(KiemTraThangTrang::sanhRong(bt), c.sanhRong) << c.hand;
    EXPECT_EQ(KiemTraThangTrang::dongMau(hand), c.dongMau) << c.hand;
    EXPECT_EQ(KiemTraThangTrang::isThangTrang(bt, hand),
              c.tuQuyHai || c.baSamCo || c.namDoi || c.sanhRong || c.dongMau)
        << c.hand;
  }
}

TEST(SamBaiDep, ThirtyHandsOfTenDistinctCards) {
  const auto& ds = BaiDep::danhSach();
  ASSERT_EQ(ds.size(), 30u);
  for (const std::string& text : ds) {
    const auto chat = docDanhSachBai(text);  // strict: every item is a card
    ASSERT_TRUE(chat.has_value()) << text;
    EXPECT_EQ(chat->size(), 10u) << text;
    EXPECT_FALSE(timBaiTrung(*chat).has_value()) << text;
    // The lenient reader must agree with the strict one here, so no preset relies on its replacing
    // or dropping of bad items.
    EXPECT_EQ(T(BaiDep::taoMangBai(text)), T(*chat));
  }
  // This repeated hand is why the draw test below expects 28 distinct hands and not 29.
  EXPECT_EQ(ds[1], ds[16]);
}

TEST(SamBaiDep, TheLastEntryIsNeverDrawn) {
  platform::Random r(5);
  std::set<std::string> thay;
  // Hands are collected as text, so equal ones merge; 3000 draws give about a hundred per entry if
  // spread evenly, and the fixed seed makes the run repeatable.
  for (int i = 0; i < 3000; ++i) thay.insert(T(BaiDep::layBaiDep(r)));
  EXPECT_EQ(thay.count(BaiDep::danhSach().back()), 0u);
  EXPECT_EQ(thay.size(), 28u);  // 29 entries drawn, two of them the same hand
  EXPECT_TRUE(BaiDep::taoMangBai("").empty());
  // Spaces are trimmed, the unreadable Xz turns into 3b and the two empty items vanish, leaving
  // two cards.
  EXPECT_EQ(T(BaiDep::taoMangBai(" 4c , Xz,,")), "4c,3b");
}

}  // namespace
