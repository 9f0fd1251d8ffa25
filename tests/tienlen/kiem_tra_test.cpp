#include <gtest/gtest.h>

#include "tests/tienlen/bai_chu.h"
#include "tienlen/kiem_tra.h"

using namespace tlmn;
using namespace tlmn_test;
using TT = TrangThaiDanh;

namespace {

struct Ca {
  const char* danh;  // cards played
  const char* cu;    // cards on the table ("" = leading)
  int trat, bo;      // expected verdict and shape
};

void kiemBang(std::initializer_list<Ca> bang) {
  for (const Ca& c : bang) {
    const TrangThaiDanh tt = KiemTra::Danh(S(c.danh), S(c.cu));
    EXPECT_EQ(tt.iKieuTrat, c.trat) << "[" << c.danh << "] on [" << c.cu << "]";
    EXPECT_EQ(tt.iKieuBo, c.bo) << "[" << c.danh << "] on [" << c.cu << "]";
  }
}

const char* const DT3_345 = "3b,3t,4b,4t,5b,5t";
const char* const DT4_3456 = "3b,3t,4b,4t,5b,5t,6b,6t";

}  // namespace

TEST(KiemTraDanh, LeadsOfEveryShape) {
  kiemBang({
      {"", "", TT::KHONG_HOP_LE, TT::CAY_QUE},
      {"5c", "", TT::HOP_LE, TT::CAY_QUE},
      {"2c", "", TT::HOP_LE, TT::CAY_QUE},
      {"7b,7c", "", TT::HOP_LE, TT::BO_DOI},
      {"2b,2c", "", TT::HOP_LE, TT::BO_DOI},
      {"7b,7c,7r", "", TT::HOP_LE, TT::BO_BA},
      {"7b,7t,7r,7c", "", TT::HOP_LE, TT::TU_QUY},
      {"3r,4b,5c", "", TT::HOP_LE, TT::DAY_SANH},
      {"Qb,Kc,At", "", TT::HOP_LE, TT::DAY_SANH},
      {"3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Ac", "", TT::HOP_LE, TT::DAY_SANH},
      {DT3_345, "", TT::HOP_LE, TT::DOI_THONG_3},
      {"3b,3c,4t,4r,5b,5c", "", TT::HOP_LE, TT::DOI_THONG_3},
      {DT4_3456, "", TT::HOP_LE, TT::DOI_THONG_4},
      // Five consecutive pairs lead as their own shape; six have none.
      {"3b,3t,4b,4t,5b,5t,6b,6t,7b,7t", "", TT::HOP_LE, TT::DOI_THONG_5},
      {"3b,3t,4b,4t,5b,5t,6b,6t,7b,7t,8b,8t", "", TT::KHONG_HOP_LE, TT::CAY_QUE},
      // Not a shape.
      {"3b,4b", "", 0, 0},
      {"3b,3c,4b", "", 0, 0},
      {"Kb,Ab,2b", "", 0, 0},   // a 2 never tops a straight
      {"Ab,2b,3b", "", 0, 0},   // ranks do not wrap
      {"3b,4b,4c,5b", "", 0, 0},
      {"3b,3t,5b,5t,7b,7t", "", 0, 0},
      {"Kb,Kt,Ab,At,2b,2t", "", 0, 0},  // no pair of 2s in a run
      {"3b,3t,4b,4t,5b", "", 0, 0},
      {"3b,3t,3r,4b,4t,4r", "", 0, 0},
      {"3b,3t,4b,4t", "", 0, 0},  // two pairs are no run
  });
}

