// What may be played and what beats what in Sâm: ranks only, straights through
// the 2 only from the bottom, cards read in the order tapped or played.
#include <gtest/gtest.h>

#include "bai_chu.h"
#include "samloc/kiem_tra.h"

namespace {

using namespace SamLoc::Cards;
using namespace sam_test;
using T_ = TrangThaiDanh;

struct Ca {
  const char* danh;
  const char* cu;
  int trat;
  int bo;
};

void kiem(const Ca* tu, const Ca* den) {
  for (const Ca* c = tu; c != den; ++c) {
    const TrangThaiDanh tt = KiemTra::Danh(B(c->danh), B(c->cu));
    EXPECT_EQ(tt.iKieuTrat, c->trat) << c->danh << " on [" << c->cu << "]";
    EXPECT_EQ(tt.iKieuBo, c->bo) << c->danh << " on [" << c->cu << "]";
  }
}

TEST(SamKiemTra, Leads) {
  const Ca cases[] = {
      {"", "", 0, 0},
      {"7c", "", 1, T_::CAY_QUE},
      {"9b,9c", "", 1, T_::BO_DOI},
      {"9b,9c,9r", "", 1, T_::BO_BA},
      {"9t,9b,9c,9r", "", 1, T_::TU_QUY},
      {"3b,4c,5r", "", 1, T_::DAY_SANH},
      {"Qb,Kb,Ab", "", 1, T_::DAY_SANH},
      {"Ab,2c,3r", "", 1, T_::DAY_SANH},  // the ace first
      {"2c,3r,4b", "", 1, T_::DAY_SANH},  // the 2 first
      {"Ab,2c,3r,4r,5r,6r,7r,8r,9r,Tr", "", 1, T_::DAY_SANH},
      {"2c,3r,4b,5b,6b,7b,8b,9b,Tb,Jb", "", 1, T_::DAY_SANH},
      {"3r,Ab,2c", "", 0, 0},   // A-2-3 tapped out of order
      {"2c,Ab,3r", "", 0, 0},
      {"Kb,Ab,2c", "", 0, 0},   // K, A, 2 in no order: the 2 is never the top card
      {"Ab,2c,Kb", "", 0, 0},
      {"2c,Kb,Ab", "", 0, 0},
      {"Ab,Kb,2c", "", 0, 0},
      {"Qb,Kb,Ab,2c", "", 0, 0},
      {"Jb,Qb,Kb,Ab,2b,3b", "", 0, 0},
      {"3b,2c,4r", "", 0, 0},
      {"4b,Ab,2c,3r", "", 0, 0},  // the ace must open the straight
      {"6b,5b,4b", "", 0, 0},     // descending
      {"3b,5b,4b", "", 0, 0},
      {"2c,3r", "", 0, 0},
      {"5b,5c,5r,5t,9b,9c,9r,9t", "", 0, 0},  // two fours are no lead
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamKiemTra, SinglesByRankOnly) {
  const Ca cases[] = {
      {"6b", "5c", 1, T_::CAY_QUE},
      {"5c", "5b", 0, 0},  // the higher suit does not beat
      {"5b", "5c", 0, 0},
      {"2b", "Ac", 1, T_::CAY_QUE},
      {"2c", "2b", 0, 0},  // a 2 is never beaten by a 2
      {"4b", "9c", 0, 0},
      {"6b,6c", "5c", 0, 0},
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamKiemTra, SetsByRankOnly) {
  const Ca cases[] = {
      {"9b,9c", "8r,8t", 1, T_::BO_DOI},
      {"9b,9t", "9r,9c", 0, 0},
      {"8b,8c", "9r,9c", 0, 0},
      {"9b,Tc", "8r,8t", 0, 0},
      {"9b,9c,9r", "8r,8t", 0, 0},
      {"Tb,Tc,Tr", "9b,9c,9r", 1, T_::BO_BA},
      {"8b,8c,8r", "9b,9c,9r", 0, 0},
      {"Kb,Kc,Kr", "3b,4c,5r", 0, 0},  // a triple does not answer a straight
      {"4b,5c,6r", "3b,3c,3r", 0, 0},  // nor a straight a triple
      {"4b,5c,6r,7r", "3b,3c,3r,3t", 0, 0},
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamKiemTra, StraightsCompareTheTopRank) {
  const Ca cases[] = {
      {"2c,3r,4b", "Ab,2b,3c", 1, T_::DAY_SANH},  // top 4 above top 3
      {"3b,4c,5r", "2c,3r,4b", 1, T_::DAY_SANH},
      {"3b,4c,5r", "Ab,2c,3r", 1, T_::DAY_SANH},
      {"Ab,2b,3c", "2c,3r,4b", 0, 0},             // A-2-3 is the lowest of three
      {"Ar,2r,3r", "Ab,2b,3c", 0, 0},
      {"9b,Tb,Jb", "8b,9c,Tr", 1, T_::DAY_SANH},
      {"8r,9r,Tc", "8b,9b,Tb", 0, 0},             // same top rank: suits do not count
      {"4b,5c,6r,7r", "3b,4c,5r", 0, 0},          // the length must match
      {"6b,5r,4r", "3c,4c,5c", 0, 0},             // an answer tapped downward
      {"3r,4r,5r,6r", "Ab,2b,3b,4b", 1, T_::DAY_SANH},
      {"2r,3r,4r,5r", "Ab,2b,3b,4b", 1, T_::DAY_SANH},
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamKiemTra, ChopsOfSam) {
  const Ca cases[] = {
      {"5b,5c,5r,5t", "2c", T_::TRAT_HAI, T_::TU_QUY},
      {"3b,3c,3r,3t", "2r", T_::TRAT_HAI, T_::TU_QUY},  // any four, no colour of the 2
      {"5b,5c,5r,5t", "Kc", 0, 0},
      {"3b,3c,4b,4c,5b,5c", "2c", 0, 0},  // no runs of pairs in Sâm
      {"5b,5c,5r,5t,9b,9c,9r,9t", "2b,2c", T_::TRAT_HAI, T_::TU_QUY},
      {"9t,5b,9b,5c,9r,5r,5t,9c", "2b,2c", T_::TRAT_HAI, T_::TU_QUY},  // tapped mixed
      {"5b,5c,5r,5t", "2b,2c", 0, 0},
      {"5b,5c,5r,5t,9b,9c,9r,7t", "2b,2c", 0, 0},
      {"5b,5c,5r,5t,9b,9c,9r,9t", "Kb,Kc", 0, 0},  // two fours only on a pair of 2s
      {"Ab,Ac", "2b,2c", 0, 0},
      {"Tb,Tc,Tr,Tt", "9b,9c,9r,9t", T_::TRAT_TU_QUY, T_::TU_QUY},
      {"8b,8c,8r,8t", "9b,9c,9r,9t", 0, 0},
  };
  kiem(std::begin(cases), std::end(cases));
}

// Eight cards tapped so that the first and fourth and the fifth and eighth
// share a rank were taken as two fours of a kind; all eight must count.
TEST(SamKiemTra, TwoFoursCheckAllEightCards) {
  const Ca cases[] = {
      {"5b,9b,9t,5t,7b,8b,3b,7t", "2b,2c", 0, 0},
      {"5b,9b,9t,5t,7b,7r,7c,7t", "2b,2c", 0, 0},
  };
  kiem(std::begin(cases), std::end(cases));
  EXPECT_FALSE(KiemTraDoi::haiTuQuy(B("5b,9b,9t,5t,7b,8b,3b,7t")));
  EXPECT_TRUE(KiemTraDoi::haiTuQuy(B("7t,5b,7b,5c,7r,5r,5t,7c")));
  EXPECT_FALSE(KiemTraDoi::haiTuQuy(B("5b,5c,5r,5t,7b,7r,7c")));
}

TEST(SamKiemTra, ASingleCardIsNoSet) {
  EXPECT_FALSE(KiemTraDoi::hopLe(B("7b")));
  EXPECT_FALSE(KiemTraDoi::hopLe(B("")));
  EXPECT_TRUE(KiemTraDoi::hopLe(B("7b,7c")));
}

}  // namespace
