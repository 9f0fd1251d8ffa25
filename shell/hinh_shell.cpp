/*
 * Draws the pictures of the shared panels in code and registers them in the atlas by name. The
 * drawing functions take the canvas size from the canvas, and dangKyHinh fixes that size and skips
 * a name already present.
 */
#include "shell/hinh_shell.h"

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"

namespace shell {

namespace {

using platform::ui::Canvas;
using platform::ui::Paint;
using platform::ui::rgb;
namespace art = platform::ui::art;

// Layer order matters: shadow, gold rim, cream face. At 56 by 56 the rim ends at y 52 and the
// shadow at 56, so 4 pixels show below.
void oVuong(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(2, 4, w - 4, h - 4, 10, rgb(0x000000, 70));
  c.fillRoundRect(2, 2, w - 4, h - 6, 10, Paint(art::kGoldLight, art::kGoldDark));
  c.fillRoundRect(7, 7, w - 14, h - 16, 7, Paint(art::kCream, rgb(0xe6dcc4)));
}

void oBat(Canvas& c) {
  oVuong(c);
  const float w = c.width(), h = c.height();
  // a green tick
  c.fillPolygon({{w * 0.22f, h * 0.50f}, {w * 0.34f, h * 0.38f}, {w * 0.45f, h * 0.52f}, {w * 0.74f, h * 0.18f},
                 {w * 0.86f, h * 0.30f}, {w * 0.45f, h * 0.76f}},
                Paint(rgb(0x4cc46f), rgb(0x177a3a)));
}

void khungChon(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.strokeRoundRect(3, 3, w - 6, h - 6, 18, 6, art::kGoldLight);
  c.strokeRoundRect(8, 8, w - 16, h - 16, 14, 2, art::kGoldDark);
}

}  // namespace

void dangKyHinh() {
  auto& atlas = platform::ui::Atlas::instance();
  if (!atlas.has("o_tat")) atlas.add("o_tat", 56, 56, oVuong);
  if (!atlas.has("o_bat")) atlas.add("o_bat", 56, 56, oBat);
  if (!atlas.has("khung_chon")) atlas.add("khung_chon", 140, 96, khungChon, 24);
}

}  // namespace shell
