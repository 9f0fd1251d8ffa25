#pragma once
// What Sâm lốc pays, in multiples of the table's bet.
namespace SamLoc::Cards {

struct TienThuongPhat {
  static constexpr int THUA_CONG = 15;      // a cóng seat (all 10 cards left) pays 15 instead of its card count
  static constexpr int THANG_TRANG = 20;    // each other seat pays 20 (plus its thối) to an instant winner
  static constexpr int THANG_SAM = 20;      // each other seat pays 20 to a declarer whose Sâm succeeds
  static constexpr int TRAT_HAI = 15;       // chop points for a 2
  static constexpr int TRAT_TU_QUY = 10;    // chop points for a four of a kind when none are pending
  static constexpr int NHAT_THOI_HAI = 10;  // going out with a 2 pays 10 to each other seat
  static constexpr int THOI_HAI = 5;        // thối for each 2 left in a losing hand
};

}  // namespace SamLoc::Cards
