#pragma once
// Meld (phỏm) tests. A run (phỏm dọc) is three or more cards of one suit with
// consecutive ranks, the ace only below the two; a same-rank group (phỏm ngang)
// is three or four cards of one rank.
#include "phom/bc.h"

namespace Phom {

struct KiemTraPhom {
  // At least 3 cards, each (in list order) of the suit of the one before and one rank higher.
  static bool IsPhomDoc(const DanhSach& list);
  // At least 3 cards, all of one rank.
  static bool IsPhomNgang(const DanhSach& list);
  // True when the meld holds a card equal to card.
  static bool baiTrongPhom(const BC& card, const DanhSach& meld);
  // Two melds are disjoint when no card of one equals a card of the other.
  static bool haiPhomHopLe(const DanhSach& a, const DanhSach& b);
};

}  // namespace Phom
