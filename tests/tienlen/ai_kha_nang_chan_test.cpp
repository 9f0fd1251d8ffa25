// The blocking estimate: how many combinations of each kind unseen cards can
// still beat, before and after cards are played.
#include "ai_fixture.h"
#include "tienlen/tinh_kha_nang_chan.h"

using namespace ai_test;
using tlmn::KhaNangChan;
using tlmn::TinhKhaNangChan;

namespace {

KhaNangChan tinh(const std::string& hand, const std::string& played) {
  tlmn::TayBai t = tay(hand);
  return TinhKhaNangChan::TinhKhaNang(t.baiTrenTay, t.lBaiTrenTay, daDanh(played));
}

struct Ca {
  const char* ten;
  std::string hand, played;
  int cayle, boDoi, boBa, sanh, hai;
};

class KhaNangChanCa : public ::testing::TestWithParam<Ca> {};

TEST_P(KhaNangChanCa, Counts) {
  const Ca& c = GetParam();
  const KhaNangChan k = tinh(c.hand, c.played);
  EXPECT_EQ(k.Cayle(), c.cayle) << c.ten;
  EXPECT_EQ(k.BoDoi(), c.boDoi) << c.ten;
  EXPECT_EQ(k.BoBa(), c.boBa) << c.ten;
  EXPECT_EQ(k.Sanh(), c.sanh) << c.ten;
  EXPECT_EQ(k.Hai(), c.hai) << c.ten;
  EXPECT_EQ(k.KhaNang(), c.cayle + c.boDoi + c.boBa + c.sanh + c.hai) << c.ten;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KhaNangChanCa,
    ::testing::Values(
        // Singles 4 and 9: the 9 can be beaten while an ace is unseen.
        Ca{"singles, nothing played", "4b,9b", "", 2, 0, 0, 0, 0},
        // Every card above the 9 played: the 9 is a master, the 4 is not.
        Ca{"singles, all above the 9 seen", "4b,9b",
           "9t,9r,9c,Tb,Tt,Tr,Tc,Jb,Jt,Jr,Jc,Qb,Qt,Qr,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac,2b,2t,2r,2c", 1,
           0, 0, 0, 0},
        Ca{"singles, everything else seen", "4b,9b", tatCaTru("4b,9b"), 0, 0, 0, 0, 0},
        // The 9 spades loses only to 9 of a higher suit: played all above, but 9c unseen.
        Ca{"single beaten by a higher suit only", "9b",
           "9t,9r,Tb,Tt,Tr,Tc,Jb,Jt,Jr,Jc,Qb,Qt,Qr,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac,2b,2t,2r,2c", 1, 0,
           0, 0, 0},
        // Kings with the king of hearts: a master once no rank above has two unseen cards.
        Ca{"pair of kings, aces out", "Kb,Kc", "", 0, 1, 0, 0, 0},
        Ca{"pair of kings, one ace and one 2 unseen", "Kb,Kc", "At,Ar,Ac,2t,2r,2c", 0, 0, 0, 0,
           0},
        // Kings spades and diamonds: clubs and hearts unseen beat them (hearts above diamonds).
        Ca{"pair beaten by the other two of its rank", "Kb,Kr", "At,Ar,Ac,2t,2r,2c", 0, 1, 0, 0,
           0},
        Ca{"pair with one of the other two seen", "Kb,Kr", "Kt,At,Ar,Ac,2t,2r,2c", 0, 0, 0, 0, 0},
        Ca{"triple, nothing played", "5b,5t,5r", "", 0, 0, 1, 0, 0},
        Ca{"triple, at most two unseen of each higher rank", "5b,5t,5r",
           "6b,6t,7b,7t,8b,8t,9b,9t,Tb,Tt,Jb,Jt,Qb,Qt,Kb,Kt,Ab,At,2b,2t", 0, 0, 0, 0, 0},
        // Straight 9-10-J (jack of spades): all queens played leaves only a 9-10-J
        // with a higher jack; once those jacks are seen it is a master.
        Ca{"straight, queens played", "9b,Tb,Jb", "Qb,Qt,Qr,Qc", 0, 0, 0, 1, 0},
        Ca{"straight, queens and higher jacks played", "9b,Tb,Jb", "Qb,Qt,Qr,Qc,Jt,Jr,Jc", 0, 0,
           0, 0, 0},
        Ca{"one 2 below the 2 of hearts", "2b", "", 0, 0, 0, 0, 1},
        Ca{"the 2 of hearts", "2c", "", 0, 0, 0, 0, 0},
        Ca{"two 2s, the other two unseen", "2b,2t", "", 0, 0, 0, 0, 1},
        Ca{"two 2s, the 2 of hearts played", "2b,2t", "2c", 0, 0, 0, 0, 0},
        Ca{"three 2s count nothing", "2b,2t,2r", "", 0, 0, 0, 0, 0},
        // The highest beatable combination counts from the bottom: pairs 4s, Qs, As;
        // only the As are masters (2s and a third ace played).
        Ca{"position of the highest beatable pair", "4b,4t,Qb,Qt,Ab,At", "Ar,2b,2t,2r,2c", 0, 2, 0,
           0, 0}));

TEST(KhaNangChan, PropertiesReadAndWrite) {
  KhaNangChan k;
  k.Cayle(1);
  k.BoDoi(2);
  k.BoBa(3);
  k.Sanh(4);
  k.Hai(5);
  EXPECT_EQ(k.KhaNang(), 15);
  EXPECT_EQ(k.Sanh(), 4);
}

TEST(KhaNangChan, OwnHandCountsAsSeen) {
  // The ace of hearts in the seat's own hand cannot beat its own king.
  EXPECT_EQ(tinh("Kc,Ac", tatCaTru("Kc,Ac")).Cayle(), 0);
  // An unseen ace of spades beats the king but not the ace of hearts.
  EXPECT_EQ(tinh("Kc,Ac", tatCaTru("Kc,Ac,Ab")).Cayle(), 1);
}

}  // namespace
