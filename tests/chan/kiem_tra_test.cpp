/*
 * Checks the hand analysis that the win and move rules build on. sapXepTinhU reorders a list in
 * place into chắn, cạ and singles and marks each card with its group; the pair counters and the
 * single-card lists then read that result. Calling a counter on an unsorted list gives a count by
 * position, so sorting has to come first. The search functions, by contrast, work on lists in any
 * order.
 */
#include <gtest/gtest.h>

#include "bai_test_util.h"
#include "chan/kiem_tra.h"

namespace Chan {
namespace {
using namespace KiemTra;
using test::bai;
using test::dau;
using test::mot;

// In marks C is a card in a chắn, K one in a cạ and S a single. Chắn are taken first and cạ from
// what is left: of 5-vanj three times and 5-van, two 5-vanj become the chắn and the third joins
// 5-van, giving CCKK. A shared rank is needed, so 10-van and 9-van stay SS.
TEST(ChanPhanTich, SortGroupsChanThenCaThenSinglesAndMarksEveryCard) {
  struct Case { const char* tay; const char* order; const char* marks; int chan; int ca; };
  for (const Case& c : {
           Case{"5-vanj 5-vanj 5-vanj", "5-vanj 5-vanj 5-vanj", "CCS", 1, 0},
           Case{"5-vanj 5-van 5-vanj 5-vanj", "5-vanj 5-vanj 5-vanj 5-van", "CCKK", 1, 1},
           Case{"7-vanj 7-sach 7-van", "7-van 7-vanj 7-sach", "KKS", 0, 1},
           Case{"9-vanj 9-vanj 9-vanj 9-vanj", "9-vanj 9-vanj 9-vanj 9-vanj", "CCCC", 2, 0},
           Case{"10-van 9-van", "10-van 9-van", "SS", 0, 0},
           Case{"10-van 10-van 10-van", "10-van 10-van 10-van", "CCS", 1, 0},
           Case{"3-sach 2-van 4-vanj", "4-vanj 3-sach 2-van", "SSS", 0, 0},
           Case{"", "", "", 0, 0},
           // chắn, a ba đầu, four identical cards, cạ and singles in one 20-card hand
           Case{"5-van 4-van 2-van 9-vanj 7-vanj 10-van 6-van 8-sach 9-vanj 3-sach 7-sach 2-van 9-vanj 5-sach "
                "4-vanj 6-vanj 9-vanj 8-sach 7-van 10-van",
                "10-van 10-van 9-vanj 9-vanj 9-vanj 9-vanj 8-sach 8-sach 2-van 2-van 7-van 7-vanj 6-vanj 6-van "
                "5-van 5-sach 4-vanj 4-van 7-sach 3-sach",
                "CCCCCCCCCCKKKKKKKKSS", 5, 4},
       }) {
    DsBai ds = bai(c.tay);
    sapXepTinhU(ds);
    EXPECT_EQ(vietDsBai(ds), c.order) << c.tay;
    EXPECT_EQ(dau(ds), c.marks) << c.tay;
    EXPECT_EQ(soChan(ds), c.chan) << c.tay;
    EXPECT_EQ(soCa(ds), c.ca) << c.tay;
    for (const Card& x : ds) EXPECT_FALSE(x.chuyen);
  }
}

TEST(ChanPhanTich, SortIsStableUnderResortingAndClearsOldMarks) {
  DsBai ds = bai("6-van 6-vanj 6-sach 2-van");
  // A false mark on the 2-van, which has no partner; the sort must end with it as a plain S.
  ds[3].trongChan = true;
  sapXepTinhU(ds);
  const std::string once = vietDsBai(ds) + dau(ds);
  sapXepTinhU(ds);
  EXPECT_EQ(vietDsBai(ds) + dau(ds), once);
  EXPECT_EQ(dau(ds), "KKSS");
}

TEST(ChanPhanTich, PairCountersReadPairPositionsOfBothLists) {
  // Pairs are read at positions 0-1, 2-3 and so on, and the odd last card is ignored: this hand
  // gives one chắn and one cạ, the eaten list one more of each.
  const DsBai tay = bai("5-vanj 5-vanj 7-van 7-sach 9-sach");
  const DsBai an = bai("3-van 3-van 4-vanj 4-sach");
  EXPECT_EQ(soChan(tay, an), 2);
  EXPECT_EQ(soCa(tay, an), 2);
  // cards not in analysed order are counted by position only
  EXPECT_EQ(soChan(bai("5-vanj 7-van 5-vanj 7-van")), 0);
}

TEST(ChanPhanTich, SearchesInALists) {
  const DsBai ds = bai("5-vanj 4-sach 5-vanj 5-vanj 8-van 3-sach");
  // sttChan gives the index of the copy left without a partner, so three 5-vanj at 0, 2 and 3
  // answer 3, while two copies answer -1. sttChiu gives the first index and wants exactly three
  // copies; four answer -1.
  struct Case { const char* card; int coChan; int sttChan; int sttChiu; };
  for (const Case& c : {Case{"5-vanj", 3, 3, 0}, Case{"4-sach", 1, 1, -1}, Case{"9-sach", 0, -1, -1},
                        Case{"3-sach", 1, 5, -1}}) {
    EXPECT_EQ(coChan(mot(c.card), ds), c.coChan) << c.card;
    EXPECT_EQ(sttChan(mot(c.card), ds), c.sttChan) << c.card;
    EXPECT_EQ(sttChiu(mot(c.card), ds), c.sttChiu) << c.card;
  }
  EXPECT_EQ(sttChan(mot("7-van"), bai("7-van 7-van")), -1);
  EXPECT_EQ(sttChiu(mot("9-vanj"), bai("9-vanj 9-vanj 9-vanj 9-vanj")), -1);
  // lui leaves the last cards out of the search
  EXPECT_TRUE(coBai(mot("3-sach"), ds, 0));
  EXPECT_FALSE(coBai(mot("3-sach"), ds, 1));
  EXPECT_TRUE(coBaiCungHang(mot("8-vanj"), ds, 1));
  // The 8-van is in the list, but an identical card does not count as one of the same rank; only
  // another suit does.
  EXPECT_FALSE(coBaiCungHang(mot("8-van"), ds, 0));
  EXPECT_TRUE(daCoBaiTrongDanhSach(mot("8-van"), ds));
}

TEST(ChanPhanTich, RedCardsSinglesAndNonChanCards) {
  DsBai ds = bai("9-vanj 9-vanj 8-sach 8-van 10-van 2-sach");
  sapXepTinhU(ds);
  EXPECT_EQ(soQuanDo(ds), 4);
  EXPECT_EQ(vietDsBai(dsQuanDo(ds)), "9-vanj 9-vanj 8-sach 10-van");
  EXPECT_EQ(vietDsBai(dsCayQue(ds)), "10-van 2-sach");
  EXPECT_EQ(vietDsBai(dsCayCaQue(ds)), "8-van 8-sach 10-van 2-sach");
}

TEST(ChanPhanTich, BaDau) {
  EXPECT_TRUE(isBaDau(mot("7-van"), mot("7-vanj"), mot("7-sach")));
  EXPECT_FALSE(isBaDau(mot("7-van"), mot("7-vanj"), mot("7-vanj")));
  EXPECT_FALSE(isBaDau(mot("7-van"), mot("7-vanj"), mot("6-sach")));
  struct Case { const char* tay; bool baDau; };
  // Each of the three suits must have one card left after its chắn are taken out: three 7-sach
  // leave one and still count, two 7-sach leave none and do not.
  for (const Case& c : {Case{"7-sach 7-van 7-vanj", true}, Case{"7-sach 7-sach 7-van 7-vanj", false},
                        Case{"7-sach 7-sach 7-sach 7-van 7-vanj", true}, Case{"7-sach 7-van", false},
                        Case{"7-sach 7-van 7-vanj 7-vanj", false}, Case{"7-sach 3-van 7-van 2-sach 7-vanj", true}}) {
    const DsBai ds = bai(c.tay);
    EXPECT_EQ(isBaDau(mot("7-van"), ds), c.baDau) << c.tay;
    EXPECT_EQ(vietDsBai(ds), vietDsBai(bai(c.tay)));
  }
}

}  // namespace
}  // namespace Chan
