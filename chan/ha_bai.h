#pragma once
// Laying a winning hand down in three rows: its chắn, its cạ and the winning group.
#include "chan/card.h"

namespace Chan {

struct HaBai {
  DsBai chan;   // pairs of identical cards
  DsBai ca;     // pairs of one value in two suits
  DsBai nhomU;  // the winning group, shown once
};

// tay: the winner's hand; an: its eaten list with the winning group at its end (as the
// win bookkeeping leaves it); nhomU: the winning group. Singles are not shown.
HaBai haBai(const DsBai& tay, const DsBai& an, const DsBai& nhomU);

}  // namespace Chan
