#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/tienlen/bai_chu.h"
#include "tienlen/bo_bai.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/tu_dong_chon.h"
#include "tienlen/xep_bo.h"

using namespace tlmn;
using namespace tlmn_test;

namespace {

struct Ca {
  const char* hand;
  const char* tapped;
  const char* selected;
  const char* table;   // the play on the table ("" = leading)
  const char* cards;   // expected completion ("" = none)
};

// The completion as the person's hand row asks for it: grouping of the hand,
// the table's verdict as a lead.
std::string chon(const Ca& c) {
  const DanhSachBC hand = S(c.hand);
  const DanhSachBC table = S(c.table);
  const TrangThaiDanh tt = KiemTra::Danh(table);
  return T(TudongChon::TuDongChon(XepBo::xepBai(hand), hand, C(c.tapped), B(c.selected), table, tt));
}

void kiemBang(std::initializer_list<Ca> bang) {
  for (const Ca& c : bang)
    EXPECT_EQ(chon(c), c.cards) << "hand " << c.hand << ", tap " << c.tapped << ", selected ["
                                << c.selected << "], table [" << c.table << "]";
}

}  // namespace

TEST(TudongChon, Leading) {
  kiemBang({
      // nothing selected: all cards of the tapped rank
      {"7b,7t,7c,9b,Kc", "7t", "", "", "7b,7t,7c"},
      {"7b,7t,7c,9b,Kc", "Kc", "", "", ""},
      {"7b,7t,9b,Kc", "7b", "", "", "7b,7t"},
      // one card selected, a neighbouring rank tapped: the longest straight through both
      {"3b,4c,5t,6r,6c,8b", "6r", "5t", "", "3b,4c,5t,6r"},
      {"3b,3c,4t,5t,6r,7b,7c,9b", "5t", "4t", "", "3c,4t,5t,6r,7b"},  // highest suit down, lowest up
      {"Jb,Qb,Kb,Ab,2c", "Kb", "Qb", "", "Jb,Qb,Kb,Ab"},              // never up into the 2
      {"Kb,Ab,2c", "2c", "Ab", "", ""},                               // a 2 on top: nothing
      {"3b,5t,8b,9b", "8b", "5t", "", ""},                            // not neighbours
      {"5t,6r", "6r", "5t", "", ""},                                  // fewer than 3 cards
      // nothing selected, a run of pairs in the hand
      {"3b,3c,4t,4r,5b,5c,9t", "4r", "", "", "3b,3c,4t,4r,5b,5c"},
      {"3b,3c,4t,4r,5b,5c,6b,6t,9t", "6t", "", "", "3b,3c,4t,4r,5b,5c,6b,6t"},
      {"3b,3c,3r,4t,4r,5b,5c", "3r", "", "", "3b,3r,4t,4r,5b,5c"},   // tapped card placed
      {"3b,3c,4t,4r,5b,5c,9t,9c", "9c", "", "", "9t,9c"},            // not in the run: its pair
  });
}

TEST(TudongChon, AnsweringEveryShape) {
  kiemBang({
      // single (not a 2): the tap itself selects
      {"5c,5r,9b", "5c", "", "5b", ""},
      // single 2: four pairs, then three pairs, then four of a kind
      {"4b,4t,5b,5t,6b,6t,7b,7t,9c", "5t", "", "2c", "4b,4t,5b,5t,6b,6t,7b,7t"},
      {"4b,4t,5b,5t,6b,6t,9c", "6t", "", "2c", "4b,4t,5b,5t,6b,6t"},
      {"9b,9t,9r,9c,Kb", "9r", "", "2c", "9b,9t,9r,9c"},
      {"9b,9t,9r,Kb", "9r", "", "2c", ""},
      // pair: a higher pair holding the tapped card
      {"8b,8c,9t", "8c", "", "8t,8r", "8b,8c"},
      {"8b,8t,8c", "8b", "", "7b,7r", "8b,8t"},
      {"7b,7c,9t", "7b", "", "8t,8r", ""},
      // pair of 2s: a higher pair of 2s, four pairs, four of a kind; three pairs are not enough
      {"5b,2r,2c", "2r", "", "2b,2t", "2r,2c"},
      {"3b,3t,4b,4t,5b,5t,6b,6t", "4b", "", "2b,2t", "3b,3t,4b,4t,5b,5t,6b,6t"},
      {"Jb,Jt,Jr,Jc", "Jc", "", "2b,2t", "Jb,Jt,Jr,Jc"},
      {"3b,3t,4b,4t,5b,5t", "4b", "", "2b,2t", ""},
      // triple
      {"9b,9t,9c,Kb", "9t", "", "7b,7t,7r", "9b,9t,9c"},
      {"6b,6t,6c", "6t", "", "7b,7t,7r", ""},
      // straight: same length, higher top, holding the tapped card
      {"6t,7t,8t,8c,Jb", "7t", "", "5b,6b,7b", "6t,7t,8t"},
      {"6t,7t,8t,8c,Jb", "8c", "", "5b,6b,7b", "6t,7t,8c"},
      {"6t,7t,8t,8c,Jb", "Jb", "", "5b,6b,7b", ""},
      {"5t,6t,7c", "5t", "", "5b,6b,7r", "5t,6t,7c"},
      {"5t,6t,7t", "5t", "", "5b,6b,7r", ""},
      // the tapped 7t would lower the top below the table's 7r: nothing proposed
      {"5t,6t,7t,7c", "7t", "", "5b,6b,7r", ""},
      {"5t,6t,7t,7c", "6t", "", "5b,6b,7r", "5t,6t,7c"},
      // three consecutive pairs: a higher run, else four of a kind
      {"4r,4c,5r,5c,6b,6t,9b", "5c", "", "3b,3t,4b,4t,5b,5t", "4r,4c,5r,5c,6b,6t"},
      {"9b,9t,9r,9c", "9b", "", "3b,3t,4b,4t,5b,5t", "9b,9t,9r,9c"},
      // a run that only beats by growing: four pairs chop three
      {"3b,3t,4r,4c,5r,5c,6t,6c", "3b", "", "4b,4t,5b,5t,6b,6r", "3b,3t,4r,4c,5r,5c,6t,6c"},
      // four consecutive pairs: a higher run of four; four of a kind does not answer
      {"4r,4c,5r,5c,6r,6c,7b,7t", "7b", "", "3b,3t,4b,4t,5b,5t,6b,6t", "4r,4c,5r,5c,6r,6c,7b,7t"},
      {"9b,9t,9r,9c", "9b", "", "3b,3t,4b,4t,5b,5t,6b,6t", ""},
      // four of a kind: a higher four, else four pairs
      {"9b,9t,9r,9c", "9r", "", "6b,6t,6r,6c", "9b,9t,9r,9c"},
      {"5b,5t,5r,5c", "5b", "", "6b,6t,6r,6c", ""},
      {"3b,3t,4b,4t,5b,5t,7b,7t,8b,8t", "4t", "", "9b,9t,9r,9c", ""},
      {"3b,3t,4b,4t,5b,5t,6b,6t", "4t", "", "9b,9t,9r,9c", "3b,3t,4b,4t,5b,5t,6b,6t"},
  });
}

