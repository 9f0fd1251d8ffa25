/*
 * Paints the built-in pictures by layering gradient and translucent shapes from back to front, and
 * registers each under a name with its size and, where it may be stretched, a border.
 * registerBuiltIns() only stores the drawing functions; pixels appear when Atlas::render() runs
 * one on a canvas of the registered size. The painters take their measures from the canvas's width
 * and height in units, so the same code works at other resolution scales. Later shapes cover
 * earlier ones, so the order of calls inside a painter is part of the picture.
 */
#include "platform/ui/art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/atlas.h"

namespace platform::ui::art {

namespace {
// Below 1, k scales the channels towards black; from 1 up, it moves them the fraction k - 1 of the
// way to white. A channel of 90 becomes 45 at k = 0.5 and 147 at k = 1.35, and k = 2 gives full
// white. Alpha is kept.
Color shade(Color c, float k) {
  auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(k >= 1 ? v + (255 - v) * (k - 1) : v * k, 0.0f, 255.0f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
Color withAlpha(Color c, std::uint8_t a) {
  return {c.r, c.g, c.b, a};
}

void felt(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.clear(kFeltDark);
  // light falls on the middle of the cloth
  c.radialGlow(w / 2, h * 0.45f, std::max(w, h) * 0.75f, withAlpha(kFelt, 255));
  c.radialGlow(w / 2, h * 0.42f, std::max(w, h) * 0.42f, withAlpha(shade(kFelt, 1.25f), 150));
  // a faint diagonal lattice woven into the cloth (one pass over the pixels)
  const Color thread = withAlpha(rgb(0xffffff), 9);
  const float k = c.scale();
  // The loop below runs over real pixels, so the 48-unit spacing is scaled too: 96 pixels at scale
  // 2. It has to be a whole number for the % below.
  const int period = static_cast<int>(std::lround(48 * k));
  for (int y = 0; y < c.pixelHeight(); ++y)
    for (int x = 0; x < c.pixelWidth(); ++x) {
      // x - y is negative below the diagonal and % keeps the sign, so the period is added and the
      // remainder taken again: x = 0, y = 10 with period 48 gives -10, then 38. x + y needs no
      // such step.
      const int a = ((x - y) % period + period) % period, b = (x + y) % period;
      // Distance to the nearest thread of either direction, measured along the row and turned back
      // into units. At d = 0 the coverage of 1.2 is clamped to 1 by blendPixel(); at d = 1 it has
      // dropped to 0.2.
      const float d = std::min({a, period - a, b, period - b}) / k;
      if (d <= 1) c.blendPixel(x, y, thread, 1.2f - d);
    }
  // Comes last so that the grain also covers the glows and the lattice. The fixed seed gives the
  // same grain on each render of the same size.
  c.speckle(7, 0.05f);
}

void table(Canvas& c) {
  const float w = c.width(), h = c.height();
  // Sits 6 units lower than the table with the same vertical radius, so it shows mainly under the
  // lower rim and ends 2 units above the canvas edge.
  c.fillEllipse(w / 2, h / 2 + 6, w / 2 - 2, h / 2 - 8, withAlpha(rgb(0x000000), 90));  // shadow
  c.fillEllipse(w / 2, h / 2, w / 2 - 4, h / 2 - 8, Paint(shade(kWood, 1.35f), shade(kWood, 0.7f)));
  // Each ellipse leaves a ring of the one before it visible: 14 units of wood here, then 6 units
  // of gold around the cloth.
  c.fillEllipse(w / 2, h / 2, w / 2 - 18, h / 2 - 22, Paint(kGoldLight, kGoldDark));
  c.fillEllipse(w / 2, h / 2, w / 2 - 24, h / 2 - 28, Paint(shade(kFelt, 1.15f), kFeltDark));
  c.radialGlow(w / 2, h * 0.42f, w * 0.35f, withAlpha(shade(kFelt, 1.4f), 110));
}

void panel(Canvas& c) {
  const float w = c.width(), h = c.height();
  // The frame drawn next ends at h - 4, so only a strip of this shadow remains visible along the
  // bottom.
  c.fillRoundRect(3, 6, w - 6, h - 6, 30, withAlpha(rgb(0x000000), 80));
  c.fillRoundRect(2, 2, w - 4, h - 6, 30, Paint(kGoldLight, kGoldDark));
  c.fillRoundRect(9, 9, w - 18, h - 20, 24, Paint(kCream, shade(kCream, 0.9f)));
  c.strokeRoundRect(14, 14, w - 28, h - 30, 20, 1.5f, withAlpha(kGoldDark, 150));
}

void glass(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(0, 0, w, h, 22, Paint(rgb(0x10201a, 225), rgb(0x050c09, 235)));
  c.strokeRoundRect(1, 1, w - 2, h - 2, 21, 2, withAlpha(kGold, 200));
}

void gameTile(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.fillRoundRect(4, 10, w - 8, h - 10, 28, withAlpha(rgb(0x000000), 90));
  c.fillRoundRect(2, 2, w - 4, h - 8, 28, Paint(kGoldLight, kGoldDark));
  c.fillRoundRect(8, 8, w - 16, h - 20, 23, Paint(shade(kFelt, 1.2f), kFeltDark));
  // Goes on before the band below, so that the band darkens the glow as well and keeps the name
  // readable.
  c.radialGlow(w / 2, h * 0.38f, w * 0.6f, withAlpha(shade(kFelt, 1.6f), 120));
  // a cream band for the game's name
  c.fillRoundRect(8, h - 92, w - 16, 80, 0, withAlpha(rgb(0x000000), 70));
  // Two units high and centred on the band's top edge at h - 92.
  c.fillRect(8, h - 93, w - 16, 2, withAlpha(kGold, 200));
}

void topBar(Canvas& c) {
  const float w = c.width(), h = c.height();
  c.fillRect(0, 0, w, h - 4, Paint(rgb(0x0a1f14, 235), rgb(0x06150d, 215)));
  c.fillRect(0, h - 4, w, 2, Paint(kGold));
  c.fillRect(0, h - 2, w, 2, withAlpha(rgb(0x000000), 90));
}

void avatar(Canvas& c, Color bg, Color skin, Color hair) {
  const float w = c.width(), r = w / 2;
  c.fillCircle(r, r, r - 1, Paint(kGoldLight, kGoldDark));
  c.fillCircle(r, r, r - 6, Paint(shade(bg, 1.3f), shade(bg, 0.75f)));
  // shoulders and head, clipped to the disc by drawing inside it
  const float cx = r, cy = r;
  // The larger of two distances is the overlap of two shapes: the big body circle is kept only
  // where it lies inside the inner disc, so the shoulders do not spill over the gold ring.
  c.fillDistance(
      6, 6, w - 6, w - 6,
      [=](float x, float y) {
        const float body = sdf::circle(x, y, cx, cy + r * 0.95f, r * 0.62f);
        const float inside = sdf::circle(x, y, cx, cy, r - 6);
        return std::max(body, inside);
      },
      Paint(shade(bg, 0.5f)));
  c.fillCircle(cx, cy - r * 0.12f, r * 0.3f, skin);
  // The same trick with a half-plane: only the part of the cap circle above y = cy - 0.22r is
  // kept, which gives a straight hairline across the head drawn before it.
  c.fillDistance(
      0, 0, w, w,
      [=](float x, float y) {
        const float cap = sdf::circle(x, y, cx, cy - r * 0.2f, r * 0.32f);
        return std::max(cap, y - (cy - r * 0.22f));
      },
      hair);
}
}  // namespace

void button(Canvas& c, Color top, Color bottom, Color rim) {
  // The radius follows the height up to a cap: a button 84 units high would get 35.28 and is held
  // at 34.
  const float w = c.width(), h = c.height(), r = std::min(h * 0.42f, 34.0f);
  c.fillRoundRect(2, 6, w - 4, h - 6, r, withAlpha(rgb(0x000000), 90));
  c.fillRoundRect(1, 1, w - 2, h - 6, r, rim);
  // Inset 3 units from the rim on each side with a radius 3 smaller, so both corners share a
  // centre and the rim keeps an even width.
  c.fillRoundRect(4, 4, w - 8, h - 12, r - 3, Paint(top, bottom));
  // gloss on the upper half
  c.fillRoundRect(9, 6, w - 18, (h - 12) * 0.45f, r - 8,
                  Paint(withAlpha(rgb(0xffffff), 110), withAlpha(rgb(0xffffff), 15)));
}

// Sizes and centres everything from the width alone, so it expects a square canvas.
void roundButton(Canvas& c, Color top, Color bottom, Color rim) {
  const float w = c.width(), r = w / 2;
  c.fillCircle(r, r + 3, r - 2, withAlpha(rgb(0x000000), 90));
  c.fillCircle(r, r, r - 3, rim);
  c.fillCircle(r, r, r - 7, Paint(top, bottom));
  c.fillEllipse(r, r * 0.62f, r * 0.62f, r * 0.36f,
                Paint(withAlpha(rgb(0xffffff), 120), withAlpha(rgb(0xffffff), 10)));
}

void chip(Canvas& c, Color main) {
  const float w = c.width(), r = w / 2;
  c.fillCircle(r, r + 2, r - 1, withAlpha(rgb(0x000000), 90));
  c.fillCircle(r, r, r - 2, Paint(shade(main, 1.2f), shade(main, 0.8f)));
  // six white edge marks
  for (int i = 0; i < 6; ++i) {
    // The marks sit 60 degrees apart and reach 0.22 radians to each side of their middle, about 25
    // degrees in all.
    const float a = i * std::numbers::pi_v<float> / 3, a0 = a - 0.22f, a1 = a + 0.22f;
    const float ro = r - 2, ri = r * 0.72f;
    c.fillPolygon({{r + ro * std::cos(a0), r + ro * std::sin(a0)},
                   {r + ro * std::cos(a1), r + ro * std::sin(a1)},
                   {r + ri * std::cos(a1), r + ri * std::sin(a1)},
                   {r + ri * std::cos(a0), r + ri * std::sin(a0)}},
                  kCream);
  }
  // Smaller than the inner end of the marks (0.6r against 0.72r), so a ring of the main colour
  // stays between them and the centre.
  c.fillCircle(r, r, r * 0.6f, Paint(shade(main, 1.1f), shade(main, 0.85f)));
  c.strokeCircle(r, r, r * 0.6f, 2, withAlpha(kCream, 200));
  c.strokeCircle(r, r, r * 0.45f, 1.2f, withAlpha(kCream, 120));
}

void cardBack(Canvas& c, Color main, Color accent) {
  const float w = c.width(), h = c.height(), r = w * 0.09f;
  c.fillRoundRect(0, 0, w, h, r, rgb(0xffffff));
  c.strokeRoundRect(0, 0, w, h, r, 1, rgb(0xb8b8b8));
  const float m = w * 0.07f;
  c.fillRoundRect(m, m, w - 2 * m, h - 2 * m, r * 0.6f, Paint(shade(main, 1.15f), shade(main, 0.8f)));
  // a diamond lattice inside the panel
  const float step = w * 0.16f;
  // On a card 100 by 140, m is 7 and step is 16, so the centres run 15, 31 ... 79 across and 15
  // ... 127 down. A diamond reaches 5.76 units from its centre, less than half a step, so
  // neighbours do not touch and the outer ones stay inside the panel.
  for (float y = m + step / 2; y < h - m; y += step)
    for (float x = m + step / 2; x < w - m; x += step) {
      const float s = step * 0.36f;
      c.fillPolygon({{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}}, withAlpha(accent, 110));
    }
  c.strokeRoundRect(m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 6, r * 0.4f, 1.5f, withAlpha(accent, 220));
  // Painted after the lattice to cover it in the middle and give the spade a plain ground.
  c.fillCircle(w / 2, h / 2, w * 0.17f, Paint(kGoldLight, kGoldDark));
  c.drawSuit(Suit::Spade, w / 2, h / 2, w * 0.18f, shade(main, 0.7f));
}

void cardFace(Canvas& c, const std::string& rank, Suit suit) {
  const float w = c.width(), h = c.height(), r = w * 0.09f;
  const bool red = suit == Suit::Heart || suit == Suit::Diamond;
  const Color ink = red ? rgb(0xc62828) : kInk;
  c.fillRoundRect(0, 0, w, h, r, Paint(rgb(0xffffff), rgb(0xf3f0ea)));
  c.strokeRoundRect(0, 0, w, h, r, 1, rgb(0xa8a8a8));
  const float px = rank.size() > 1 ? w * 0.22f : w * 0.26f;  // "10" is two glyphs wide
  const float ix = rank.size() > 1 ? w * 0.18f : w * 0.17f;
  c.text(rank, ix, h * 0.12f, px, ink, true);
  c.drawSuit(suit, w * 0.17f, h * 0.27f, w * 0.15f, ink);
  // bottom-right corner index, upside down: drawn in its own canvas and turned
  Canvas corner(static_cast<int>(w * 0.34f), static_cast<int>(h * 0.34f));
  // The corner canvas was made without a scale, so it takes the thread's current one. Under
  // Atlas::render() that equals the scale of c, and draw() can copy it pixel for pixel.
  corner.text(rank, corner.width() / 2.0f, h * 0.12f, px, ink, true);
  corner.drawSuit(suit, corner.width() / 2.0f, h * 0.27f, w * 0.15f, ink);
  // Puts the middle of the turned corner at w - ix, the mirror image of the top-left rank. With w
  // = 100 and ix = 17 the 34-unit corner starts at 66 and its middle is at 83.
  c.draw(corner.turned180(), w - ix - corner.width() / 2.0f, h - corner.height());
  c.drawSuit(suit, w / 2, h / 2 + h * 0.03f, w * 0.46f, ink);
}

// A repeated call replaces the entries and gives them new stamps, so a backend that compares
// stamps sees these pictures as changed.
void registerBuiltIns() {
  Atlas& a = Atlas::instance();
  a.add(
      "pixel", 4, 4, [](Canvas& c) { c.clear(rgb(0xffffff)); }, 1);
  a.add("nen_ban", 1280, 720, felt);
  a.add("ban_choi", 1000, 520, table);
  // At this height button() uses a radius of 34, so the rim's curve ends 35 units in from the
  // side, within the 36 that do not stretch. Changing the size or the radius means checking the
  // border again.
  a.add(
      "nut_vang", 240, 84, [](Canvas& c) { button(c, rgb(0xffd86b), rgb(0xd4901e), rgb(0x7a4a0e)); }, 36);
  a.add(
      "nut_xanh", 240, 84, [](Canvas& c) { button(c, rgb(0x4cc46f), rgb(0x177a3a), rgb(0x0b3d1d)); }, 36);
  a.add(
      "nut_do", 240, 84, [](Canvas& c) { button(c, rgb(0xf0645a), rgb(0xa61e1e), rgb(0x5c0d0d)); }, 36);
  a.add(
      "nut_xam", 240, 84, [](Canvas& c) { button(c, rgb(0xc9c9c9), rgb(0x7d7d7d), rgb(0x3d3d3d)); }, 36);
  a.add("nut_tron_vang", 84, 84,
        [](Canvas& c) { roundButton(c, rgb(0xffd86b), rgb(0xd4901e), rgb(0x7a4a0e)); });
  a.add("nut_tron_do", 84, 84,
        [](Canvas& c) { roundButton(c, rgb(0xf0645a), rgb(0xa61e1e), rgb(0x5c0d0d)); });
  // The deepest corner curve in panel() ends 36 units in, so a border of 44 keeps the curves out
  // of the stretched part.
  a.add("bang", 400, 300, panel, 44);
  a.add("bang_toi", 200, 80, glass, 26);
  a.add("bang_game", 270, 330, gameTile, 40);
  // The border of 6 keeps the gold and shadow lines, the bottom 4 units, from getting thicker when
  // the bar is stretched.
  a.add("thanh_tren", 64, 96, topBar, 6);
  const Color bgs[5] = {rgb(0x3b6fd1), rgb(0xc2572b), rgb(0x7b4bc4), rgb(0x2a9d8f), rgb(0xb23a67)};
  const Color hairs[5] = {rgb(0x2b1a0e), rgb(0x121212), rgb(0x5b3414), rgb(0x1c1c1c), rgb(0x3a220f)};
  // The colours are copied into each lambda because it runs after this function has returned and
  // the arrays are gone.
  for (int i = 0; i < 5; ++i)
    a.add("avata" + std::to_string(i + 1), 120, 120,
          [bg = bgs[i], hair = hairs[i]](Canvas& c) { avatar(c, bg, rgb(0xf1c7a0), hair); });
  a.add("chip_do", 64, 64, [](Canvas& c) { chip(c, rgb(0xc0392b)); });
  a.add("chip_xanh", 64, 64, [](Canvas& c) { chip(c, rgb(0x1f6fb5)); });
  a.add("chip_den", 64, 64, [](Canvas& c) { chip(c, rgb(0x2b2b2b)); });
  a.add("chip_vang", 64, 64, [](Canvas& c) { chip(c, rgb(0xd49a1e)); });
  // Drawn with fixed numbers for 64 by 64, so a new size here needs new numbers below.
  a.add("bieu_tuong", 64, 64, [](Canvas& c) {
    c.fillCircle(32, 32, 31, Paint(kGoldLight, kGoldDark));
    c.fillCircle(32, 32, 27, Paint(shade(kFelt, 1.3f), kFeltDark));
    c.drawSuit(Suit::Spade, 32, 33, 32, kCream);
  });
  a.add("mat_sau", kCardWidth, kCardHeight, [](Canvas& c) { cardBack(c, rgb(0xb3261e), rgb(0xffd2c2)); });
  a.add("mat_sau_xanh", kCardWidth, kCardHeight,
        [](Canvas& c) { cardBack(c, rgb(0x1d4f91), rgb(0xc8dcff)); });
}

}  // namespace platform::ui::art
