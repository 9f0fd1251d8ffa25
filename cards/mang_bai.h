#pragma once
// The played-cards matrix of Tiến lên: 13 rows (rank code - 1) of
// 4 counts (suit code), all zero when made. A table marks each card as it is
// laid down; the computer players read which cards are gone.
#include <array>
#include <vector>

#include "cards/the_bai.h"

namespace cards {

using MangBai = std::array<std::array<int, 4>, 13>;

// Marks every card of the deck in ds with a 1; other codes are passed over.
template <class C>
void danhDau(MangBai& m, const std::vector<C>& ds) {
  for (const C& c : ds)
    if (laBaiThat(c)) m[c.so - 1][c.chat] = 1;
}

}  // namespace cards