TEST(TudongChon, CompletionsAreAllowedPlays) {
  // Every completion proposed when answering is itself accepted by the verdict.
  const Ca bang[] = {
      {"4b,4t,5b,5t,6b,6t,7b,7t,9c", "5t", "", "2c", ""},
      {"8b,8c,9t", "8c", "", "8t,8r", ""},
      {"6t,7t,8t,8c,Jb", "8c", "", "5b,6b,7b", ""},
      {"3b,3t,4r,4c,5r,5c,6t,6c", "3b", "", "4b,4t,5b,5t,6b,6r", ""},
      {"4r,4c,5r,5c,6b,6t,9b", "5c", "", "3b,3t,4b,4t,5b,5t", ""},
  };
  for (const Ca& c : bang) {
    const DanhSachBC table = S(c.table);
    const DanhSachBC hand = S(c.hand);
    const DanhSachBC r = TudongChon::TuDongChon(XepBo::xepBai(hand), hand, C(c.tapped), {}, table,
                                                KiemTra::Danh(table));
    ASSERT_FALSE(r.empty()) << c.hand;
    EXPECT_TRUE(KiemTra::Danh(r, table).hopLe()) << T(r) << " on " << c.table;
  }
}

TEST(TudongChon, ProposalsOnRandomDealsAreAllowedPlaysHoldingTheTap) {
  // Every combination of one dealt hand in turn on the table; every card of
  // another hand tapped. What is proposed must be playable and hold the tap.
  BoBai bo(77);
  int soDeNghi = 0;
  for (int van = 0; van < 300; ++van) {
    bo.traoBai();
    DanhSachBC a = bo.lBai(13), b = bo.lBai(13);
    SapXep::SapXepTuNhoDenTo(a);
    SapXep::SapXepTuNhoDenTo(b);
    const BaiTay ba = XepBo::xepBai(a), bb = XepBo::xepBai(b);
    std::vector<DanhSachBC> cacBan = {{}};  // leading first
    for (const CaBoBai* ca : {&ba.tuQuy, &ba.doiThong, &ba.sanhDay, &ba.boBa, &ba.boDoi})
      cacBan.insert(cacBan.end(), ca->boBai.begin(), ca->boBai.end());
    for (const BC& c : ba.quanHai) cacBan.push_back({c});
    for (const DanhSachBC& ban : cacBan) {
      const TrangThaiDanh tt = KiemTra::Danh(ban);
      for (const BC& chon : b) {
        const DanhSachBC r = TudongChon::TuDongChon(bb, b, chon, {}, ban, tt);
        if (r.empty()) continue;
        ++soDeNghi;
        EXPECT_TRUE(KiemTra::Danh(r, ban).hopLe()) << T(r) << " on [" << T(ban) << "], hand " << T(b);
        EXPECT_NE(std::find(r.begin(), r.end(), chon), r.end()) << T(r) << " tap " << vietTheBai(chon);
        for (const BC& c : r) EXPECT_NE(std::find(b.begin(), b.end(), c), b.end()) << T(r);
      }
    }
  }
  EXPECT_GT(soDeNghi, 1000);
}
