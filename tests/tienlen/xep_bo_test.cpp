#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/tienlen/bai_chu.h"
#include "tienlen/bo_bai.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/xep_bo.h"

using namespace tlmn;
using namespace tlmn_test;

namespace {

// Combinations of one shape as text, separated by " | ".
std::string nhom(const CaBoBai& ca) {
  std::string s;
  for (const auto& bo : ca.boBai) s += (s.empty() ? "" : " | ") + T(bo);
  return s;
}

struct Ca {
  const char* hand;
  const char* tuQuy;
  const char* doiThong;
  const char* sanhDay;
  const char* boBa;
  const char* boDoi;
  const char* quanLe;
  const char* quanHai;
};

}  // namespace

TEST(XepBo, GreedyOrderOfTheGrouping) {
  const Ca bang[] = {
      // hand, fours, runs of pairs, straights, triples, pairs, singles, twos
      {"3b,3c,4t,4r,5b,5c,9t", "", "3b,3c,4t,4r,5b,5c", "", "", "", "9t", ""},
      // four of a kind first: the 6 and 7 are left without a third card
      {"5b,5t,5r,5c,6b,7b", "5b,5t,5r,5c", "", "", "", "", "6b,7b", ""},
      // pairs before straights: no 3-4-5-6
      {"3b,4b,4c,5b,6r", "", "", "", "", "4b,4c", "3b,5b,6r", ""},
      // 2s never pair in the grouping
      {"2b,2c,3b", "", "", "", "", "", "3b", "2b,2c"},
      {"3b,3c,4b,4c,5b,5c,6b,6c,7b,7c,9b", "", "3b,3c,4b,4c,5b,5c,6b,6c,7b,7c", "", "", "", "9b", ""},
      // a run takes two cards of a rank (lowest suits); the third stays single
      {"3b,3t,3r,4b,4t,5b,5t", "", "3b,3t,4b,4t,5b,5t", "", "", "", "3r", ""},
      // the four of 3s goes first, so 4-4-5-5 is only two pairs
      {"3b,3t,3r,3c,4b,4t,5b,5t", "3b,3t,3r,3c", "", "", "", "4b,4t | 5b,5t", "", ""},
      // the run 5-5-6-6-7-7 takes the cards a straight 3..8 would need
      {"3b,4b,5b,5t,6b,6t,7b,7t,8b", "", "5b,5t,6b,6t,7b,7t", "", "", "", "3b,4b,8b", ""},
      // 3-3-4-4-5 is no run: the pairs stay pairs and 5-6 no straight
      {"3b,3t,4b,4t,5b,6b", "", "", "", "", "3b,3t | 4b,4t", "5b,6b", ""},
      {"3b,3t,4b,5b,6b", "", "", "4b,5b,6b", "", "3b,3t", "", ""},
      {"5b,5t,5r,6b,7b,8b", "", "", "6b,7b,8b", "5b,5t,5r", "", "", ""},
      {"3b,4t,5r,6c,7b,9b,Tb,Jb,2r", "", "", "3b,4t,5r,6c,7b | 9b,Tb,Jb", "", "", "", "2r"},
      // straights stop below the 2 and take the lowest free suit of a rank
      {"Qb,Kb,Ab,2b", "", "", "Qb,Kb,Ab", "", "", "", "2b"},
      {"2b,2t,2r,2c", "", "", "", "", "", "", "2b,2t,2r,2c"},
      // a run broken by a lone 4 starts again at the 5s
      {"3b,3t,4b,5b,5t,6b,6t,7b,7t", "", "5b,5t,6b,6t,7b,7t", "", "", "3b,3t", "4b", ""},
      {"3b,3t,4b,4t,5b,5t,7b,7t,8b,8t,9b,9t", "", "3b,3t,4b,4t,5b,5t | 7b,7t,8b,8t,9b,9t", "", "", "", "", ""},
      {"Qb,Qt,Kb,Kt,Ab,At,2b,2t", "", "Qb,Qt,Kb,Kt,Ab,At", "", "", "", "", "2b,2t"},
      // a straight skips ranks whose cards are taken, and does not bridge them
      {"3b,4b,4t,4r,5b,6b", "", "", "", "4b,4t,4r", "", "3b,5b,6b", ""},
      {"3b,3t,4b,4t,4r,5b,5t,6r,7c", "", "3b,3t,4b,4t,5b,5t", "", "", "", "4r,6r,7c", ""},
      {"", "", "", "", "", "", "", ""},
  };
  for (const Ca& c : bang) {
    const BaiTay bt = XepBo::xepBai(S(c.hand));
    EXPECT_EQ(nhom(bt.tuQuy), c.tuQuy) << c.hand;
    EXPECT_EQ(nhom(bt.doiThong), c.doiThong) << c.hand;
    EXPECT_EQ(nhom(bt.sanhDay), c.sanhDay) << c.hand;
    EXPECT_EQ(nhom(bt.boBa), c.boBa) << c.hand;
    EXPECT_EQ(nhom(bt.boDoi), c.boDoi) << c.hand;
    EXPECT_EQ(T(bt.quanLe), c.quanLe) << c.hand;
    EXPECT_EQ(T(bt.quanHai), c.quanHai) << c.hand;
    EXPECT_EQ(bt.soBai(), static_cast<int>(S(c.hand).size())) << c.hand;
  }
}

