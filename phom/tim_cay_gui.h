#pragma once
// Sending (gửi): the cards of a hand that can be added to a laid-down meld.
#include "phom/bc.h"

namespace Phom {

struct TimCayGui {
  // The hand cards (hand sorted ascending) that can be sent onto meld: the fourth
  // card of a three-card same-rank meld, or the cards that extend a run upwards
  // then downwards. Any other list takes nothing.
  static DanhSach dsGui(const DanhSach& hand, const DanhSach& meld);
  // Onto a run (sorted first): upward cards first, then downward cards.
  static DanhSach dsGuiPhomDay(const DanhSach& hand, const DanhSach& meld);
  // Onto a same-rank meld of exactly three cards: the first hand card of that rank.
  static DanhSach dsGuiPhomNgang(const DanhSach& hand, const DanhSach& meld);
};

}  // namespace Phom
