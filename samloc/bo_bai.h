#pragma once
// The Sâm lốc deck (cards/bo_bai.h): 52 cards with their own seeded
// generator, shuffled by one pass. Sâm deals four hands of 10; the 12 cards
// left stay in the deck unused.
#include "cards/bo_bai.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

class BoBai : public cards::BoBai<BC, 1> {
 public:
  using cards::BoBai<BC, 1>::BoBai;
  static constexpr int SO_BAI_TREN_TAY = 10;  // cards in a Sâm hand
};

}  // namespace SamLoc::Cards
