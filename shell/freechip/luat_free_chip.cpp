#include "shell/freechip/luat_free_chip.h"

#include <algorithm>

namespace shell {

bool LuatFreeChip::nhanHangNgayDuoc(int a, int d) {
  const bool chan = a - d <= 50 && a >= d && (a < 365 || d > 1);
  return !chan;
}

int LuatFreeChip::phutChoVideo(int a, int m) {
  if (a == 0 || m < a || m - a >= PHUT_CHO_VIDEO + 1) return 0;
  // the last minute of the wait still reads one minute, never "0 min"
  return std::max(1, a - m + PHUT_CHO_VIDEO);
}

bool LuatFreeChip::shareDuoc(int a, int d) {
  // only today blocks: a later stored day is from an earlier year
  return a != d;
}

}  // namespace shell