TEST(XepBo, EveryCardLandsOnce) {
  const DanhSachBC hand = S("3b,3t,4b,4t,5b,5t,7c,7r,7t,9b,Tc,Jr,2c");
  BaiTay bt;
  XepBo::xep(bt, hand, 1000, false);
  DanhSachBC all = bt.tuQuy.getboBai();
  for (const CaBoBai* ca : {&bt.doiThong, &bt.sanhDay, &bt.boBa, &bt.boDoi}) {
    const auto ds = ca->getboBai();
    all.insert(all.end(), ds.begin(), ds.end());
  }
  all.insert(all.end(), bt.quanLe.begin(), bt.quanLe.end());
  all.insert(all.end(), bt.quanHai.begin(), bt.quanHai.end());
  SapXep::SapXepTuNhoDenTo(all);
  EXPECT_EQ(T(all), T(hand));
}

TEST(XepBo, SearchesSkipTakenCards) {
  const DanhSachBC ds = S("3b,3t,4b,4t,5b,5t,6b,6t,7b");
  DauNhom dau(ds.size());
  EXPECT_EQ(T(TimBoThong::tim(ds, dau)), "3b,3t,4b,4t,5b,5t,6b,6t");
  EXPECT_TRUE(TimBoThong::tim(ds, dau).empty());
  EXPECT_TRUE(TimDay::tim(ds, dau).empty());  // only the 7 is free
  const DanhSachBC ds2 = S("4b,4t,4r,4c,5b,5t,5r,5c");
  DauNhom dau2(ds2.size());
  EXPECT_EQ(T(TimTuQuy::tim(ds2, dau2)), "4b,4t,4r,4c");
  EXPECT_EQ(T(TimTuQuy::tim(ds2, dau2)), "5b,5t,5r,5c");
  EXPECT_TRUE(TimTuQuy::tim(ds2, dau2).empty());
  const DanhSachBC ds3 = S("3b,4b,5b,6b,7b,8t,9t");
  DauNhom dau3(ds3.size());
  EXPECT_EQ(T(TimDay::tim(ds3, dau3)), "3b,4b,5b,6b,7b,8t,9t");
}

// The marks of a pass record, beside the list, which shape took each card;
// the cards themselves stay as they were.
TEST(XepBo, TheStepsMarkWhereEachCardWent) {
  const DanhSachBC hand = S("3b,3t,4b,4t,5b,5t,7c,7r,7t,9b,Tc,Jr,2c");
  DauNhom dau(hand.size());
  BaiTay bt;
  XepBo::nhatTuQuy(bt, hand, dau);
  XepBo::nhatDoiThong(bt, hand, dau);
  XepBo::nhatDoi(bt, hand, dau);
  XepBo::nhatSanhDay(bt, hand, dau);
  const std::pair<int, int> bang[] = {
      {0, DauNhom::BO_THONG}, {5, DauNhom::BO_THONG},  // 3b .. 5t
      {6, DauNhom::BO},       {8, DauNhom::BO},        // 7t 7r 7c, the triple
      {9, DauNhom::DAY},      {11, DauNhom::DAY},      // 9b Tc Jr
      {12, 0},                                         // the 2 stays free
  };
  for (const auto& [i, hinh] : bang)
    EXPECT_EQ(dau[i], hinh == 0 ? 0 : DauNhom::TRONG_BO | hinh) << vietTheBai(hand[i]);
  EXPECT_EQ(T(hand), "3b,3t,4b,4t,5b,5t,7t,7r,7c,9b,Tc,Jr,2c");
}

