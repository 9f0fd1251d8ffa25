/*
 * Builds, chains and inverts the affine transforms that place nodes, and converts points between
 * design space and window pixels. Letterbox::fit() computes the scale and offsets that toWindow(),
 * toDesign() and inside() then rely on.
 */
#include "platform/ui/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {

// Scales first, then rotates, then translates. At 90 degrees and scale 1, (1, 0) lands on (0, 1)
// before the translation.
Affine Affine::make(Vec2 t, float rotationDeg, Vec2 s) {
  const float r = rotationDeg * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine::inverse(Affine& out) const {
  const float det = a * d - b * c;
  // out is left untouched on failure, so callers must test the result before using it.
  if (std::fabs(det) < 1e-12f) return false;
  const float k = 1.0f / det;
  out = {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  return true;
}

float Affine::rotationDeg() const {
  return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Vec2 Affine::scale() const {
  return {std::hypot(a, b), std::hypot(c, d)};
}

Letterbox Letterbox::fit(int windowW, int windowH) {
  Letterbox l;
  // The defaults keep scale at 1, so toDesign() does not divide by zero for a window without area.
  if (windowW <= 0 || windowH <= 0) return l;
  // The smaller ratio lets the whole design fit: 1920 x 1200 gives min(1.5, 1.67) = 1.5, with bars
  // of 60 pixels above and below.
  l.scale = std::min(windowW / kDesignWidth, windowH / kDesignHeight);
  l.offsetX = (windowW - kDesignWidth * l.scale) / 2;
  l.offsetY = (windowH - kDesignHeight * l.scale) / 2;
  return l;
}

Vec2 Letterbox::toWindow(Vec2 p) const {
  return {offsetX + (p.x + kDesignWidth / 2) * scale, offsetY + (kDesignHeight / 2 - p.y) * scale};
}

Vec2 Letterbox::toDesign(Vec2 w) const {
  return {(w.x - offsetX) / scale - kDesignWidth / 2, kDesignHeight / 2 - (w.y - offsetY) / scale};
}

bool Letterbox::inside(Vec2 w) const {
  const Vec2 p = toDesign(w);
  return std::fabs(p.x) <= kDesignWidth / 2 && std::fabs(p.y) <= kDesignHeight / 2;
}

}  // namespace platform::ui