TEST(KiemTraDanh, WhatBeatsWhatSinglesAndPairs) {
  kiemBang({
      // single (not a 2): a higher single
      {"9c", "9r", TT::HOP_LE, TT::CAY_QUE},
      {"Tb", "9c", TT::HOP_LE, TT::CAY_QUE},
      {"9r", "9c", 0, 0},
      {"3b", "9c", 0, 0},
      {"Tb,Tt", "9c", 0, 0},
      {"5b,5t,5r,5c", "9c", 0, 0},  // bombs chop only 2s
      {DT3_345, "Ac", 0, 0},
      // single 2: a higher 2, or a bomb that chops it
      {"2c", "2b", TT::HOP_LE, TT::CAY_QUE},
      {"2b", "2c", 0, 0},
      {"Ac", "2b", 0, 0},
      {"5b,5t,5r,5c", "2c", TT::TRAT_HAI_DO, TT::TU_QUY},
      {"5b,5t,5r,5c", "2t", TT::TRAT_HAI_DEN, TT::TU_QUY},
      {"4b,4t,5b,5t,6b,6t", "2t", TT::TRAT_HAI_DEN, TT::DOI_THONG_3},
      {"4b,4t,5b,5t,6b,6t", "2r", TT::TRAT_HAI_DO, TT::DOI_THONG_3},
      {DT4_3456, "2b", TT::TRAT_HAI_DEN, TT::DOI_THONG_4},
      {DT4_3456, "2c", TT::TRAT_HAI_DO, TT::DOI_THONG_4},
      {"3b,3t,4b,4t,5b,5t,6b,6t,7b,7t", "2c", 0, 0},
      // pair (not 2s): a higher pair, compared on the higher card
      {"7t,7c", "7b,7r", TT::HOP_LE, TT::BO_DOI},
      {"7b,7c", "7t,7r", TT::HOP_LE, TT::BO_DOI},
      {"7b,7r", "7t,7c", 0, 0},
      {"8b,8t", "7r,7c", TT::HOP_LE, TT::BO_DOI},
      {"6r,6c", "7b,7t", 0, 0},
      {"9b,9t,9r,9c", "7b,7t", 0, 0},
      {DT4_3456, "Ab,Ac", 0, 0},
      {"8b", "7b,7t", 0, 0},
      // pair of 2s: a higher pair of 2s, four of a kind, four consecutive pairs
      {"2r,2c", "2b,2t", TT::HOP_LE, TT::BO_DOI},
      {"2t,2r", "2b,2c", 0, 0},
      {"5b,5t,5r,5c", "2b,2c", TT::TRAT_HAI_DEN, TT::TU_QUY},  // colour of the lower card
      {"5b,5t,5r,5c", "2r,2c", TT::TRAT_HAI_DO, TT::TU_QUY},
      {DT4_3456, "2b,2r", TT::TRAT_HAI_DEN, TT::DOI_THONG_4},
      {DT4_3456, "2r,2c", TT::TRAT_HAI_DO, TT::DOI_THONG_4},
      {"4b,4t,5b,5t,6b,6t", "2b,2c", 0, 0},  // three pairs are not enough
  });
}

