#pragma once
// The swap of the secret exchange between computer seats, the same in Tiến
// lên and Sâm lốc: the exchanging seat (hands[0]) brings in the cards of a
// chosen combination it lacks from the other seats' hands, each taking the
// place of one of its own cards that is not in the combination.
#include <cstddef>
#include <vector>

#include "cards/the_bai.h"

namespace cards {

// Hand is any type with a card list lBaiTrenTay. First the seat's own cards
// equal to those of bo are kept back; each card of bo still missing is found
// in the second seat's hand, else the third's, and swaps places with the
// seat's first card not kept back. False, changing no hand, when a card of bo
// is in none of the hands or the seat has too few cards to give.
template <class Hand, class C>
bool doiBaiVao(const std::vector<Hand*>& hands, const std::vector<C>& bo) {
  struct Doi {
    Hand* tay;           // the other seat
    std::size_t viTri;   // its card's position
    std::size_t cuaMay;  // the exchanging seat's card that goes the other way
  };
  Hand& may = *hands[0];
  std::vector<std::vector<char>> giu(hands.size());
  for (std::size_t k = 0; k < hands.size(); ++k) giu[k].assign(hands[k]->lBaiTrenTay.size(), 0);
  std::vector<char> coSan(bo.size(), 0);
  for (std::size_t i = 0; i < bo.size(); ++i)
    for (std::size_t j = 0; j < may.lBaiTrenTay.size(); ++j)
      if (!giu[0][j] && giongNhau(may.lBaiTrenTay[j], bo[i])) {
        giu[0][j] = coSan[i] = 1;
        break;
      }
  std::vector<Doi> cacDoi;
  for (std::size_t i = 0; i < bo.size(); ++i) {
    if (coSan[i]) continue;
    bool xong = false;
    for (std::size_t k = 1; k < hands.size() && !xong; ++k)
      for (std::size_t j = 0; j < hands[k]->lBaiTrenTay.size() && !xong; ++j) {
        if (giu[k][j] || !giongNhau(hands[k]->lBaiTrenTay[j], bo[i])) continue;
        std::size_t mien = 0;
        while (mien < giu[0].size() && giu[0][mien]) ++mien;
        if (mien == giu[0].size()) return false;  // the seat has no card left to give
        giu[k][j] = giu[0][mien] = 1;
        cacDoi.push_back({hands[k], j, mien});
        xong = true;
      }
    if (!xong) return false;  // not in any computer hand: leave every hand as it is
  }
  for (const Doi& d : cacDoi) std::swap(may.lBaiTrenTay[d.cuaMay], d.tay->lBaiTrenTay[d.viTri]);
  return true;
}

}  // namespace cards
