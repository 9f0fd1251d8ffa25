#pragma once
// The ascending sort every rule relies on: by rank, then suit.
#include <utility>
#include <vector>

#include "cards/the_bai.h"
#include "tienlen/bc.h"

namespace tlmn {

struct SapXep {
  // Sorts in place by khoaSapXep, ascending. T is BC or a card view extending it.
  template <class T>
  static void SapXepTuNhoDenTo(std::vector<T>& ds) {
    cards::sapXepTuNhoDenTo(ds);
  }
};

}  // namespace tlmn
