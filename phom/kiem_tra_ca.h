#pragma once
// Completion counts of sets (cạ): how many live cards could still turn a set
// into a meld. The dead-card matrix D of the table has 1 for a dead card.
#include "phom/bc.h"
#include "phom/ham_ve_mang.h"

namespace Phom {

struct KiemTraCa {
  // The live cards of the set's rank (by its first card), less the two in the set.
  static int soCayCoTheAnCaNgang(const DanhSach& set, const MangBai& D);
  // Two cards of one suit: neighbours count the live cards just below and just
  // above them; cards two ranks apart count the live card between them. Cards of
  // different suits, or further apart, count 0.
  static int soCayCoTheAnCaDoc(const BC& card1, const BC& card2, const MangBai& D);
  // Applied to the set's first two cards.
  static int soCayCoTheAnCaDoc(const DanhSach& set, const MangBai& D);
  // The same-rank count when the first two cards share a rank, the same-suit count otherwise.
  static int soCayCoTheAn(const DanhSach& set, const MangBai& D);
  // The dead cards of a same-suit chain: cards whose every link to their neighbours
  // in the chain can no longer be completed.
  static DanhSach cacCayQueTrongCa(const DanhSach& set, const MangBai& D);
};

}  // namespace Phom