TEST(KiemTraDanh, WhatBeatsWhatTriplesStraightsAndBombs) {
  kiemBang({
      // triple: a higher triple only
      {"8b,8t,8r", "7b,7t,7r", TT::HOP_LE, TT::BO_BA},
      {"6b,6t,6r", "7b,7t,7r", 0, 0},
      {"8b,9b,Tb", "7b,7t,7r", 0, 0},
      {"9b,9t,9r,9c", "7b,7t,7r", 0, 0},
      {"7c,8b,9b", "7b,7t,7r", 0, 0},
      // straight of k: a straight of k with a higher top card
      {"9b,Tb,Jb", "8c,9c,Tc", TT::HOP_LE, TT::DAY_SANH},
      {"8b,9b,Tc", "8t,9t,Tb", TT::HOP_LE, TT::DAY_SANH},
      {"8c,9c,Tb", "8b,9b,Tc", 0, 0},
      {"9b,Tb,Jb,Qb", "8c,9c,Tc,Jc,Qc", 0, 0},
      {"4b,5b,6b,7b,8b", "3c,4c,5c,6c", 0, 0},
      {"Jb,Jt,Jr", "8c,9c,Tc", 0, 0},  // a triple never answers a straight
      {"9b,9t,9r,9c", "3c,4c,5c,6c", 0, 0},
      {"3b,4b,5b,6b", "9b,9t,9r,9c", 0, 0},  // nor a straight a four of a kind
      {"Jb,Jt", "8c,9c,Tc", 0, 0},
      {"Qb,Kb,Ab", "Jc,Qc,Kc", TT::HOP_LE, TT::DAY_SANH},
      // four of a kind: a higher four, or four consecutive pairs
      {"9b,9t,9r,9c", "6b,6t,6r,6c", TT::TRAT_TU_QUY, TT::TU_QUY},
      {"5b,5t,5r,5c", "6b,6t,6r,6c", 0, 0},
      {DT4_3456, "Ab,At,Ar,Ac", TT::TRAT_TU_QUY, TT::DOI_THONG_4},
      {"7b,7t,8b,8t,9b,9t", "Ab,At,Ar,Ac", 0, 0},
      // three consecutive pairs: higher three, four of a kind, four pairs
      {"4r,4c,5r,5c,6b,6t", DT3_345, TT::TRAT_BO_DAY_3, TT::DOI_THONG_3},
      {"3r,3c,4r,4c,5r,5c", DT3_345, TT::TRAT_BO_DAY_3, TT::DOI_THONG_3},  // top 5c over 5t
      {"3b,3t,4b,4t,5b,5t", "3r,3c,4r,4c,5r,5c", 0, 0},
      {"3b,3t,4b,4t,5b,5t", "6b,6t,7b,7t,8b,8t", 0, 0},
      {"9b,9t,9r,9c", DT3_345, TT::TRAT_BO_DAY_3, TT::TU_QUY},
      {"6b,6t,7b,7t,8b,8t,9b,9t", DT3_345, TT::TRAT_BO_DAY_3, TT::DOI_THONG_4},
      // four consecutive pairs: higher four pairs only
      {"4r,4c,5r,5c,6r,6c,7b,7t", DT4_3456, TT::TRAT_BO_DAY_4, TT::DOI_THONG_4},
      {"9b,9t,9r,9c", DT4_3456, 0, 0},
      {"7b,7t,8b,8t,9b,9t", DT4_3456, 0, 0},
      {"3r,3c,4r,4c,5r,5c,6r,6c", "4b,4t,5b,5t,6b,6t,7b,7t", 0, 0},
      // five consecutive pairs: nothing answers them
      {"4r,4c,5r,5c,6r,6c,7r,7c,8b,8t", "3b,3t,4b,4t,5b,5t,6b,6t,7b,7t", 0, 0},
      {"2b,2t,2r,2c", "3b,3t,4b,4t,5b,5t,6b,6t,7b,7t", 0, 0},
  });
}

TEST(KiemTraShapes, SingleShapeChecks) {
  EXPECT_TRUE(KiemTraCayQue::toHon(C("2c"), C("2b")));
  EXPECT_FALSE(KiemTraCayQue::toHon(C("Ac"), C("2b")));
  EXPECT_TRUE(KiemTraDoi::hopLe(S("9b,9c")));
  EXPECT_FALSE(KiemTraDoi::hopLe({}));
  EXPECT_FALSE(KiemTraDoi::toHon({}, {}));            // empty lists are safe
  EXPECT_TRUE(KiemTraDoi::toHon(S("9c"), S("9b")));  // a single of one rank
  EXPECT_FALSE(KiemTraDay::hopLe(S("3b,4b")));
  EXPECT_TRUE(KiemTraDay::hopLe(S("Jb,Qb,Kb,Ab")));
  EXPECT_FALSE(KiemTraBoThong::hopLe(S("3b,3t,4b,4t")));
  EXPECT_TRUE(KiemTraBoThong::hopLe(S("Tb,Tt,Jb,Jt,Qb,Qt,Kb,Kt,Ab,At")));
  EXPECT_FALSE(KiemTraBoThong::toHon(S("4b,4t,5b,5t,6b,6t"), S("3b,3t,4b,4t,5b,5t,6r,6c")));
}
