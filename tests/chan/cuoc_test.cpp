/*
 * Ties winning to scoring. Hands from a shared case table are won through uBai, and the record it
 * leaves must give the expected cước list, points, text and ga; further tests feed hand-filled
 * records and bare lists to the same scoring functions. uBai changes the hand, eaten list and
 * record passed to it, so whatever concerns the position before the win is checked ahead of that
 * call.
 */
#include <gtest/gtest.h>

#include <set>

#include "bai_test_util.h"
#include "van_u.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra_u.h"

namespace Chan {
namespace {
using namespace CuocSac;
using test::mot;
using test::xep;
using test::UCase;
using test::cacVan;
using test::truocU;

TEST(ChanCuoc, EveryCuocFoundAndScoredOnWinningHands) {
  // Collects each cước met in the table, so that the final count fails when a cước has no winning
  // hand to show it.
  std::set<int> thay;
  for (const UCase& c : cacVan()) {
    SCOPED_TRACE(c.ten);
    test::VanTruocU v = truocU(c);
    DsBai tay = v.tay;
    const DsBai an0 = v.an;
    const std::optional<Card> card = v.card;
    TongKeNguoiChoi tk = v.tk;
    // With a winning card, the hand is tested together with it and 0 means a win; without one, the
    // hand must already be complete by itself.
    if (card) {
      ASSERT_EQ(KiemTraU::kiemTraU(tay, an0, card, hanCheChiChi(*card, true, false)), 0) << "not a winning hand";
    } else {
      ASSERT_TRUE(KiemTraU::isU(tay, an0, false)) << "not a winning hand";
    }
    const DsBai tayTruoc = tay;
    // the trial sees the same points as the real win, and changes nothing
    EXPECT_EQ(iDiemU(tay, an0, tk, card, c.tuBoc), c.diem);
    EXPECT_EQ(vietDsBai(tay), vietDsBai(tayTruoc));
    // uBai records the winning card in the player's record, so a value here would mean the trial
    // had written to it.
    EXPECT_FALSE(tk.cardAnCuoi);
    DsBai an = an0;
    uBai(tay, an, tk, card, c.tuBoc);
    EXPECT_EQ(dsCuoc(tk), c.ds);
    EXPECT_EQ(iDiem(tk), c.diem);
    EXPECT_EQ(sCuoc(tk), c.text);
    EXPECT_EQ(soGa(tk), c.ga);
    // A won position always holds 20 cards over both lists, the winning card included.
    EXPECT_EQ(tay.size() + an.size(), 20u);
    thay.insert(c.ds.begin(), c.ds.end());
    // Xuông stands for an empty list and never appears in one, so it has to be added by hand to
    // reach SO_CUOC.
    if (c.ds.empty()) thay.insert(XUONG);
  }
  EXPECT_EQ(thay.size(), static_cast<std::size_t>(SO_CUOC));
}

TEST(ChanCuoc, ListsOfRecordsTextAndPoints) {
  struct Case { const char* ten; TongKeNguoiChoi tk; DsCuoc ds; int diem; const char* text; int ga; };
  // Fills a fresh record inside the table row, so a row names only the fields that differ from the
  // defaults.
  auto tk = [](auto f) {
    TongKeNguoiChoi t;
    f(t);
    return t;
  };
  for (const Case& c : {
           // A win by chíu or bòn is taken off its counter: iSoChiu 3 with isChiuU leaves 2 Chíu.
           // The first of a leading counted cước is worth DIEM and each further one adds DICH, so
           // three lèo give 5 + 2 + 2 = 9.
           Case{"Thông and two chíu", tk([](auto& t) { t.isThong = true; t.iSoChiu = 2; }), {THONG, CHIU}, 5,
                "Thông, 2 Chíu", 0},
           Case{"two earlier chíu and Chíu ù", tk([](auto& t) { t.iSoChiu = 3; t.isChiuU = true; }), {CHIU_U, CHIU},
                5, "Chíu ù, 2 Chíu", 0},
           Case{"one bòn in play is scored", tk([](auto& t) { t.iSoAnBon = 1; }), {BON}, 3, "Có bòn", 0},
           Case{"two bòn before a Ù bòn", tk([](auto& t) { t.iSoAnBon = 3; t.isUBon = true; }), {U_BON, BON}, 5,
                "Ù bòn, 2 Có bòn", 0},
           Case{"two tôm and Thập thành", tk([](auto& t) { t.iSoTom = 2; t.isThapThanh = true; }),
                {THAP_THANH, TOM}, 14, "Thập thành, 2 Tôm", 1},
           Case{"Địa ù is dropped under Thiên ù", tk([](auto& t) { t.isThienU = t.isDiaU = true; }), {THIEN_U}, 3,
                "Thiên ù", 0},
           Case{"three lèo", tk([](auto& t) { t.iSoLeo = 3; }), {LEO}, 9, "3 Lèo", 0},
           Case{"Bạch thủ chi with Ù bòn and Chì",
                tk([](auto& t) { t.isBachThu = t.isBachThuChi = t.isUBon = t.isChi = true; t.iSoAnBon = 1; }),
                {CHI, U_BON, BACH_THU_CHI}, 8, "Chì, Ù bòn, Bạch thủ chi", 3},
           Case{"Nhà lầu and Hoa rơi together",
                tk([](auto& t) { t.isNhaLauXeHoi = t.isHoaRoiCuaPhat = t.isBachThu = t.isChi = true; }),
                {NHA_LAU_XE_HOI, HOA_ROI_CUA_PHAT}, 47, "Nhà lầu xe hơi, Hoa rơi cửa phật", 1},
       }) {
    SCOPED_TRACE(c.ten);
    EXPECT_EQ(dsCuoc(c.tk), c.ds);
    EXPECT_EQ(iDiem(c.tk), c.diem);
    EXPECT_EQ(sCuoc(c.tk), c.text);
    EXPECT_EQ(soGa(c.tk), c.ga);
  }
  // a leading counted cước held zero times is worth DIEM - DICH
  EXPECT_EQ(iDiem({LEO}, SoDem{}), 3);
  EXPECT_EQ(iDiem({}, SoDem{}), 2);
  EXPECT_EQ(sCuoc({}, SoDem{}), "Xuông");
  // Indices outside the cước table are skipped, and Thông still scores as the leading cước.
  EXPECT_EQ(iDiem({99, -1, THONG}, SoDem{}), 3);
}

TEST(ChanCuoc, HeldCuocAndListOverlap) {
  TongKeNguoiChoi t;
  t.isThienU = t.isDiaU = true;
  t.iSoAnBon = 1;
  t.isUBon = true;
  EXPECT_FALSE(kiemTraCuoc(t, DIA_U));
  EXPECT_TRUE(kiemTraCuoc(t, THIEN_U));
  // The only bòn is the one that won, so 1 - 1 leaves none to hold as a separate cước.
  EXPECT_FALSE(kiemTraCuoc(t, BON));
  EXPECT_TRUE(kiemTraCuoc(t, U_BON));
  // Xuông counts as held even though this record has other cước, and so does an index beyond the
  // table; a caller that needs a valid index must check the range itself.
  EXPECT_TRUE(kiemTraCuoc(t, XUONG));
  EXPECT_TRUE(kiemTraCuoc(t, 40));
  // One shared cước is enough, wherever it stands in the two lists.
  EXPECT_TRUE(coCuoc({1, 5}, {7, 5}));
  EXPECT_FALSE(coCuoc({1, 5}, {7}));
}

}  // namespace
}  // namespace Chan
