#pragma once
// Constants of the computer player's play: how close the player who just
// played must be to going out before a seat spends its 2s and bombs, or
// breaks its combinations, to stop them.

namespace tlmn {

struct HangSoTuDanh {
  // Cards left to the player who just played, at or below which a seat spends
  // a 2 or a bomb more readily.
  static constexpr int SO_CAY_CON_LAI_TRAT_2 = 6;
  // ... at or below which a seat breaks a straight, pair or triple to beat a single.
  static constexpr int SO_CAY_CON_LAI_PHA_BO = 6;
  // A stricter limit for breaking good combinations.
  static constexpr int SO_CAY_CON_LAI_PHA_BO_DEP = 4;
  // Limit for cutting a longer straight down to answer a shorter one.
  static constexpr int SO_CAY_CON_LAI_PHA_SANH = 5;
};

}  // namespace tlmn
