#pragma once
// A Tiến lên hand grouped into combinations (built by XepBo.xep; the lists
// are those of cards/bai_tay.h).
#include "cards/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

// Combinations of one shape, in the order found; each inner list ascending.
using CaBoBai = cards::CaBoBai<BC>;

// tuQuy: fours of a kind (never of 2s); doiThong: runs of consecutive pairs
// (6, 8 or more cards); sanhDay: straights (3 or more cards); boBa, boDoi:
// triples and pairs; quanLe: the singles (never 2s); quanHai: all the 2s.
struct BaiTay : cards::BaiTay<BC> {
  // Strength per card for the computer player (higher is stronger); 0 when empty.
  float baiKhoe() const;
};

}  // namespace tlmn
