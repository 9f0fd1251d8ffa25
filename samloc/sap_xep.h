#pragma once
// The ascending sort of hands: by rank, then suit.
#include <vector>

#include "cards/the_bai.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

struct SapXep {
  // T is BC or a card view extending it.
  template <class T>
  static void SapXepTuNhoDenTo(std::vector<T>& ds) {
    cards::sapXepTuNhoDenTo(ds);
  }
};

}  // namespace SamLoc::Cards
