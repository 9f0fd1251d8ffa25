#pragma once
// The ascending sort every rule relies on: by rank, then suit.
#include <utility>
#include <vector>

#include "tienlen/bc.h"

namespace tlmn {

struct SapXep {
  // Sorts in place by khoaSapXep, ascending. T is BC or a card view extending it.
  template <class T>
  static void SapXepTuNhoDenTo(std::vector<T>& ds) {
    const std::size_t n = ds.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (khoaSapXep(ds[j]) < khoaSapXep(ds[i])) std::swap(ds[i], ds[j]);
  }
};

}  // namespace tlmn
