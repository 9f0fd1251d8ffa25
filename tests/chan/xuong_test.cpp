/*
 * Checks how a won hand is turned into points and a Vietnamese result line, for the person and for
 * a computer. The person's way has two steps: moXuong looks at the penalty marks and the hand and
 * says whether a declaration may be made, and onClickXUONG weighs the declared statistics against
 * the real ones. A computer's win is settled by ketQuaMayU in one call, with nothing declared.
 * Both sides of a declaration have the same type, TongKeNguoiChoi, taken from the winning-hand
 * fixtures or filled field by field with tk.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bai_test_util.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra_u.h"
#include "chan/xuong.h"
#include "van_u.h"

namespace Chan {
namespace {
using test::mot;
using test::thatCua;
using test::xep;
using T = TongKeNguoiChoi;

// Starts from a default T, in which no cước is set, and lets f switch on just the fields a row is
// about.
T tk(const std::function<void(T&)>& f) {
  T t;
  f(t);
  return t;
}

// The verdicts are 0 right, 1 short, 2 wrong, 3 too much. Apart from the 4-11 rule, right and
// short declarations win the declared points, not the real ones, and the other two lose them. So
// Tám đỏ with two lèo pays 15 when declared with one and costs 19 when declared with three.
TEST(ChanXuong, VerdictsAndOutcomesOfADeclaration) {
  struct Case {
    // that is what the hand really holds, xuong what is declared. ga adds 5 points to a cước that
    // carries it, so Hoa rơi cửa phật is 20 without and 25 with it, but it leaves Xuông at 2.
    const char* ten; T that; T xuong; bool ga; bool luat411;
    int verdict; int thayDoi; const char* thongBao; bool thong;
  };
  // the winners' real statistics come from the winning-hand fixtures
  const T xuongTrong;  // nothing declared: Xuông
  const T xuong = thatCua("Xuông");
  const T thong = thatCua("Thông");
  const T chi = thatCua("Chì");
  // The two bòn are recorded apart: this one was eaten in play and is declared through iSoAnBon,
  // the next through isUBon. Declaring both for an Ù bòn raises 3 points to 4, and all 4 are lost.
  const T bonTrongVan = thatCua("Có bòn eaten during play");
  const T uBonMot = thatCua("Ù bòn (not also Có bòn)");
  const T haiChiu = thatCua("two chíu made earlier");
  const T bachThu = thatCua("Bạch thủ");
  const T bachThuChi = thatCua("Bạch thủ chi (not also Bạch thủ)");
  const T thienU = thatCua("Thiên ù (never also Địa ù)");
  const T tamDoHaiLeo = thatCua("Tám đỏ with two lèo");
  const T hoaRoi = thatCua("Hoa rơi cửa phật (not also Chì, Bạch thủ)");
  for (const Case& c : {
           // The same Xuông is only short for a hand with Thông (+2), but wrong for one with Chì
           // or a bòn from play (-2).
           Case{"Xuông right", xuong, xuongTrong, true, false, 0, 2, "Xuông, 2 điểm", true},
           Case{"Xuông while holding Thông", thong, xuongTrong, true, false, 1, 2,
                "Xuông, 2 điểm. Xướng thiếu cước. (Thông)", true},
           Case{"Xuông while holding Chì", chi, xuongTrong, true, false, 2, -2, "Xuông. Xướng sai. (Chì)", false},
           Case{"Xuông while holding a bòn from play", bonTrongVan, xuongTrong, true, false, 2, -2,
                "Xuông. Xướng sai. (Có bòn)", false},
           Case{"the bòn from play declared", bonTrongVan, tk([](T& t) { t.iSoAnBon = 1; }), true, false, 0, 3,
                "Có bòn, 3 điểm", true},
           Case{"Ù bòn declared also as Có bòn", uBonMot, tk([](T& t) { t.isUBon = true; t.iSoAnBon = 1; }), true,
                false, 3, -4, "Ù bòn, Có bòn. Xướng thừa cước. (Ù bòn)", false},
           Case{"Ù bòn right", uBonMot, tk([](T& t) { t.isUBon = true; }), true, false, 0, 3, "Ù bòn, 3 điểm", true},
           Case{"Chì with Hoa rơi cửa phật", hoaRoi, tk([](T& t) { t.isChi = t.isHoaRoiCuaPhat = true; }), true,
                false, 3, -26, "Chì, Hoa rơi cửa phật 1 gà. Xướng thừa cước. (Hoa rơi cửa phật 1 gà)", false},
           Case{"Hoa rơi cửa phật right", hoaRoi, tk([](T& t) { t.isHoaRoiCuaPhat = true; }), true, false, 0, 25,
                "Hoa rơi cửa phật 1 gà, 25 điểm", true},
           Case{"Hoa rơi cửa phật without gà", hoaRoi, tk([](T& t) { t.isHoaRoiCuaPhat = true; }), false, false, 0,
                20, "Hoa rơi cửa phật, 20 điểm", true},
           Case{"too few chíu", haiChiu, tk([](T& t) { t.iSoChiu = 1; }), true, false, 1, 3,
                "Có Chíu, 3 điểm. Xướng thiếu cước. (2 Chíu)", true},
           Case{"one chíu too many", haiChiu, tk([](T& t) { t.iSoChiu = 3; }), true, false, 3, -5,
                "3 Chíu. Xướng thừa cước. (2 Chíu)", false},
           Case{"chíu right", haiChiu, tk([](T& t) { t.iSoChiu = 2; }), true, false, 0, 4, "2 Chíu, 4 điểm", true},
           Case{"Bạch thủ declared for Bạch thủ chi", bachThuChi, tk([](T& t) { t.isBachThu = true; }), true, false,
                1, 4, "Bạch thủ, 4 điểm. Xướng thiếu cước. (Bạch thủ chi 1 gà)", true},
           Case{"Bạch thủ chi right", bachThuChi, tk([](T& t) { t.isBachThuChi = true; }), true, false, 0, 11,
                "Bạch thủ chi 1 gà, 11 điểm", true},
           Case{"Bạch thủ with Bạch thủ chi", bachThuChi, tk([](T& t) { t.isBachThu = t.isBachThuChi = true; }), true,
                false, 3, -12, "Bạch thủ chi, Bạch thủ 1 gà. Xướng thừa cước. (Bạch thủ chi 1 gà)", false},
           Case{"Thiên ù with Địa ù", thienU, tk([](T& t) { t.isThienU = t.isDiaU = true; }), true, false, 3, -4,
                "Thiên ù, Địa ù. Xướng thừa cước. (Thiên ù)", false},
           Case{"Thiên ù right", thienU, tk([](T& t) { t.isThienU = true; }), true, false, 0, 3, "Thiên ù, 3 điểm",
                true},
           Case{"one lèo short", tamDoHaiLeo, tk([](T& t) { t.isTamDo = true; t.iSoLeo = 1; }), true, false, 1, 15,
                "Tám đỏ, Có Lèo 1 gà, 15 điểm. Xướng thiếu cước. (Tám đỏ 2 Lèo 1 gà)", true},
           Case{"one lèo over", tamDoHaiLeo, tk([](T& t) { t.isTamDo = true; t.iSoLeo = 3; }), true, false, 3, -19,
                "Tám đỏ, 3 Lèo 1 gà. Xướng thừa cước. (Tám đỏ 2 Lèo 1 gà)", false},
           // under the 4-11 rule
           Case{"4-11: right but 3 points", chi, tk([](T& t) { t.isChi = true; }), true, true, 0, -11,
                "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", true},
           Case{"4-11: short and 2 points", thong, xuongTrong, true, true, 1, -11,
                "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", true},
           Case{"4-11: right with 4 points", bachThu, tk([](T& t) { t.isBachThu = true; }), true, true, 0, 4,
                "Bạch thủ, 4 điểm", true},
           Case{"4-11: wrong costs the declared points", chi, xuongTrong, true, true, 2, -2,
                "Xuông. Xướng sai. (Chì)", false},
           Case{"4-11: Địa ù cannot lift Thiên ù to 4", thienU, tk([](T& t) { t.isThienU = t.isDiaU = true; }), true,
                true, 3, -4, "Thiên ù, Địa ù. Xướng thừa cước. (Thiên ù)", false},
           Case{"4-11: Thiên ù alone", thienU, tk([](T& t) { t.isThienU = true; }), true, true, 0, -11,
                "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", true},
       }) {
    SCOPED_TRACE(c.ten);
    // With luat411 a right or short declaration worth under 4 points becomes a loss of 11: Chì is
    // 3 points, so -11, while Bạch thủ at exactly 4 is paid. Verdicts 2 and 3 are not fined this
    // way and cost the declared points, so Xuông for a Chì hand is -2.
    const KetQuaXuong kq = onClickXUONG(c.that, c.xuong, c.ga, c.luat411);
    EXPECT_EQ(kq.verdict, c.verdict);
    EXPECT_EQ(kq.thayDoi, c.thayDoi);
    EXPECT_EQ(kq.thongBao, c.thongBao);
    EXPECT_EQ(kq.isThong, c.thong);
    // dung follows the points and not the verdict: a right Chì under the 4-11 rule has isThong
    // true but -11 points, so dung is false.
    EXPECT_EQ(kq.dung, c.thayDoi > 0);
  }
}

// dsCuocNguoiDung lists in its own order, whatever order the fields were set in. It also keeps
// cước that exclude one another in a real hand, such as Thiên ù and Địa ù, because a declaration
// may be wrong and has to be weighed as it was made.
TEST(ChanXuong, DeclaredListTakesEveryRecordedCuocInOrder) {
  const T x = tk([](T& t) {
    t.isDiaU = t.isThienU = t.isChi = t.isThong = t.isBachThu = t.isHoaRoiCuaPhat = true;
    t.iSoChiu = 1;
    t.iSoLeo = 1;
  });
  EXPECT_EQ(dsCuocNguoiDung(x), (DsCuoc{CuocSac::THONG, CuocSac::CHI, CuocSac::HOA_ROI_CUA_PHAT, CuocSac::BACH_THU,
                                        CuocSac::LEO, CuocSac::CHIU, CuocSac::THIEN_U, CuocSac::DIA_U}));
  // Nothing set gives an empty list, not an entry for Xuông.
  EXPECT_TRUE(dsCuocNguoiDung(T{}).empty());
}

// A penalty closes the declaration: choXuong is false and the points are settled at once. When
// several apply, giving up a win goes before chờ Chi rộng, and that goes before treo tranh, so the
// last two rows give -2 and -12.
TEST(ChanXuong, OpeningTheDeclarationAppliesPenaltiesFirst) {
  // seven chắn waiting on a Chi chi, won under "Luật nâng cao"
  DsBai tay = xep("2-vanj 2-vanj 4-sach 4-sach 5-van 5-van 6-vanj 6-vanj 9-sach 9-sach 10-van 7-sach 7-sach "
                  "8-vanj 8-van 4-vanj 4-van 2-sach 2-van");
  DsBai an;
  T rong;
  rong.isDanh = true;
  // The hand has 19 cards with a single 10-van; the winning 10-van pairs it and makes 20. rong
  // receives the statistics of that win.
  uBai(tay, an, rong, mot("10-van"), false);
  // The chờ Chi rộng rows expect a loss of these same 2 points, so the score is pinned before
  // moXuong is tried.
  ASSERT_EQ(iDiem(rong), 2);
  struct Case { const char* ten; bool chiRong; DauPhat dau; T that; bool cho; int thayDoi; const char* thongBao; };
  DauPhat sach, treo, bao, boU;
  treo.isTreoTranh = true;
  bao.isBao = true;
  // sLoi is the reason quoted after "Lỗi: " in the result line. Here báo costs the hand's own
  // points, 4 for Bạch thủ, whereas giving up a win costs 12 with either hand.
  bao.sLoi = "Có chắn cấu cạ";
  boU.isBoU = boU.isUBao = boU.isUBaoPhat8D2N = true;
  boU.sLoi = "Bỏ ù";
  const T bachThu = tk([](T& t) { t.isBachThu = true; });
  for (const Case& c : {
           Case{"nothing wrong", false, sach, bachThu, true, 0, ""},
           Case{"treo tranh", false, treo, bachThu, false, 0, "Bạn bị treo tranh, 0 điểm"},
           Case{"báo", false, bao, bachThu, false, -4, "Lỗi: Có chắn cấu cạ, -4 điểm"},
           Case{"gave up a win", false, boU, bachThu, false, -12, "Lỗi: Bỏ ù, -12 điểm"},
           Case{"chờ Chi rộng", true, sach, rong, false, -2, "Lỗi: chờ Chi rộng, -2 điểm"},
           Case{"chờ Chi rộng while treo tranh", true, treo, rong, false, -2, "Lỗi: chờ Chi rộng, -2 điểm"},
           Case{"chờ Chi rộng after giving up a win", true, boU, rong, false, -12, "Lỗi: Bỏ ù, -12 điểm"},
       }) {
    SCOPED_TRACE(c.ten);
    // moXuong writes into the marks it is given, and c is const, so it gets a copy.
    DauPhat dau = c.dau;
    // With empty lists there is no wait to find in the hand, so the outcome rests on the marks and
    // the statistics.
    const MoXuong kq = c.chiRong ? moXuong(tay, an, c.that, dau) : moXuong({}, {}, c.that, dau);
    EXPECT_EQ(kq.choXuong, c.cho);
    EXPECT_EQ(kq.thayDoi, c.thayDoi);
    EXPECT_EQ(kq.thongBao, c.thongBao);
    // Finding chờ Chi rộng sets isUBao by itself; the sach and treo rows pass in marks where the
    // test did not set it.
    if (c.chiRong) {
      EXPECT_TRUE(dau.isUBao);
    }
  }
}

// A computer's real statistics are scored directly. A person under báo also pays, but without the
// gà: Bạch thủ chi gives the computer 6 + 5 = 11 and takes 6 from the person.
TEST(ChanXuong, ComputerWinSettlesAtOnce) {
  const T xuong;
  // Both flags are set, yet only Bạch thủ chi is named and counted; a person declaring the two
  // together is charged 12 in the table above.
  const T btc = tk([](T& t) { t.isBachThu = t.isBachThuChi = true; });
  struct Case { const char* ten; T that; bool ga; bool bao; const char* thongBao; int may; int nguoi; };
  for (const Case& c : {
           Case{"Chánh Tổng", xuong, true, false, "Chánh Tổng ù: Xuông, 2 điểm", 2, 0},
           Case{"Tri Huyện", btc, true, false, "Tri Huyện ù: Bạch thủ chi 1 gà, 11 điểm", 11, 0},
           Case{"Tri Huyện", btc, false, false, "Tri Huyện ù: Bạch thủ chi, 6 điểm", 6, 0},
           Case{"Lý Trưởng", btc, true, true, "Lý Trưởng ù: Bạch thủ chi 1 gà, 11 điểm. Bạn bị báo: -6", 11, -6},
           Case{"Chánh Tổng", xuong, true, true, "Chánh Tổng ù: Xuông, 2 điểm. Bạn bị báo: -2", 2, -2},
       }) {
    const KetQuaMayU kq = ketQuaMayU(c.ten, c.that, c.ga, c.bao);
    EXPECT_EQ(kq.thongBao, c.thongBao);
    EXPECT_EQ(kq.diemMay, c.may);
    EXPECT_EQ(kq.diemNguoi, c.nguoi);
  }
}

}  // namespace
}  // namespace Chan
