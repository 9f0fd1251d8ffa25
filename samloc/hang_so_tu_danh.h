#pragma once
// Constants of the computer player's play: how close the player who just
// played must be to going out before a seat spends its 2s or breaks its
// combinations to stop them.

namespace SamLoc::TuDong {

struct HangSoTuDanh {
  // Cards left to the player who just played, at or below which a seat spends
  // a 2 on a single it cannot otherwise beat. Going out first pays the whole
  // table in Sâm, so a seat spends its 2s early.
  static constexpr int SO_CAY_CON_LAI_TRAT_2 = 9;
  // ... at or below which a seat breaks a straight, pair or triple to beat a single.
  static constexpr int SO_CAY_CON_LAI_PHA_BO = 6;
  // A stricter limit for breaking any straight for its top card.
  static constexpr int SO_CAY_CON_LAI_PHA_BO_DEP = 4;
  // Limit for cutting a longer straight down to answer a shorter one.
  static constexpr int SO_CAY_CON_LAI_PHA_SANH = 5;
};

}  // namespace SamLoc::TuDong
