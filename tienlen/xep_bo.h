#pragma once
// Grouping a hand by the fixed greedy order: fours of a kind, runs of pairs,
// pairs and triples, straights, then the 2s and the leftover singles. The
// searches walk the sorted hand upward, stop at the first 2, skip cards
// already taken (isTrongBo) and mark what they return in dsBai.
#include <cstdint>

#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

struct TimTuQuy {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free four of a kind, or empty
};
struct TimBoThong {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free run of 3+ pairs, or empty
};
struct TimBoDoi {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free pair or triple, or empty
};
struct TimDay {
  static DanhSachBC tim(DanhSachBC& dsBai);  // the next free straight, or empty
};

struct XepBo {
  // Groups dsBai (sorted ascending, marks clear) into baiTay, replacing what
  // it held; its lists are refilled in place, keeping their room. cuoc and
  // isMay do not change the result.
  static void xep(BaiTay& baiTay, DanhSachBC& dsBai, std::int64_t cuoc = 0, bool isMay = true);
  // Regrouping a seat's hand: clears the marks of dsBai, sorts it when it is
  // out of order, then groups it as xep does.
  static void xepLai(BaiTay& baiTay, DanhSachBC& dsBai);
  // The steps of xep, also usable alone on a pooled list.
  static void nhatTuQuy(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatDoiThong(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatDoi(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatSanhDay(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatHai(BaiTay& baiTay, DanhSachBC& dsBai);
  static void nhatQuanQue(BaiTay& baiTay, DanhSachBC& dsBai);
  // Convenience: sorts a copy of the hand, clears its marks and groups it.
  static BaiTay xepBai(const DanhSachBC& hand);
};

}  // namespace tlmn
