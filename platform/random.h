#pragma once
// Seeded random integers. Every generator is seeded explicitly, so a game
// replays exactly from its seeds and the person's inputs.
#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  // A uniform integer in the half-open range [lo, hi); returns lo when hi <= lo.
  int range(int lo, int hi);
  // A uniform real in [0, 1).
  double unit();
  // The raw next 64 bits.
  std::uint64_t next();

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t s_[4] = {};
};

}  // namespace platform
