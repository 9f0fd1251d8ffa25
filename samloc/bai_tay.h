#pragma once
// A Sâm hand grouped into combinations (built by XepBo.xep; the lists are
// those of cards/bai_tay.h). Sâm has no runs of pairs: doiThong is kept for
// the shared layout and stays empty.
#include "cards/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

// Combinations of one shape, in the order found; each inner list ascending.
using CaBoBai = cards::CaBoBai<BC>;

// tuQuy: fours of a kind (four 2s included); sanhDay: straights (3 or more
// cards, never through a 2); boBa, boDoi: triples and pairs; quanLe: the
// singles (never 2s); quanHai: all the 2s of the hand (also when they are a
// four of a kind).
struct BaiTay : cards::BaiTay<BC> {};

}  // namespace SamLoc::Cards
