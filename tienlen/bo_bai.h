#pragma once
// The 52-card deck with its own seeded generator: shuffle, deal, and deal a
// hand that must hold given cards.
#include <cstdint>

#include "platform/random.h"
#include "tienlen/bc.h"

namespace tlmn {

class BoBai {
 public:
  static constexpr int SO_LA = 52;

  // Fills the deck in order (3 of spades first, 2 of hearts last); the
  // generator is seeded with seed.
  explicit BoBai(std::uint64_t seed);

  platform::Random random;
  DanhSachBC danhSachBai;  // the deck in its current order
  int viTriBai = 0;        // index of the next card to deal

  // Clears the grouping marks, shuffles (two swap passes) and restarts the deal.
  void traoBai();
  // The next card. With the deck used up, logs "BoBai.chia Het bai roi" and
  // returns an empty card (rank and suit 0): the deal fails.
  BC chia();
  // The next card, made to be fixBC when fixBC is still undealt.
  BC chia(const BC& fixBC);
  // iSoBai cards from chia(); stops early (shorter list) when the deck runs out.
  DanhSachBC lBai(int iSoBai);
  // iSoBai cards: the i-th of the first fixBC.size() comes from chia(fixBC[i]).
  DanhSachBC lBai(int iSoBai, const DanhSachBC& fixBC);
  int soBaiConLai() const { return SO_LA - viTriBai; }
  DanhSachBC xemNoc() const;  // the undealt cards in deck order

  // Where log lines go (standard error by default); the table may redirect it.
  static void (*ghiLog)(const char* line);
};

// The 52 cards in order, 3 of spades first.
DanhSachBC taoBoBaiMoi();
// Deck shuffle: two passes of swapping position i with a uniform draw 0..51.
void xaoBai(DanhSachBC& ds, platform::Random& random);
// Position of the first card equal to c at or after tu, or -1.
int timViTri(const DanhSachBC& ds, int tu, const BC& c);

}  // namespace tlmn
