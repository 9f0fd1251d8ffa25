#pragma once
// Preset strong partial hands (bài đẹp) dealt to a favoured computer seat.
#include <string>
#include <vector>

#include "platform/random.h"
#include "tienlen/bc.h"

namespace tlmn {

struct BaiDep {
  // The 38 presets, in card text, in their fixed order.
  static const std::vector<std::string>& danhSach();
  // One preset, drawn from 0 .. count - 2 (so the last, the four jacks, is never dealt).
  static DanhSachBC layBaiDep(platform::Random& random);
  // Cards of a comma-separated card text (items trimmed; empty items and an
  // empty text give nothing). Lenient, as BC(text): only for trusted texts.
  static DanhSachBC taoMangBai(std::string_view text);
};

}  // namespace tlmn
