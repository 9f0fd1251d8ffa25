#pragma once
// The payment rule of the chip games: a payer's chips never go below 0, and
// the receiver always gets the full amount, even when the payer had less.
#include <cstdint>
#include <limits>

namespace cards {

// The payer's chips after paying soTien (>= 0): max(tien - soTien, 0).
inline std::int64_t sauKhiTra(std::int64_t tien, std::int64_t soTien) {
  if (soTien <= 0) return tien < 0 ? 0 : tien;
  return tien <= soTien ? 0 : tien - soTien;
}

// The receiver's chips after receiving soTien (>= 0): max(tien + soTien, 0),
// held at the largest count rather than wrapping.
inline std::int64_t sauKhiNhan(std::int64_t tien, std::int64_t soTien) {
  if (tien < 0) tien = 0;
  if (soTien <= 0) return tien;
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  return tien > MAX - soTien ? MAX : tien + soTien;
}

}  // namespace cards
