// Completing the person's selection on a tap, leading and answering each shape.
#include <gtest/gtest.h>

#include "bai_chu.h"
#include "samloc/kiem_tra.h"
#include "samloc/tu_dong_chon.h"
#include "samloc/xep_bo.h"

namespace {

using namespace SamLoc::Cards;
using namespace sam_test;

struct Ca {
  const char* hand;      // sorted as the hand row keeps it
  const char* tapped;
  const char* selected;  // in tap order
  const char* table;     // in play order; empty when leading
  const char* cards;     // the proposed selection, "" for none
};

DanhSachBC chon(const Ca& c) {
  const DanhSachBC hand = S(c.hand);
  const DanhSachBC table = B(c.table);
  const TrangThaiDanh tt = KiemTra::Danh(table);
  return TudongChon::TuDongChon(XepBo::xepBai(hand), hand, C(c.tapped), B(c.selected), table, tt);
}

void kiem(const Ca* tu, const Ca* den) {
  for (const Ca* c = tu; c != den; ++c)
    EXPECT_EQ(T(chon(*c)), c->cards) << "hand " << c->hand << ", tap " << c->tapped << ", selected ["
                                     << c->selected << "], table [" << c->table << "]";
}

const char* const H = "3b,4c,5r,6t,9c,Jr,Kb,Ab,2c,2r";

TEST(SamTuDongChon, Leading) {
  const Ca cases[] = {
      {H, "2c", "3b", "", "2c,3b,4c,5r,6t"},  // the 3 selected, then a 2
      {H, "3b", "2c", "", "2c,3b,4c,5r,6t"},
      {H, "2r", "Ab", "", "Ab,2r,3b,4c,5r,6t"},
      {H, "4c", "3b", "", "3b,4c,5r,6t"},
      {H, "5r", "4c", "", "3b,4c,5r,6t"},
      {H, "Ab", "Kb", "", "Kb,Ab"},  // nothing above the ace but the 2
      {H, "9c", "3b", "", ""},
      {H, "2c", "Kb", "", ""},
      {H, "2c", "", "", "2r,2c"},
      {H, "9c", "", "", ""},
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamTuDongChon, AnsweringSetsAndChops) {
  const Ca cases[] = {
      {"5b,5c,5r,5t,7b,8c,9r,Tt,Jb,Qc", "5r", "", "2t", "5b,5t,5r,5c"},
      {"5b,5c,5r,5t,7b,8c,9r,Tt,Jb,Qc", "5r", "", "9t", ""},
      {"8c,8t,9b,9r,Kb", "8t", "", "8b,8r", ""},  // same rank never beats
      {"8c,8t,9b,9r,Kb", "9r", "", "8b,8r", "9b,9r"},
      {"5b,5c,5r,5t,9b,9c,9r,9t,Kb,Ab", "Kb", "", "2b,2c", "5b,5t,5r,5c,9b,9t,9r,9c"},
      {"5b,5c,5r,5t,9b,9c,9r,Kb,Ab", "5b", "", "2b,2c", ""},
      {"7t,8b,8c,8r,Jb", "8c", "", "7b,7c,7r", "8b,8r,8c"},
      {"5b,5c,5r,5t,Jb,Jc,Jr,Jt", "5c", "", "9b,9c,9r,9t", "5b,5t,5r,5c"},  // the button stays off
      {"5b,5c,5r,5t,Jb,Jc,Jr,Jt", "Jr", "", "9b,9c,9r,9t", "Jb,Jt,Jr,Jc"},
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamTuDongChon, AnsweringStraights) {
  const Ca cases[] = {
      // Any start card is tried, so straights above 2-3-4 can be selected.
      {"3b,4c,5r,6t,7b,9c", "5r", "", "2c,3r,4b", "3b,4c,5r"},
      {"3b,4c,5r,6t,7b,9c", "7b", "", "2c,3r,4b", "5r,6t,7b"},
      {"3t,4c,5r,9c,Jb,2r", "2r", "", "Ab,2b,3c", "2r,3t,4c"},
      {"3t,4c,5r,9c,Jb,2r", "4c", "", "Ab,2b,3c", "3t,4c,5r"},
      {"3t,4c,9c,Jb,2r", "3t", "", "Ab,2b,3c", "2r,3t,4c"},
      {"3t,4c,5r,Jb,2r", "4c", "", "Ab,2b,3c,4r", "2r,3t,4c,5r"},
      {"3t,4c,Jb,2r", "2r", "", "Ab,2b,3c,4r", ""},
      {"9c,Tc,Jc,Qc", "9c", "", "9b,Tb,Jb", ""},
      {"9c,Tc,Jc,Qc", "Qc", "", "9b,Tb,Jb", "Tc,Jc,Qc"},
      {"8b,8r,9b,9c,Tb", "9b", "", "6r,7c,8t", "8r,9b,Tb"},
      {"4b,5b,6b,7b", "7b", "", "3c,4c,5c,6c", "4b,5b,6b,7b"},
  };
  kiem(std::begin(cases), std::end(cases));
}

TEST(SamTuDongChon, ProposalsArePlayable) {
  // Every proposed answer above is a legal play on its table.
  const Ca cases[] = {
      {"3b,4c,5r,6t,7b,9c", "7b", "", "2c,3r,4b", ""},
      {"3t,4c,5r,Jb,2r", "4c", "", "Ab,2b,3c,4r", ""},
      {"5b,5c,5r,5t,9b,9c,9r,9t,Kb,Ab", "Kb", "", "2b,2c", ""},
      {"3t,4c,5r,9c,Jb,2r", "2r", "", "Ab,2b,3c", ""},
  };
  for (const Ca& c : cases) {
    const DanhSachBC r = chon(c);
    ASSERT_FALSE(r.empty()) << c.hand;
    EXPECT_TRUE(KiemTra::Danh(r, B(c.table)).hopLe()) << T(r) << " on " << c.table;
  }
}

}  // namespace
