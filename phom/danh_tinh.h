#pragma once
// Who sits in a computer seat: its avatar picture and its display name,
// drawn when the table starts (female names for the first three pictures,
// male names for the last two).
#include <string>

#include "platform/random.h"

namespace Phom {

struct DanhTinh {
  static constexpr int SO_AVATA = 5;
  static const char* const AVATA[SO_AVATA];  // "avatar1", "avatar4", "avatar5", "avatar2", "avatar3"
  static const char* const TEN_NU[9];
  static const char* const TEN_NAM[9];
  static bool laNu(int avata) { return avata < 3; }

  int avata = 0;  // position in AVATA
  std::string sTen;
  static DanhTinh capNhatDanhTinh(platform::Random& r);
};

}  // namespace Phom
