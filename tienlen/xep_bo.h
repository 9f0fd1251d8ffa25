#pragma once
// Grouping a hand by the fixed greedy order: fours of a kind, runs of pairs,
// pairs and triples, straights, then the 2s and the leftover singles. The
// searches walk the sorted hand upward, stop at the first 2, skip the cards
// already taken and mark what they return; the marks are the pass's own
// (cards::DauNhom, one entry a card of the list), never the cards'.
#include <cstdint>

#include "cards/xep_bo.h"
#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

using cards::DauNhom;

// Each search gives the next combination of its shape among the cards of
// dsBai not yet taken in dau (made for dsBai), or an empty list, and marks
// the cards it gives in dau.
struct TimTuQuy {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a four of a kind
};
struct TimBoThong {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a run of 3+ pairs
};
struct TimBoDoi {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a pair or triple
};
struct TimDay {
  static DanhSachBC tim(const DanhSachBC& dsBai, DauNhom& dau);  // a straight
};

struct XepBo {
  // Groups dsBai (sorted ascending) into baiTay, replacing what it held; its
  // lists are refilled in place, keeping their room. cuoc and isMay do not
  // change the result.
  static void xep(BaiTay& baiTay, const DanhSachBC& dsBai, std::int64_t cuoc = 0, bool isMay = true);
  // Regrouping a seat's hand: sorts dsBai when it is out of order, then
  // groups it as xep does.
  static void xepLai(BaiTay& baiTay, DanhSachBC& dsBai);
  // The steps of xep, also usable alone on a pooled list, with the marks of
  // the pass over it.
  static void nhatTuQuy(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatDoiThong(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatDoi(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatSanhDay(BaiTay& baiTay, const DanhSachBC& dsBai, DauNhom& dau);
  static void nhatHai(BaiTay& baiTay, const DanhSachBC& dsBai);
  static void nhatQuanQue(BaiTay& baiTay, const DanhSachBC& dsBai, const DauNhom& dau);
  // Convenience: sorts a copy of the hand and groups it.
  static BaiTay xepBai(const DanhSachBC& hand);
  // A play that is one whole combination of the grouping (a single or a 2
  // left alone, all of the 2s played, a pair, triple, straight, run of pairs
  // or four of a kind as grouped) leaves the hand's grouping as it was but
  // for that combination: takes it out of baiTay and says true. False,
  // changing nothing, for any other play (one that breaks a combination:
  // the hand must be regrouped). Only for a dealt hand's grouping (see
  // laTayThuong), bo ascending.
  static bool boBoNguyen(BaiTay& baiTay, const DanhSachBC& bo);
  // A hand as dealt from one deck: ascending, valid and distinct cards (what
  // is left of it after plays and exchanges stays so).
  static bool laTayThuong(const DanhSachBC& hand);

};

}  // namespace tlmn
