#pragma once
// The Tiến lên deck (cards/bo_bai.h): 52 cards with their own seeded
// generator, shuffled by two passes, dealt as four hands of 13.
#include "cards/bo_bai.h"
#include "tienlen/bc.h"

namespace tlmn {

class BoBai : public cards::BoBai<BC, 2> {
 public:
  using cards::BoBai<BC, 2>::BoBai;
};

// The 52 cards in order, 3 of spades first.
inline DanhSachBC taoBoBaiMoi() { return cards::taoBoBaiMoi<BC>(); }

}  // namespace tlmn
