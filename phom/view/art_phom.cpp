/*
 * Paints the game's own pictures from plain shapes and registers them in the atlas by name and
 * size. Each painter gets a canvas of the size given at registration, so the coordinates inside it
 * must fit that size. tenHinhBai supplies the rule by which table rows turn a rank and suit into a
 * picture name.
 */
#include "phom/view/art_phom.h"

#include <cmath>
#include <string>

#include "phom/bc.h"
#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "platform/ui/canvas.h"
#include "table/art_bai.h"

namespace Phom {

namespace ui = platform::ui;
namespace art = platform::ui::art;
using ui::Canvas;
using ui::Paint;
using ui::rgb;

namespace {
constexpr int W = art::kCardWidth, H = art::kCardHeight;  // the card's size

void sao(Canvas& c, float cx, float cy, float r, ui::Color mau) {
  std::vector<ui::Vec2> p;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up, alternate between the outer and inner
    // radius. With r = 30 the inner points lie at 13.5, which gives a five-pointed star.
    const float a = -1.5707963f + i * 0.6283185f;
    const float rr = i % 2 == 0 ? r : r * 0.45f;
    p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  c.fillPolygon(p, Paint(mau));
}

void gui(Canvas& c) {
  c.strokeRoundRect(2, 2, W - 4, H - 4, 9, 4, art::kGold);
  // an arrow into the meld along the bottom edge
  c.fillRoundRect(20, H - 22, W - 40, 15, 7, Paint(rgb(0xffd86b), rgb(0xd4901e)));
  c.fillPolygon({{W / 2.0f - 13, H - 25.0f}, {W / 2.0f + 13, H - 25.0f}, {W / 2.0f, H - 40.0f}}, Paint(art::kGoldDark));
}

void an(Canvas& c) {
  c.fillPolygon({{W - 36.0f, 0}, {float(W), 0}, {float(W), 36.0f}}, Paint(rgb(0xd84a3a), rgb(0x8e1f16)));
  sao(c, W - 11.0f, 11.0f, 7, art::kCream);
  c.strokeRoundRect(1, 1, W - 2, H - 2, 9, 3, rgb(0xd84a3a));
}

void huyHieuU(Canvas& c) {
  c.fillCircle(45, 45, 42, Paint(art::kGoldLight, art::kGoldDark));
  c.strokeCircle(45, 45, 40, 4, rgb(0x7a4a0e));
  sao(c, 45, 45, 30, rgb(0xc62828));
  c.fillPolygon({{22, 80}, {40, 80}, {30, 108}}, Paint(rgb(0xc62828)));
  c.fillPolygon({{50, 80}, {68, 80}, {60, 108}}, Paint(rgb(0xc62828)));
}

void ga(Canvas& c) {
  c.fillCircle(60, 60, 56, Paint(rgb(0x3a2312), rgb(0x1c0f07)));
  c.strokeCircle(60, 60, 54, 4, art::kGold);
  for (int i = 0; i < 5; ++i) {
    // Five overlapping coins at x 30, 45, 60, 75 and 90, with y switching between 70 and 60.
    const float x = 30.0f + i * 15, y = 70.0f - (i % 2) * 10;
    c.fillCircle(x, y, 14, Paint(art::kGoldLight, art::kGoldDark));
  }
}

void noc(Canvas& c) {
  // Painted from the rearmost card forward, so the card at offset (4, 4) ends on top. The rearmost
  // sits at (19, 16), which is why the picture is registered 24 wider and 20 higher than a card.
  for (int i = 3; i >= 0; --i) {
    Canvas mat(art::kCardWidth, art::kCardHeight);
    art::cardBack(mat, rgb(0x1f4f8f), rgb(0xcfe0ff));
    c.draw(mat, 4.0f + i * 5, 4.0f + i * 4);
  }
}

std::string tenMat(int so, int chat) { return BC(so, chat).tenAnh(); }
}  // namespace

void dangKyHinhPhom() {
  table::dangKyHinhBai();  // the 52 faces and the rank badges
  ui::Atlas& a = ui::Atlas::instance();
  a.add("card-gui", W, H, gui);
  a.add("card-an", W, H, an);
  a.add("hang-u", 90, 110, huyHieuU);
  a.add("phom-ga", 120, 120, ga);
  a.add("phom-noc", art::kCardWidth + 24, art::kCardHeight + 20, noc);
}

const table::TenHinhBai& tenHinhBai() {
  // Static, so the returned reference stays valid for as long as the rows use it.
  static const table::TenHinhBai ten{tenMat, nullptr, 10};
  return ten;
}

}  // namespace Phom