TEST(BaiTay, StrengthPerCard) {
  struct Ca { const char* hand; float baiKhoe; };
  const Ca bang[] = {
      {"2b,2t,2r,2c", 2.5f},                    // 4 x 2.5 / 4
      {"3b,3c,4t,4r,5b,5c,9t", 8.5f / 7},       // a run (not 8 cards) 8, the 9 0.5
      {"3b,3c,4t,4r,5b,5c,6b,6t", 11.0f / 8},   // a run of exactly 8 cards
      {"5b,5t,5r,5c", 6.0f / 4},
      {"Qb,Kb,Ab", 3.0f / 3},                   // short straight up to the ace counts fully
      {"3b,4b,5b", 1.5f / 3},                   // short low straight counts half
      {"3b,4b,5b,6b,7b", 5.0f / 5},
      {"Jb,Jc", 2.0f / 2},
      {"9b,9c", 1.0f / 2},
      {"7b,7t,7c", 3.0f / 3},
      {"8b,Qc", 0.0f / 2 + 1.0f / 2},           // the 8 adds nothing, the queen 1
      {"", 0.0f},
  };
  for (const Ca& c : bang) EXPECT_FLOAT_EQ(XepBo::xepBai(S(c.hand)).baiKhoe(), c.baiKhoe) << c.hand;
}

TEST(CaBoBai, CountsAndReset) {
  DanhSachBC hand = S("3b,3t,5b,5t,5r,7b,7t");
  BaiTay bt;
  XepBo::xep(bt, hand);
  EXPECT_EQ(bt.boDoi.soBo(), 2);
  EXPECT_EQ(bt.boDoi.soBai(), 4);
  EXPECT_EQ(T(bt.boDoi.getboBai()), "3b,3t,7b,7t");
  bt.boDoi.resetBo(0);
  EXPECT_EQ(bt.boDoi.soBo(), 0);
  bt.reSetBaiTay();
  EXPECT_EQ(bt.soBai(), 0);
}

TEST(XepBo, RandomHandsGroupIntoPlayableCombinations) {
  BoBai bo(2024);
  for (int van = 0; van < 500; ++van) {
    bo.traoBai();
    for (int seat = 0; seat < 4; ++seat) {
      DanhSachBC hand = bo.lBai(13);
      SapXep::SapXepTuNhoDenTo(hand);
      const BaiTay bt = XepBo::xepBai(hand);
      for (const auto& q : bt.tuQuy.boBai) EXPECT_EQ(KiemTra::Danh(q).iKieuBo, TrangThaiDanh::TU_QUY) << T(q);
      for (const auto& r : bt.doiThong.boBai) EXPECT_TRUE(KiemTraBoThong::hopLe(r)) << T(r);
      for (const auto& s : bt.sanhDay.boBai) EXPECT_TRUE(KiemTraDay::hopLe(s)) << T(s);
      for (const auto& t : bt.boBa.boBai) EXPECT_EQ(KiemTra::Danh(t).iKieuBo, TrangThaiDanh::BO_BA) << T(t);
      for (const auto& p : bt.boDoi.boBai) EXPECT_EQ(KiemTra::Danh(p).iKieuBo, TrangThaiDanh::BO_DOI) << T(p);
      for (const BC& c : bt.quanLe) EXPECT_NE(c.so, BC::HAI);
      for (const BC& c : bt.quanHai) EXPECT_EQ(c.so, BC::HAI);
      EXPECT_EQ(bt.soBai(), 13) << T(hand);
    }
  }
}

