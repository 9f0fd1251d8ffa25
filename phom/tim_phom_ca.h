#pragma once
// The search for a hand's melds (phỏm) and sets (cạ).
#include <span>
#include <vector>

#include "phom/bc.h"
#include "phom/cac_bo.h"
#include "phom/ham_ve_mang.h"

namespace Phom {

struct TimPhomCa {
  // Every candidate meld of the hand (sorted in place first): same-rank groups
  // (a four also offers its four threes), then runs and all their sub-runs,
  // ordered largest first. A candidate with two eaten cards is refused.
  static std::vector<DanhSach> TimTatCaPhomCoTheCo(DanhSach& hand);

  // Appends the candidate when it holds at most one eaten card, and then marks
  // its cards in the hand (positions into hand). True when appended.
  static bool KiemTraVaThemVaoTrongPhom(DanhSach& hand, std::span<const int> positions,
                                        std::vector<DanhSach>& candidates);

  // The best combination of disjoint melds of the hand: each eaten card (in the
  // order of eaten) must lie in one of them. Sorts hand.
  static CacPhom TimPhom(DanhSach& hand, const DanhSach& eaten);

  // The sets among cards (sorted by rank and suit) that are in no meld.
  static CacCa TimCa(const DanhSach& cards, bool isLoaiCaQue, bool isMay, const MangBai& mangCacBaiDaDanh);
};

}  // namespace Phom
