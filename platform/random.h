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
  // (Inline, so a draw from a range known where it is called divides by a
  // constant.)
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection sampling keeps the draw unbiased: draws at or above the last
    // whole multiple of span are thrown away. Only a draw within span of the
    // top can be one of them, so the division that finds the limit is rarely needed.
    std::uint64_t v;
    do v = next();
    while (v > UINT64_MAX - span && v >= UINT64_MAX - UINT64_MAX % span);
    return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
  }
  // A uniform real in [0, 1).
  double unit();
  // The raw next 64 bits (xoshiro256**: small, fast, the same sequence on every platform).
  std::uint64_t next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t seed_ = 0;
  std::uint64_t s_[4] = {};
};

}  // namespace platform
