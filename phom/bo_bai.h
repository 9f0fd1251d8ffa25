#pragma once
// The 52-card deck with its own seeded generator.
#include <cstdint>
#include <optional>

#include "phom/bc.h"
#include "platform/random.h"

namespace Phom {

class BoBai {
 public:
  // The log line the table writes when a card is asked for past the end.
  static constexpr const char* HET_BAI = "BoBai.chia Het bai roi";

  // Rank by rank, suits 0..3 within a rank: ace of spades first, king of hearts last.
  explicit BoBai(std::uint64_t seed = 1);

  // Shuffle: every position i swaps with a random position in [0, 52); dealing restarts.
  void traoBai();
  // The next card; nothing when the deck is spent (the caller logs HET_BAI).
  std::optional<BC> chia();
  // The next n cards (fewer when the deck runs out).
  DanhSach lBai(int n);
  int soBaiConLai() const { return static_cast<int>(danhSachBai.size()) - viTriBai; }

  DanhSach danhSachBai;
  int viTriBai = 0;
  platform::Random random;
};

}  // namespace Phom
