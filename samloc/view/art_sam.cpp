#include "samloc/view/art_sam.h"

#include "platform/ui/atlas.h"
#include "platform/ui/canvas.h"
#include "table/art_bai.h"

namespace SamLoc::View {

namespace ui = platform::ui;

namespace {
constexpr ui::Color trong(ui::Color c, int a) { return {c.r, c.g, c.b, static_cast<std::uint8_t>(a)}; }

// a ribbon tag: dark glass and a coloured rim (the word is the seat's label on it,
// in the player's language)
void nhan(ui::Canvas& c, ui::Color mau) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(2, 4, w - 4, h - 6, h * 0.3f, trong(ui::rgb(0x000000), 90));
  c.fillRoundRect(2, 2, w - 4, h - 6, h * 0.3f, ui::Paint(trong(ui::rgb(0x3a1410), 235), trong(ui::rgb(0x1a0807), 235)));
  c.strokeRoundRect(4, 4, w - 8, h - 10, h * 0.26f, 3, mau);
}
}  // namespace

void dangKyHinhSam() {
  table::dangKyHinhBai();
  ui::Atlas& a = ui::Atlas::instance();
  if (a.has("bao-sam")) return;
  a.add("bao-sam", 170, 56, [](ui::Canvas& c) { nhan(c, MAU_BAO_SAM); });
  a.add("bao-1-cay", 120, 50, [](ui::Canvas& c) { nhan(c, MAU_BAO_1_CAY); });
}

const table::TenHinhBai& tenHinhBai() { return table::tenHinhBai(); }

}  // namespace SamLoc::View
