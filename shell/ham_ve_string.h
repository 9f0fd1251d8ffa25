#pragma once
// Money texts: the short form with "k" and "m" shown on chips, bets and the
// profile panel, and the digit grouping of the change labels.
#include <cstdint>
#include <string>

namespace shell {

struct HamVeString {
  // 9999 -> "9999", 10000 -> "10k", 999999 -> "999k" (truncated), 1000000 -> "1m";
  // below 10000 (negatives too) the plain decimal; isDola puts "$" in front.
  static std::string sTien(std::int64_t tien, bool isDola = false);
  // The same with the thresholds raised: plain below 1000000, "k" below
  // 1000000000, "m" above (999999 -> "999999", 1000000 -> "1000k").
  static std::string sTienM(std::int64_t tien, bool isDola = false);
  // Digits grouped by threes with commas: 100000 -> "100,000", -1234 -> "-1,234".
  static std::string nhomSo(std::int64_t tien);
};

}  // namespace shell