namespace {

// The whole grouping as text, shape by shape.
std::string toanBo(const BaiTay& bt) {
  std::string s;
  for (const CaBoBai* ca : {&bt.tuQuy, &bt.doiThong, &bt.sanhDay, &bt.boBa, &bt.boDoi}) {
    s += "|";
    for (const auto& bo : ca->boBai) s += " [" + T(bo) + "]";
    s += "\n";
  }
  return s + "le " + T(bt.quanLe) + "\nhai " + T(bt.quanHai);
}

// The grouping as the searches give it, step by step.
std::string theoTungBuoc(const DanhSachBC& hand) {
  BaiTay bt;
  DauNhom dau(hand.size());
  XepBo::nhatTuQuy(bt, hand, dau);
  XepBo::nhatDoiThong(bt, hand, dau);
  XepBo::nhatDoi(bt, hand, dau);
  XepBo::nhatSanhDay(bt, hand, dau);
  XepBo::nhatHai(bt, hand);
  XepBo::nhatQuanQue(bt, hand, dau);
  return toanBo(bt);
}

// xep into a grouping that already holds another hand's (as a seat regroups).
std::string theoXep(const DanhSachBC& hand, BaiTay& bt) {
  XepBo::xep(bt, hand);
  return toanBo(bt);
}

std::string theoXep(const DanhSachBC& hand) {
  BaiTay bt;
  return theoXep(hand, bt);
}

}  // namespace

// xep groups a real hand by its ranks' free suits; the searches define the
// grouping, so both must agree card for card.
TEST(XepBo, GroupingByRanksMatchesTheSearches) {
  BoBai bo(77);
  BaiTay giuLai;  // regrouped again and again, its lists refilled in place
  for (int van = 0; van < 3000; ++van) {
    bo.traoBai();
    // Hand sizes from empty to the whole deck, more often around a real hand.
    const int n = van % 4 == 0 ? bo.random.range(0, 53) : bo.random.range(1, 14);
    DanhSachBC hand = bo.lBai(n);
    SapXep::SapXepTuNhoDenTo(hand);
    ASSERT_EQ(theoXep(hand), theoTungBuoc(hand)) << T(hand);
    ASSERT_EQ(theoXep(hand, giuLai), theoTungBuoc(hand)) << T(hand);
  }
  // Hands rich in pairs, runs and fours: few ranks, many suits.
  for (int van = 0; van < 3000; ++van) {
    DanhSachBC hand;
    const int tu = bo.random.range(BC::BA, BC::HAI + 1);
    for (int so = tu; so <= BC::HAI && so < tu + 7; ++so)
      for (int chat = BC::BICH; chat <= BC::CO; ++chat)
        if (bo.random.range(0, 10) < 7) hand.emplace_back(so, chat);
    ASSERT_EQ(theoXep(hand, giuLai), theoTungBuoc(hand)) << T(hand);
  }
  // Lists that are not a dealt hand go through the searches themselves.
  const DanhSachBC la[] = {B("3b,3b,3b,3b,4t"), B("5b,3t,4r"), {BC(0, 0), BC(1, 0)},
                           {BC(1, 7), BC(2, 0), BC(3, 0)}};
  for (const DanhSachBC& hand : la) {
    EXPECT_EQ(theoXep(hand), theoTungBuoc(hand)) << T(hand);
    EXPECT_EQ(theoXep(hand, giuLai), theoTungBuoc(hand)) << T(hand);
  }
}

// Regrouping a seat's hand: a dealt hand sorted, then grouped, just as sorting
// and grouping by the searches would.
TEST(XepBo, RegroupingAHandClearsSortsAndGroups) {
  BoBai bo(91);
  BaiTay giuLai;
  for (int van = 0; van < 2000; ++van) {
    bo.traoBai();
    DanhSachBC hand = bo.lBai(bo.random.range(0, 20));
    if (van % 3 == 0) SapXep::SapXepTuNhoDenTo(hand);  // in order, as after a play
    if (van % 5 == 0 && !hand.empty()) hand.push_back(hand[0]);  // a repeated card
    DanhSachBC mong = hand;
    SapXep::SapXepTuNhoDenTo(mong);
    XepBo::xepLai(giuLai, hand);
    ASSERT_EQ(T(hand), T(mong));
    ASSERT_EQ(toanBo(giuLai), theoTungBuoc(mong)) << T(mong);
  }
}
