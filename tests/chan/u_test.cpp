/*
 * Checks when a hand wins and what a win writes down. kiemTraU decides first, on a trial that
 * leaves the hand as it was; uBai then moves the winning group from the hand to the eaten list and
 * fills the TongKeNguoiChoi, while uChiu records a win whose four cards are already eaten. dsCuoc
 * and iDiem read the score from that record, so its earlier fields, such as iSoChiu, isDanh and
 * listChan, must be right before the win is booked.
 */
#include <gtest/gtest.h>

#include "bai_test_util.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra_u.h"

namespace Chan {
namespace {
using test::bai;
using test::mot;
using test::xep;

TEST(ChanU, WinNeedsTenPairsWithSixChan) {
  struct Case { const char* tay; const char* an; bool isChi; bool u; };
  // The names give the pairs: c6k4 is six chắn and four cạ. c5k5 differs from it in one card,
  // 7-van for the second 7-sach, which turns a chắn into a cạ and loses the win.
  const char* c6k4 = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 7-sach 7-sach "
                     "8-vanj 8-van 4-vanj 4-van 2-sach 2-van 9-sach 9-van";
  const char* c5k5 = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 7-sach 7-van "
                     "8-vanj 8-van 4-vanj 4-van 2-sach 2-van 9-sach 9-van";
  const char* c7k3 = "2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 7-sach 7-sach "
                     "9-sach 9-sach 8-vanj 8-van 4-vanj 4-van 2-sach 2-van";
  // The stricter isChi rule turns down the seven chắn of c7k3 but accepts the six of c6k4. Hand
  // and eaten cards are counted together: three chắn in hand with four chắn and three cạ eaten
  // make the ten pairs.
  for (const Case& c : {Case{c6k4, "", false, true}, Case{c6k4, "", true, true}, Case{c5k5, "", false, false},
                        Case{c7k3, "", false, true}, Case{c7k3, "", true, false},
                        Case{"2-vanj 2-vanj 4-sach 4-sach 5-van 5-van", "6-vanj 6-vanj 3-van 3-van 7-sach 7-sach "
                             "9-sach 9-sach 8-vanj 8-van 4-vanj 4-van 2-sach 2-van", false, true},
                        Case{"2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 7-sach", "", false, false}}) {
    EXPECT_EQ(KiemTraU::isU(xep(c.tay), xep(c.an), c.isChi), c.u) << c.tay << " / " << c.an << " " << c.isChi;
    EXPECT_EQ(KiemTraU::kiemTraU(xep(c.tay), xep(c.an), std::nullopt, c.isChi), c.u ? 0 : -1);
  }
}

TEST(ChanU, WinWithACardTestsCopiesAndRespectsTheChiChiRule) {
  // 19 cards in hand waiting for 3-van (7 chắn) or for 10-van
  DsBai tay = xep("2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 7-sach 7-sach 9-sach 9-sach "
                  "8-vanj 8-van 4-vanj 4-van 2-sach 2-van");
  const std::string truoc = vietDsBai(tay);
  // The hand holds six chắn, three cạ and a single 3-van. Another 3-van makes seven chắn and three
  // cạ, a 3-vanj six and four; a 5-sach leaves two singles and no win.
  EXPECT_EQ(KiemTraU::kiemTraU(tay, {}, mot("3-van"), false), 0);
  EXPECT_EQ(KiemTraU::kiemTraU(tay, {}, mot("3-vanj"), false), 0);  // a cạ also completes it
  EXPECT_EQ(KiemTraU::kiemTraU(tay, {}, mot("5-sach"), false), -1);
  EXPECT_EQ(vietDsBai(tay), truoc);
  DsBai choChi = xep("2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 10-van 7-sach 7-sach 9-sach 9-sach "
                     "8-vanj 8-van 4-vanj 4-van 2-sach 2-van");
  const Card chi = mot("10-van");
  // With 10-van the hand would reach seven chắn, too many under the restriction. In these calls
  // the third argument of hanCheChiChi lifts it, while the second makes no difference; 9-vanj is
  // not restricted at all.
  EXPECT_EQ(KiemTraU::kiemTraU(choChi, {}, chi, hanCheChiChi(chi, true, false)), -1);
  EXPECT_EQ(KiemTraU::kiemTraU(choChi, {}, chi, hanCheChiChi(chi, false, false)), -1);
  EXPECT_EQ(KiemTraU::kiemTraU(choChi, {}, chi, hanCheChiChi(chi, false, true)), 0);
  EXPECT_FALSE(hanCheChiChi(mot("9-vanj"), true, false));
}

TEST(ChanU, BookkeepingByHowManyCopiesOfTheCardAreInHand) {
  struct Case {
    const char* ten; const char* tay; const char* an; const char* card;
    const char* nhom; const char* tayMoi; const char* anMoi; bool dkBachThu; int chiu; bool chiuU;
  };
  // n decides the group. One copy pairs with the winning card and three make a chíu with it. With
  // two, the copies stay in hand as a chắn and the card joins a single of its rank instead, as it
  // does with none. The group goes to the end of the eaten list, and isDkBachThu ends true for n =
  // 1 and n = 3, but not when the single copy was part of a ba đầu.
  for (const Case& c : {
           Case{"n = 1", "4-van 4-van 3-van", "", "3-van", "3-van 3-van", "4-van 4-van", "3-van 3-van", true, 0,
                false},
           Case{"n = 1 inside a ba đầu", "4-van 4-van 3-vanj 3-sach 3-van", "", "3-van", "3-van 3-van",
                "4-van 4-van 3-vanj 3-sach", "3-van 3-van", false, 0, false},
           Case{"n = 3", "4-van 4-van 3-van 3-van 3-van", "", "3-van", "3-van 3-van 3-van 3-van", "4-van 4-van",
                "3-van 3-van 3-van 3-van", true, 1, true},
           Case{"n = 2 takes the lowest single", "3-van 3-van 4-van 4-van 3-sach", "9-sach 9-sach", "3-van",
                "3-sach 3-van", "4-van 4-van 3-van 3-van", "9-sach 9-sach 3-sach 3-van", false, 0, false},
           Case{"n = 0 makes a cạ", "4-van 4-van 3-sach", "", "3-van", "3-sach 3-van", "4-van 4-van",
                "3-sach 3-van", false, 0, false},
       }) {
    SCOPED_TRACE(c.ten);
    DsBai tay = xep(c.tay), an = xep(c.an);
    TongKeNguoiChoi tk;
    tk.isDkBachThu = !c.dkBachThu;  // every win path sets it, whatever it was
    tk.isDanh = true;
    const DsBai nhom = uBai(tay, an, tk, mot(c.card), false);
    EXPECT_EQ(vietDsBai(nhom), c.nhom);
    EXPECT_EQ(vietDsBai(tay), c.tayMoi);
    EXPECT_EQ(vietDsBai(an), c.anMoi);
    EXPECT_EQ(tk.isDkBachThu, c.dkBachThu);
    EXPECT_EQ(tk.iSoChiu, c.chiu);
    EXPECT_EQ(tk.isChiuU, c.chiuU);
    ASSERT_TRUE(tk.cardAnCuoi);
    EXPECT_EQ(*tk.cardAnCuoi, mot(c.card));
    EXPECT_FALSE(tk.isChi);
    EXPECT_FALSE(tk.isDiaU);
  }
}

TEST(ChanU, ChiOnlyForACardDrawnByTheWinnerAndDiaUBeforeTheFirstDiscard) {
  for (bool tuBoc : {false, true}) {
    for (bool isDanh : {false, true}) {
      // Built anew on each pass, because uBai takes cards out of the hand and adds them to the
      // eaten list.
      DsBai tay = xep("4-van 4-van 3-van"), an;
      TongKeNguoiChoi tk;
      tk.isDanh = isDanh;
      uBai(tay, an, tk, mot("3-van"), tuBoc);
      EXPECT_EQ(tk.isChi, tuBoc);
      EXPECT_EQ(tk.isDiaU, !isDanh);
    }
  }
}

TEST(ChanU, ThienUHasNoWinningCardNoDiaUAndNoBachThu) {
  DsBai tay = xep("2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 3-van 3-van 7-sach 7-sach "
                  "8-vanj 8-van 4-vanj 4-van 2-sach 2-van 9-sach 9-van");
  DsBai an;
  TongKeNguoiChoi tk;  // a new record says isDkBachThu
  EXPECT_TRUE(uBai(tay, an, tk, std::nullopt, false).empty());
  EXPECT_TRUE(tk.isThienU);
  EXPECT_FALSE(tk.isDiaU);
  // The hand has six chắn and four cạ and isDkBachThu is set, but without a winning card that does
  // not make a Bạch thủ.
  EXPECT_FALSE(tk.isBachThu);
  EXPECT_FALSE(tk.cardAnCuoi);
  EXPECT_EQ(tay.size(), 20u);
  EXPECT_EQ(dsCuoc(tk), (DsCuoc{CuocSac::THIEN_U}));
}

TEST(ChanU, WinByChiuRecordsChiuUAndBachThu) {
  // the fourth 3-van was taken by chíu: six chắn and four cạ now lie in hand and eaten
  const DsBai tay = xep("2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 7-sach 7-sach "
                        "8-vanj 8-van 4-vanj 4-van 2-sach 2-van 9-sach 9-van");
  const DsBai an = xep("3-van 3-van 3-van 3-van");
  ASSERT_EQ(KiemTraU::kiemTraU(tay, an, std::nullopt, false), -1);  // 8 chắn 4 cạ: twelve pairs, no
  // Without the two 7-sach the hand has four chắn and four cạ, which with the two eaten chắn come
  // to exactly ten pairs, six of them chắn.
  const DsBai tay2 = xep("2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj "
                         "8-vanj 8-van 4-vanj 4-van 2-sach 2-van 9-sach 9-van");
  ASSERT_EQ(KiemTraU::kiemTraU(tay2, an, std::nullopt, false), 0);
  TongKeNguoiChoi tk;
  tk.isDkBachThu = false;
  // The winning chíu is already in this count, so dsCuoc must not list CHIU beside CHIU_U; only a
  // chíu before it would add that.
  tk.iSoChiu = 1;
  tk.isDanh = true;
  EXPECT_EQ(vietDsBai(uChiu(tay2, an, tk, mot("3-van"), false)), "3-van 3-van 3-van 3-van");
  EXPECT_TRUE(tk.isChiuU);
  EXPECT_TRUE(tk.isBachThu);
  EXPECT_EQ(dsCuoc(tk), (DsCuoc{CuocSac::CHIU_U, CuocSac::BACH_THU}));
  EXPECT_EQ(iDiem(tk), 5);
}

TEST(ChanU, TrialCountsAnEarlierChiuLikeTheRealWin) {
  // one chíu made earlier, then the win on the fourth copy drawn by another seat:
  // Chíu ù and Chíu, 4 points, so a computer under the 4-11 rule takes it
  DsBai tay = xep("6-vanj 6-vanj 6-vanj 5-van 5-van 9-sach 9-sach 3-van 3-van 8-vanj 8-van 4-vanj 4-van "
                  "2-sach 2-van");
  DsBai an = xep("2-vanj 2-vanj 2-vanj 2-vanj");
  TongKeNguoiChoi tk;
  tk.isDanh = true;
  tk.iSoChiu = 1;
  const Card card = mot("6-vanj");
  ASSERT_EQ(KiemTraU::kiemTraU(tay, an, card, hanCheChiChi(card, true, false)), 0);
  // The trial must work on a copy of the record: the score is 3 for Chíu ù and 1 for the earlier
  // chíu, yet iSoChiu is still 1 afterwards and isChiuU still false. Only uBai raises the count to
  // 2.
  EXPECT_EQ(iDiemU(tay, an, tk, card, false), 4);
  EXPECT_EQ(tk.iSoChiu, 1);
  EXPECT_FALSE(tk.isChiuU);
  uBai(tay, an, tk, card, false);
  EXPECT_EQ(iDiem(tk), 4);
  EXPECT_EQ(tk.iSoChiu, 2);
}

TEST(ChanU, WinningBonCountsOnce) {
  DsBai tay = xep("4-van 4-van 3-van"), an = xep("3-van 3-van");
  TongKeNguoiChoi tk;
  tk.isDanh = true;
  // The key of the 3-van chắn already eaten. The win adds the same key a second time, which makes
  // it a bòn; soBonTruoc leaves that winning one out, so it is not scored twice.
  tk.listChan = {"3_1"};
  uBai(tay, an, tk, mot("3-van"), false);
  EXPECT_TRUE(tk.isUBon);
  EXPECT_EQ(tk.iSoAnBon, 1);
  EXPECT_EQ(soBonTruoc(tk), 0);
  EXPECT_EQ(tk.listChan, (std::vector<std::string>{"3_1", "3_1"}));
}

TEST(ChanTongKe, NewGameResetsAllButThongAndChanKeysCountBon) {
  TongKeNguoiChoi tk;
  // The result says whether the key was there before, so only the second call returns true and
  // counts a bòn.
  EXPECT_FALSE(tk.addChan("5_0"));
  EXPECT_TRUE(tk.addChan("5_0"));
  EXPECT_EQ(tk.iSoAnBon, 1);
  // Takes out one entry, not every equal one, so one "5_0" is left of the two.
  tk.removeChan("5_0");
  EXPECT_EQ(tk.listChan.size(), 1u);
  EXPECT_EQ(TongKeNguoiChoi::khoaChan(mot("10-van")), "10_1");
  tk.isThong = true;
  tk.isDkBachThu = false;
  tk.isDanh = tk.isChi = tk.isNguOngBatCa = true;
  tk.iSoChiu = tk.iSoLeo = tk.iSoTom = 2;
  tk.cardAnCuoi = mot("2-vanj");
  // The start value of isDkBachThu is true, so the reset has to set it again rather than clear it
  // with the other flags.
  tk.vanMoi();
  EXPECT_TRUE(tk.isThong);
  EXPECT_TRUE(tk.isDkBachThu);
  EXPECT_FALSE(tk.isDanh || tk.isChi || tk.isNguOngBatCa || tk.cardAnCuoi);
  EXPECT_EQ(tk.iSoChiu + tk.iSoAnBon + tk.iSoLeo + tk.iSoTom, 0);
  EXPECT_TRUE(tk.listChan.empty());
}

}  // namespace
}  // namespace Chan
