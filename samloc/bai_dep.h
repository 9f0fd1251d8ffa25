#pragma once
// Preset strong hands (bài đẹp) of 10 cards dealt to a favoured computer seat.
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

struct BaiDep {
  // The 30 presets, in card text, in their fixed order.
  static const std::vector<std::string>& danhSach();
  // One preset, drawn from 0 .. count - 2 (the last entry is never dealt).
  static DanhSachBC layBaiDep(platform::Random& random);
  // Cards of a comma-separated card text (items trimmed; empty items and an
  // empty text give nothing). Lenient, as BC(text): only for trusted texts.
  static DanhSachBC taoMangBai(std::string_view text);
};

}  // namespace SamLoc::Cards
