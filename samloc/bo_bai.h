#pragma once
// The 52-card deck with its own seeded generator. Sâm deals four hands of 10;
// the 12 cards left stay in the deck unused.
#include <cstdint>

#include "platform/random.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

class BoBai {
 public:
  static constexpr int SO_LA = 52;
  static constexpr int SO_BAI_TREN_TAY = 10;  // cards in a Sâm hand

  // Fills the deck in order (3 of spades first, 2 of hearts last); the
  // generator is seeded with seed.
  explicit BoBai(std::uint64_t seed);

  platform::Random random;
  DanhSachBC danhSachBai;  // the deck in its current order
  int viTriBai = 0;        // index of the next card to deal

  // Clears the grouping marks, shuffles (one swap pass) and restarts the deal.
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

// The Sâm shuffle: one pass of swapping position i with a uniform draw 0..51.
void xaoBai(DanhSachBC& ds, platform::Random& random);

}  // namespace SamLoc::Cards
