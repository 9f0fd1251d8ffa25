/*
 * Checks how a thirteen-card hand is judged an instant win, and how preset hands are read and
 * dealt. Card text is parsed into a hand, XepBo groups it, and the KT predicates run on that
 * grouping, except the colour check, which reads the raw hand. One test builds a grouping by hand
 * to reach pair counts directly. The preset tests go from the list's text to cards and back, then
 * draw with a seeded generator.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/tienlen/bai_chu.h"
#include "tienlen/bai_dep.h"
#include "tienlen/thang_trang.h"
#include "tienlen/xep_bo.h"

using namespace tlmn;
using namespace tlmn_test;
using KT = KiemTraThangTrang;

TEST(KiemTraThangTrang, EachInstantWinAndItsNearMisses) {
  struct Ca {
    const char* hand;
    bool tuQuyHai, namDoiThong, sauDoi, sanhRong, dongMau;
  };
  // Flags follow the field order of Ca, so a new field shifts each row. The colour rows fix the
  // threshold: twelve r or c cards plus 4b win, eleven plus 4b and At do not, and neither does the
  // last hand, made up of b and t cards alone.
  const Ca bang[] = {
      {"2b,2t,2r,2c,3b,5t,7r,9c,Jb,Kt,Ar,4c,6b", true, false, false, false, false},
      {"2b,2t,2r,3b,5t,7r,9c,Jb,Kt,Ar,4c,6b,8t", false, false, false, false, false},
      {"3b,3t,4b,4t,5b,5t,6b,6t,7b,7t,9c,Jr,Kb", false, true, false, false, false},
      // four consecutive pairs alone are no instant win
      {"3b,3t,4b,4t,5b,5t,6b,6t,8c,Tr,Qb,Ac,2b", false, false, false, false, false},
      {"3b,3t,5b,5t,7b,7t,9b,9t,Jb,Jt,Kb,Kt,Ac", false, false, true, false, false},
      // the triple counts as a pair
      {"3b,3t,3r,5b,5t,7b,7t,9b,9t,Jb,Jt,Kb,Kt", false, false, true, false, false},
      // a pair of 2s counts as a pair
      {"3b,3t,5b,5t,7b,7t,9b,9t,Jb,Jt,2b,2t,Ac", false, false, true, false, false},
      // five pairs and a straight Q-K-A
      {"3b,3t,5b,5t,7b,7t,9b,9t,Jb,Jt,Qt,Kb,Ac", false, false, false, false, false},
      {"3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Ac,2b", false, false, false, true, false},
      // a second 5 is paired first and breaks the dragon
      {"3b,4t,5r,5c,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Ac", false, false, false, false, false},
      {"3r,3c,5r,5c,7r,8c,9r,Jc,Jr,Kc,Kr,Ac,4b", false, false, false, false, true},
      {"3r,3c,5r,5c,7r,8c,9r,Jc,Jr,Kc,Kr,4b,At", false, false, false, false, false},
      {"3b,3t,4b,5t,6b,7t,8b,9t,9b,Jt,Qb,Kt,Kb", false, false, false, false, false},
  };
  for (const Ca& c : bang) {
    const DanhSachBC hand = S(c.hand);
    const BaiTay bt = XepBo::xepBai(hand);
    EXPECT_EQ(KT::tuQuyHai(bt), c.tuQuyHai) << c.hand;
    EXPECT_EQ(KT::namDoiThong(bt), c.namDoiThong) << c.hand;
    EXPECT_EQ(KT::sauDoi(bt), c.sauDoi) << c.hand;
    EXPECT_EQ(KT::sanhRong(bt), c.sanhRong) << c.hand;
    EXPECT_EQ(KT::dongMau(hand), c.dongMau) << c.hand;
    // The combined verdict must equal the OR of the five flags, so a new kind of instant win needs
    // its own column here.
    EXPECT_EQ(KT::isThangTrang(bt, hand),
              c.tuQuyHai || c.namDoiThong || c.sauDoi || c.sanhRong || c.dongMau) << c.hand;
  }
}

TEST(KiemTraThangTrang, SinglesInsideTheOnlyStraightCountAsPairs) {
  BaiTay bt;
  for (const char* doi : {"3b,3t", "Jb,Jt", "Qb,Qt", "Kb,Kt", "Ab,At"}) bt.themDoi(B(doi));
  bt.themSanhDay(B("5b,6b,7b,8b"));
  // 9c lies outside the 5 to 8 straight, so the count stays at the five real pairs; 6t matches the
  // straight's 6b and makes the sixth.
  bt.themQuanQue(C("9c"));
  EXPECT_EQ(KT::soDoi(bt), 5);
  bt.themQuanQue(C("6t"));
  EXPECT_EQ(KT::soDoi(bt), 6);
  EXPECT_TRUE(KT::sauDoi(bt));
  bt.themSanhDay(B("9b,Tb,Jr"));  // with two straights the singles no longer count
  EXPECT_EQ(KT::soDoi(bt), 5);
}

TEST(BaiDep, PresetsAreValidAndTheLastIsNeverDealt) {
  const auto& ds = BaiDep::danhSach();
  ASSERT_EQ(ds.size(), 38u);
  EXPECT_EQ(ds.front(), "4c,4t,4b,Jr,Jb,Jt,Ab");
  EXPECT_EQ(ds.back(), "Jc,Jt,Jb,Jr");
  for (const std::string& s : ds) {
    const auto cards = docDanhSachBai(s);
    // Stops the test on a preset that does not parse, before the result is dereferenced below.
    ASSERT_TRUE(cards) << s;
    EXPECT_FALSE(timBaiTrung(*cards)) << s;
    EXPECT_EQ(T(BaiDep::taoMangBai(s)), s);
  }
  platform::Random random(7);
  std::set<std::string> seen;
  for (int i = 0; i < 4000; ++i) seen.insert(T(BaiDep::layBaiDep(random)));
  // 38 presets less the last leaves 37 distinct hands; the fixed seed keeps the 4000 draws
  // repeatable.
  EXPECT_EQ(seen.size(), 37u);
  EXPECT_EQ(seen.count("Jc,Jt,Jb,Jr"), 0u);
}

TEST(BaiDep, TaoMangBaiReadsCardText) {
  struct Ca { const char* text; const char* cards; };
  const Ca bang[] = {
      {"4c,4t,4b,Jr", "4c,4t,4b,Jr"},
      {" 4c , 4t ,Jr ", "4c,4t,Jr"},
      {"", ""},
      {"4c,,4t,", "4c,4t"},  // empty items are no cards
      {"Xz", "3b"},          // the lenient reading of a bad item
  };
  for (const Ca& c : bang) EXPECT_EQ(T(BaiDep::taoMangBai(c.text)), c.cards) << c.text;
}
