#pragma once
// The Tiến lên table draws the 52-card deck's faces and marks (table/art_bai.h).
#include "table/art_bai.h"

namespace tlmn {
using table::CAO_HINH_BAI;
using table::dangKyHinhBai;
using table::RONG_HINH_BAI;
using table::sName;
using table::TaoBai;
using table::tenChatNgang;
using table::tenHinhBai;
}  // namespace tlmn
