/*
 * Checks the rule functions that judge an eat or a discard, then what a broken rule does to the
 * move. Cards are written as strings, turned into lists and passed to kiemTraAn or kiemTraDanh,
 * which answer with an error code or -1 for an allowed move; Loi::ten gives the text of that code.
 * Between them the two tables reach all eighteen codes, 0 to 17. The later test feeds codes to
 * xuLyLoiAn and xuLyLoiDanh, which return whether the move still goes ahead and write the penalty
 * into a DauPhat.
 */
#include <gtest/gtest.h>

#include "bai_test_util.h"
#include "chan/kiem_tra_an.h"
#include "chan/loi.h"

namespace Chan {
namespace {
using test::bai;
using test::mot;
using test::xep;

struct AnCase {
  const char* baiAn;
  const char* baiChon;
  const char* tay;
  const char* an;
  // Code 10 does not need the two cạ cards to be neighbours: in "3-sach 8-van 3-van" the 3-sach
  // and 3-van count with the 8-van between them.
  const char* danh;
  const char* duoi;
  // With isBoc false the last entry is the card being eaten and is left out of the search. So
  // "7-van 5-vanj" lets the 5-vanj be eaten, while "5-vanj 7-van 5-vanj" gives code 6 because of
  // its first copy.
  const char* cuaTren;
  // True makes every entry of cuaTren a card that was passed over: a lone 5-vanj there is enough
  // for code 6.
  bool isBoc;
  int code;
  const char* text;
};

// Close pairs of rows mark where a rule stops. A hand of 7-vanj 7-sach gives code 3 for the 7-van,
// but a second 7-sach lifts it, since the two 7-sach form a chắn and leave 7-vanj as the free
// partner. Code 15 needs a whole cạ among the eaten cards: 5-van 5-sach gives it, a single 5-van
// does not.
TEST(ChanKiemTraAn, EveryEatRuleErrorAndTheAllowedEats) {
  // For code 4 the hand holds five chắn and two singles, and four cạ are already eaten. Taking
  // 6-van with 6-sach would make a fifth cạ: ten pairs, but with five chắn, one short of a win.
  const char* chanCa5 = "10-van 10-van 9-vanj 9-vanj 8-sach 8-sach 3-sach 3-sach 2-van 2-van 6-sach 5-vanj";
  const char* an4Ca = "6-vanj 6-van 5-van 5-sach 7-van 7-vanj 4-van 4-sach";
  for (const AnCase& c : {
           AnCase{"7-van", "5-vanj", "5-vanj", "", "", "", "", true, 0, "Không phải chắn cạ"},
           AnCase{"6-vanj", "6-van", "6-van 6-vanj", "", "", "", "", true, 1, "Ăn treo tranh"},
           AnCase{"4-sach", "4-sach", "4-sach 4-sach 4-sach", "", "", "", "", true, 2,
                  "Chíu được nhưng lại ăn thường"},
           AnCase{"7-van", "7-vanj", "7-vanj 7-sach", "", "", "", "", true, 3, "Ăn chọn cạ"},
           AnCase{"6-van", "6-sach", chanCa5, an4Ca, "", "", "", true, 4, "Ăn cạ chuyển chờ"},
           AnCase{"5-sach", "5-vanj", "5-vanj 5-vanj", "", "", "", "", true, 5, "Có chắn cấu cạ"},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "", "", "", "5-vanj 7-van 5-vanj", false, 6, "Bỏ chắn ăn chắn"},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "", "", "5-vanj", "", true, 6, "Bỏ chắn ăn chắn"},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "", "", "", "5-vanj", true, 6, "Bỏ chắn ăn chắn"},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "", "", "5-vanj 5-sach", false, 7, "Bỏ chắn ăn cạ"},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "", "5-van", "", true, 8, "Bỏ cạ ăn cạ"},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "", "", "5-van 5-sach", false, 8, "Bỏ cạ ăn cạ"},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "3-sach 8-van 3-van", "", "", true, 10, "Đánh cạ ăn cạ"},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "5-van", "", "", true, 11, "Xé cạ ăn cạ"},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "", "5-vanj", "", "", true, 12,
                  "Đánh 1 quân rồi sau lại ăn đúng quân đó"},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "5-sach", "", "", true, 12,
                  "Đánh 1 quân rồi sau lại ăn đúng quân đó"},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "5-van 5-sach", "", "", "", true, 15,
                  "Ăn cạ rồi lại ăn chắn cùng hàng"},
           // allowed: a chắn, a cạ, two ba đầu partners, the discard itself not searched
           AnCase{"5-vanj", "5-vanj", "5-vanj 9-sach", "", "", "", "", true, -1, ""},
           AnCase{"5-sach", "5-vanj", "5-vanj", "", "", "", "", true, -1, ""},
           AnCase{"7-van", "7-vanj", "7-vanj 7-sach 7-sach", "", "", "", "", true, -1, ""},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "", "", "", "7-van 5-vanj", false, -1, ""},
           AnCase{"5-vanj", "5-vanj", "5-vanj", "9-van 9-van 5-van", "", "", "", true, -1, ""},
       }) {
    // The discards and rows keep the order they are written in, which matters because the last
    // entry of cuaTren can have its own meaning.
    const DsBai tay = xep(c.tay), an = xep(c.an), danh = bai(c.danh), duoi = bai(c.duoi);
    const int code = KiemTraAn::kiemTraAn(mot(c.baiAn), mot(c.baiChon), BaiCuaCho{tay, an, danh, duoi},
                                          bai(c.cuaTren), c.isBoc);
    EXPECT_EQ(code, c.code) << c.baiAn << " with " << c.baiChon << " hand " << c.tay;
    EXPECT_EQ(Loi::ten(code), c.text) << c.code;
  }
}

