#pragma once
// Grouping a Sâm hand by the fixed greedy order: fours of a kind, pairs and
// triples, straights, then the 2s and the leftover singles. The searches walk
// the sorted hand upward, skip cards already taken (isTrongBo) and mark what
// they return in dsBai. Only the four-of-a-kind search goes past the first 2,
// so four 2s are a four of a kind, and no straight ever holds a 2.
#include <cstdint>

#include "samloc/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

struct TimTuQuy {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free four of a kind, or empty
};
struct TimBoDoi {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free pair or triple, or empty
};
struct TimDay {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free straight, or empty
};

struct XepBo {
  // Fills the empty grouping baiTay from dsBai (sorted ascending, marks clear).
  // cuoc and isMay do not change the result.
  static void xep(BaiTay& baiTay, DanhSachBC& dsBai, std::int32_t cuoc = 0, bool isMay = true);
  // The steps of xep, also usable alone on a pooled list.
  static void nhatTuQuy(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatDoi(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatSanhDay(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatHai(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatQuanQue(BaiTay& baiTay, DanhSachBC& dsBai);
  // Convenience: sorts a copy of the hand, clears its marks and groups it.
  static BaiTay xepBai(const DanhSachBC& hand);
};

}  // namespace SamLoc::Cards
