#pragma once
// When each free-chip reward may be taken, from what the profile stores: the
// day of the year of the last daily claim and of the last paid share, the
// minute of the day of the last rewarded video. Pure functions of those
// numbers and of today's day and minute, so every rule can be checked on a
// date set by hand.
#include <cstdint>

namespace shell {

struct LuatFreeChip {
  static constexpr std::int64_t CHIP_HANG_NGAY = 2000;  // the daily claim
  static constexpr std::int64_t CHIP_VIDEO = 3000;      // a watched rewarded video
  static constexpr std::int64_t CHIP_LIKE = 10000;      // liking the fan page, once
  static constexpr std::int64_t CHIP_SHARE = 5000;      // sharing the link, once a day
  static constexpr int PHUT_CHO_VIDEO = 15;             // the video's cool-down

  // The daily claim, with a the stored day (0: never) and d today: refused
  // while a lies between today and 50 days ahead (a claim made today, or on
  // a later day of last year, which blocks until that day has passed).
  static bool nhanHangNgayDuoc(int a, int d);

  // The video's cool-down, with a the stored minute (0: never) and m now: the
  // minutes left to wait (at least 1 while it runs), 0 when a video may be
  // shown. A video of an earlier minute of the day, or of yesterday's later
  // minutes, never blocks.
  static int phutChoVideo(int a, int m);

  // A share is paid once a day: on any day but the stored one (a stored day
  // later in the year than today is from an earlier year).
  static bool shareDuoc(int a, int d);
};

}  // namespace shell
