#pragma once
// Grouping a Sâm hand by the fixed greedy order: fours of a kind, pairs and
// triples, straights, then the 2s and the leftover singles. The searches walk
// the sorted hand upward, skip the cards already taken and mark what they
// return; the marks are the pass's own (cards::DauNhom, one entry a card of
// the list), never the cards'. Only the four-of-a-kind search goes past the
// first 2, so four 2s are a four of a kind, and no straight ever holds a 2.
#include <cstdint>

#include "cards/xep_bo.h"
#include "samloc/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

using cards::DauNhom;

// Each search gives the next combination of its shape among the cards of
// dsBai not yet taken in dau (made for dsBai), or an empty list, and marks
// the cards it gives in dau.
struct TimTuQuy {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a four of a kind
};
struct TimBoDoi {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a pair or triple
};
struct TimDay {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a straight
};

struct XepBo {
  // Fills the empty grouping baiTay from dsBai (sorted ascending).
  // cuoc and isMay do not change the result.
  static void xep(BaiTay& baiTay, const DanhSachBC& dsBai, std::int32_t cuoc = 0, bool isMay = true);
  // The steps of xep, also usable alone on a pooled list, with the marks of
  // the pass over it.
  static void nhatTuQuy(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatDoi(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatSanhDay(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatHai(BaiTay& baiTay, const DanhSachBC& dsBai);
  static void nhatQuanQue(BaiTay& baiTay, const DanhSachBC& dsBai, const DauNhom& dau);
  // Convenience: sorts a copy of the hand and groups it.
  static BaiTay xepBai(const DanhSachBC& hand);
};

}  // namespace SamLoc::Cards