struct DanhCase {
  const char* baiDanh;
  // Pair type decides here: after 7-van 7-vanj (a cạ) a second card of rank 5 in the discards
  // gives code 16, after 7-van 7-van (a chắn) it is allowed.
  const char* an;
  const char* danh;
  const char* duoi;
  // Unlike in the eat check no end of this row is skipped: 5-vanj gives code 9 whether it stands
  // first or last.
  const char* cuaTren;
  int code;
  const char* text;
};

TEST(ChanKiemTraDanh, EveryDiscardRuleErrorAndTheAllowedDiscard) {
  for (const DanhCase& c : {
           DanhCase{"5-vanj", "", "", "", "5-vanj 3-sach", 9, "Bỏ chắn đánh chắn"},
           DanhCase{"5-vanj", "", "", "", "3-sach 5-vanj", 9, "Bỏ chắn đánh chắn"},
           DanhCase{"5-vanj", "", "", "5-vanj", "", 9, "Bỏ chắn đánh chắn"},
           DanhCase{"5-vanj", "", "5-vanj", "", "", 13, "Đánh đôi chắn đi"},
           DanhCase{"5-vanj", "5-vanj 5-vanj", "", "", "", 14, "Ăn 1 con rồi sau lại đánh đúng con đó"},
           DanhCase{"5-vanj", "7-van 7-vanj", "5-van", "", "", 16, "Đánh cạ khi đẵ ăn cạ"},
           DanhCase{"5-vanj", "5-van 5-sach", "", "", "", 17, "Ăn cạ đánh con cùng hàng"},
           DanhCase{"5-vanj", "", "", "", "", -1, ""},
           DanhCase{"5-vanj", "7-van 7-van", "5-van", "", "5-sach", -1, ""},
           DanhCase{"5-vanj", "7-van 7-vanj", "", "", "", -1, ""},
       }) {
    // The extra 9-sach has another rank than the discarded 5-vanj, so the hand itself offers no
    // pair that could sway the result.
    const DsBai tay = xep(std::string(c.baiDanh) + " 9-sach"), an = xep(c.an), danh = bai(c.danh),
                duoi = bai(c.duoi);
    const int code = KiemTraDanh::kiemTraDanh(mot(c.baiDanh), bai(c.cuaTren), BaiCuaCho{tay, an, danh, duoi});
    EXPECT_EQ(code, c.code) << c.baiDanh << " eaten " << c.an << " discarded " << c.danh;
    EXPECT_EQ(Loi::ten(code), c.text) << c.code;
  }
}

