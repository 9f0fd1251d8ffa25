#pragma once
// Sorting a hand: by rank and suit, and into melds, sets and loose cards.
#include "phom/bc.h"
#include "phom/cac_bo.h"
#include "phom/ham_ve_mang.h"

namespace Phom {

struct SapXep {
  // Ascending by rank, then suit (key so * 10 + chat), in place, by exchange:
  // each position is swapped with every later card whose key is smaller.
  static void SapXepTuNhoDenTo(DanhSach& list);

  // Splits the hand (sorted first) into its best melds (every eaten card in a
  // meld, no meld with two eaten cards), then sets among the rest, then loose
  // cards; hand becomes those cards in that order. isLoaiCaQue drops same-rank
  // sets no live card can complete; isMay false also attaches loose same-suit
  // neighbours to same-rank sets (the person's display grouping).
  static BaiPhom SapXepPhomCa(DanhSach& hand, const DanhSach& eaten, bool isLoaiCaQue, bool isMay,
                              const MangBai& mangCacBaiDaDanh);
};

}  // namespace Phom
