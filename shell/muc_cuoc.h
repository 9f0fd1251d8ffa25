#pragma once
// The bet ladder and its rules. A bet level is a 32-bit integer; chip amounts
// are 64-bit. The bet chooser (ChonCuoc) and the tables share these.
#include <array>
#include <cstdint>

namespace shell {

// Game kinds the bet chooser is opened for.
enum class LoaiGame : int { PHOM = 1, TIENLEN = 2, CHAN = 3, SAMLOC = 4 };

struct MucCuoc {
  static constexpr std::int32_t C50 = 50;
  static constexpr std::int32_t C100 = 100;
  static constexpr std::int32_t C500 = 500;
  static constexpr std::int32_t C1k = 1000;
  static constexpr std::int32_t C10k = 10000;
  static constexpr std::int32_t C100k = 100000;
  static constexpr std::int32_t C1m = 1000000;
  // The rungs, lowest first: one button each in the chooser.
  static constexpr std::array<std::int32_t, 7> BAC = {C50, C100, C500, C1k, C10k, C100k, C1m};

  // A bet is allowed when eight times the bet is below the purse, strictly.
  // The product is a 32-bit integer (it wraps as a 32-bit two's-complement
  // value would) and is compared with the purse as a 64-bit value; the ladder
  // itself never comes near the wrap.
  static bool duocCuoc(std::int32_t cuoc, std::int64_t tien);

  // The bet a table falls back to when the person's chips no longer cover the
  // bet: one rung below for an amount that is exactly a rung from 500 up,
  // otherwise the floor 50.
  static std::int32_t mucCuocMoi(std::int64_t tien);

  // Index of the rung in BAC, or -1 when the bet is not a rung.
  static int viTriBac(std::int32_t cuoc);
};

}  // namespace shell