TEST(ChanLoi, EighteenCodesEachWithItsText) {
  EXPECT_EQ(Loi::SO_LOI, 18);
  for (int code = 0; code < Loi::SO_LOI; ++code) EXPECT_FALSE(Loi::ten(code).empty()) << code;
  EXPECT_EQ(Loi::ten(Loi::BO_CHAN_DANH_CHAN), "Bỏ chắn đánh chắn");
  // The checks answer -1 for an allowed move, so ten must accept it, and 18 is one past the last
  // code; both give an empty text.
  EXPECT_EQ(Loi::ten(-1), "");
  EXPECT_EQ(Loi::ten(18), "");
}

TEST(ChanLoi, WhatAnErrorDoesToTheHuman) {
  // thucHien is the expected return value, the rest the expected DauPhat. Without nangCao an error
  // refuses the move and leaves no mark. With it the move goes ahead, except for code 0, and the
  // code picks the mark: 1 and 2 set isTreoTranh without a text, 3 sets isUBao, and 5, 9, 15 and
  // 17 set isBao.
  struct Case { int code; bool nangCao; bool an; bool thucHien; bool bao; bool treo; bool uBao; const char* sLoi; };
  for (const Case& c : {
           Case{-1, false, true, true, false, false, false, ""},
           Case{-1, true, true, true, false, false, false, ""},
           Case{5, false, true, false, false, false, false, ""},
           // two unrelated cards are never eaten, whatever the option
           Case{0, false, true, false, false, false, false, ""},
           Case{0, true, true, false, false, false, false, ""},
           Case{1, true, true, true, false, true, false, ""},
           Case{2, true, true, true, false, true, false, ""},
           Case{3, true, true, true, false, false, true, "Ăn chọn cạ"},
           Case{5, true, true, true, true, false, false, "Có chắn cấu cạ"},
           Case{15, true, true, true, true, false, false, "Ăn cạ rồi lại ăn chắn cùng hàng"},
           Case{9, false, false, false, false, false, false, ""},
           Case{9, true, false, true, true, false, false, "Bỏ chắn đánh chắn"},
           Case{17, true, false, true, true, false, false, "Ăn cạ đánh con cùng hàng"},
       }) {
    // A new record for each row, because marks and text stay in it from one call to the next, as
    // the checks after the loop rely on.
    DauPhat dau;
    const bool thucHien = c.an ? xuLyLoiAn(c.code, c.nangCao, dau) : xuLyLoiDanh(c.code, c.nangCao, dau);
    EXPECT_EQ(thucHien, c.thucHien) << c.code << " " << c.nangCao;
    EXPECT_EQ(dau.isBao, c.bao) << c.code;
    EXPECT_EQ(dau.isTreoTranh, c.treo) << c.code;
    EXPECT_EQ(dau.isUBao, c.uBao) << c.code;
    EXPECT_EQ(dau.sLoi, c.sLoi) << c.code;
  }
  // after giving up a win, the penalty text of that stays
  DauPhat dau;
  dau.isUBaoPhat8D2N = true;
  dau.sLoi = "Bỏ ù";
  EXPECT_TRUE(xuLyLoiAn(Loi::CO_CHAN_CAU_CA, true, dau));
  EXPECT_EQ(dau.sLoi, "Bỏ ù");
  EXPECT_TRUE(dau.isBao);
  // a discard error after an eat error keeps the eat's text
  DauPhat hai;
  EXPECT_TRUE(xuLyLoiAn(Loi::BO_CA_AN_CA, true, hai));
  EXPECT_TRUE(xuLyLoiDanh(Loi::DANH_DOI_CHAN, true, hai));
  EXPECT_EQ(hai.sLoi, "Bỏ cạ ăn cạ");
}

}  // namespace
}  // namespace Chan
