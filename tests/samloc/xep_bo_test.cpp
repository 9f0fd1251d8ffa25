// Grouping a Sâm hand: fours (2s included), pairs and triples, straights that
// never hold a 2, then the 2s and the singles.
#include <gtest/gtest.h>

#include "bai_chu.h"
#include "samloc/xep_bo.h"

namespace {

using namespace SamLoc::Cards;
using namespace sam_test;

std::string nhom(const CaBoBai& ca) {
  std::string s;
  for (const auto& bo : ca.boBai) s += "[" + T(bo) + "]";
  return s;
}

struct Ca {
  const char* hand;
  const char* tuQuy;
  const char* sanhDay;
  const char* boBa;
  const char* boDoi;
  const char* quanLe;
  const char* quanHai;
};

TEST(SamXepBo, GreedyOrder) {
  const Ca cases[] = {
      // Four 2s are a four of a kind and are listed among the twos as well.
      {"2b,2c,2r,2t,3b,5c,7r,9t,Jb,Kc", "[2b,2t,2r,2c]", "", "", "", "3b,5c,7r,9t,Jb,Kc", "2b,2t,2r,2c"},
      // No straight through the 2: A, 3, 4 stay singles.
      {"3r,4t,Ab,2c,7b,9c,Jr", "", "", "", "", "3r,4t,7b,9c,Jr,Ab", "2c"},
      {"Qb,Kc,Ab,2b,2r", "", "[Qb,Kc,Ab]", "", "", "", "2b,2r"},
      // Pairs before straights.
      {"3b,4b,4r,5b,6r", "", "", "", "[4b,4r]", "3b,5b,6r", ""},
      {"5b,5c,5r,5t,6b,7b", "[5b,5t,5r,5c]", "", "", "", "6b,7b", ""},
      {"3b,4c,5r,6t,7b,8c,9r,Tt,Jb,Qc", "", "[3b,4c,5r,6t,7b,8c,9r,Tt,Jb,Qc]", "", "", "", ""},
      {"3b,3c,3r,6b,6c,6r,9b,9c,9r,Kt", "", "", "[3b,3r,3c][6b,6r,6c][9b,9r,9c]", "", "Kt", ""},
      {"3b,4c,5r,7b,7c,9b,Tb,Jc,2r,2t", "", "[3b,4c,5r][9b,Tb,Jc]", "", "[7b,7c]", "", "2t,2r"},
  };
  for (const Ca& c : cases) {
    const BaiTay bt = XepBo::xepBai(B(c.hand));
    auto bo = [](const char* s) { return std::string(s); };
    EXPECT_EQ(nhom(bt.tuQuy), bo(c.tuQuy)) << c.hand;
    EXPECT_EQ(nhom(bt.sanhDay), bo(c.sanhDay)) << c.hand;
    EXPECT_EQ(nhom(bt.boBa), bo(c.boBa)) << c.hand;
    EXPECT_EQ(nhom(bt.boDoi), bo(c.boDoi)) << c.hand;
    EXPECT_EQ(T(bt.quanLe), bo(c.quanLe)) << c.hand;
    EXPECT_EQ(T(bt.quanHai), bo(c.quanHai)) << c.hand;
    EXPECT_EQ(bt.doiThong.soBo(), 0) << c.hand;
  }
}

TEST(SamXepBo, SearchesMarkWhatTheyTake) {
  const DanhSachBC ds = S("2b,2c,2r,2t,9b");
  DauNhom dau(ds.size());
  const DanhSachBC bon = TimTuQuy::tim(ds, dau);
  EXPECT_EQ(T(bon), "2b,2t,2r,2c");
  EXPECT_TRUE(dau.tuDo(0));  // the 9 comes first in the sorted hand
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(dau[i], DauNhom::TRONG_BO | DauNhom::TU_QUY);
  EXPECT_TRUE(TimTuQuy::tim(ds, dau).empty());
}

}  // namespace
