// When each free-chip reward may be taken, on days and minutes set by hand.
#include <gtest/gtest.h>

#include "shell/freechip/luat_free_chip.h"

namespace {

using shell::LuatFreeChip;

// Days are numbered within a year and 0 means never claimed, so a stored day ahead of today is
// ambiguous. The gap decides: 250 against 200 is 50 ahead and refuses, 251 is 51 ahead and counts
// as last year. A clock set back one day, 201 against 200, therefore gains nothing.
TEST(LuatFreeChip, NhanHangNgay) {
  struct Ca {
    int daLuu, homNay;
    bool duoc;
    const char* vi;
  } cases[] = {
      {0, 1, true, "first claim on the first day"},
      {0, 200, true, "first claim"},
      {200, 200, false, "second claim the same day"},
      {199, 200, true, "the next day"},
      {365, 1, true, "from the last day of the year to the first"},
      {366, 1, true, "from a leap year's last day"},
      {340, 20, true, "weeks after the new year"},
      {250, 200, false, "a later day of last year, 50 days ahead: blocks"},
      {251, 200, true, "51 days ahead: taken as last year"},
      {201, 200, false, "the clock set back a day"},
  };
  for (const Ca& c : cases)
    EXPECT_EQ(LuatFreeChip::nhanHangNgayDuoc(c.daLuu, c.homNay), c.duoc) << c.vi;
}

// Minutes count from midnight, so 23:55 is 23 x 60 + 55 = 1435, and a stored 0 means never
// watched. The wait is 15 less the minutes passed: 614 - 600 = 14 leaves 1. At exactly 15 passed
// the answer is still 1, and it drops to 0 at 16. A current minute below the stored one gives 0.
TEST(LuatFreeChip, VideoChoMuoiLamPhut) {
  struct Ca {
    // conLai is the minutes still to wait; 0 means a video may be watched now.
    int daLuu, bayGio, conLai;
    const char* vi;
  } cases[] = {
      {0, 0, 0, "never watched"},
      {0, 700, 0, "never watched"},
      {600, 600, 15, "just watched"},
      {600, 601, 14, "a minute later"},
      {600, 614, 1, "a minute before the end"},
      {600, 615, 1, "the last minute still waits, and says one minute"},
      {600, 616, 0, "over"},
      {1435, 5, 0, "watched at 23:55, again at 00:05"},
      {1435, 1439, 11, "watched at 23:55, 23:59"},
      {600, 599, 0, "an earlier minute (yesterday's video)"},
  };
  for (const Ca& c : cases) EXPECT_EQ(LuatFreeChip::phutChoVideo(c.daLuu, c.bayGio), c.conLai) << c.vi;
}

// Only an equal day refuses in these rows. A smaller stored day (9 against 10) and a larger one
// (365 against 2) both allow the share, which is how the turn of the year passes without a stored
// year.
TEST(LuatFreeChip, ChiaSeMoiNgayMotLan) {
  struct Ca {
    int daLuu, homNay;
    bool duoc;
    const char* vi;
  } cases[] = {
      {0, 1, true, "never shared"},
      {9, 10, true, "shared yesterday"},
      {10, 10, false, "shared today"},
      {365, 1, true, "the last day of the year, then the first"},
      {366, 1, true, "a leap year's last day, then the first"},
      {364, 1, true, "the day before the last, then the first"},
      {365, 2, true, "a December share does not block the next year"},
      {335, 5, true, "shared last month, last year"},
  };
  for (const Ca& c : cases) EXPECT_EQ(LuatFreeChip::shareDuoc(c.daLuu, c.homNay), c.duoc) << c.vi;
}

}  // namespace
