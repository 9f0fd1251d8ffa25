#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
Canvas::TextRaster& rasterSlot() {
  static Canvas::TextRaster slot;
  return slot;
}

std::uint8_t lerp8(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {lerp8(a.r, b.r, t), lerp8(a.g, b.g, t), lerp8(a.b, b.b, t), lerp8(a.a, b.a, t)};
}
}  // namespace

namespace sdf {
float roundRect(float px, float py, float cx, float cy, float hw, float hh, float r) {
  r = std::min({r, hw, hh});
  const float qx = std::fabs(px - cx) - hw + r, qy = std::fabs(py - cy) - hh + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float circle(float px, float py, float cx, float cy, float r) {
  return std::hypot(px - cx, py - cy) - r;
}

float polygon(float px, float py, const std::vector<Vec2>& v) {
  const std::size_t n = v.size();
  if (n < 3) return 1e9f;
  float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
  float s = 1;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = px - v[i].x, wy = py - v[i].y;
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    const float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    const bool c1 = py >= v[i].y, c2 = py<v[j].y, c3 = ex * wy> ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
}  // namespace sdf

Canvas::Canvas(int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(static_cast<std::size_t>(w_) * h_ * 4, 0) {}

Color Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
  const std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Canvas::clear(Color c) {
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r;
    px_[i + 1] = c.g;
    px_[i + 2] = c.b;
    px_[i + 3] = c.a;
  }
}

void Canvas::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
  if (sa >= 0.999f) {  // solid: replaces what is there
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 255;
    return;
  }
  if (p[3] == 255) {  // over a solid pixel: a plain mix
    auto mixc = [sa](std::uint8_t s, std::uint8_t d) {
      return static_cast<std::uint8_t>(d + (s - d) * sa + 0.5f);
    };
    p[0] = mixc(c.r, p[0]);
    p[1] = mixc(c.g, p[1]);
    p[2] = mixc(c.b, p[2]);
    return;
  }
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  auto chan = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<std::uint8_t>((s * sa + d * da * (1 - sa)) / oa + 0.5f);
  };
  p[0] = chan(c.r, p[0]);
  p[1] = chan(c.g, p[1]);
  p[2] = chan(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
}

void Canvas::fillDistance(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& f,
                          const Paint& p) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(w_, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(h_, static_cast<int>(std::ceil(y1)) + 1);
  const float span = std::max(1.0f, y1 - y0);
  for (int y = iy0; y < iy1; ++y) {
    const Color c = p.top == p.bottom ? p.top : mix(p.top, p.bottom, (y + 0.5f - y0) / span);
    for (int x = ix0; x < ix1;) {
      const float d = f(x + 0.5f, y + 0.5f);
      if (d >= 1.5f) {
        // the distance never shrinks faster than one a pixel: the next ones are outside too
        x += static_cast<int>(d - 0.5f);
      } else if (d <= -1.5f) {
        // and these are all inside
        const int end = std::min(ix1, x + static_cast<int>(-d - 0.5f));
        for (; x < end; ++x) blend(x, y, c, 1);
      } else {
        if (d < 0.5f) blend(x, y, c, 0.5f - d);
        ++x;
      }
    }
  }
}

void Canvas::fillRect(float x, float y, float w, float h, const Paint& p) {
  fillDistance(
      x, y, x + w, y + h,
      [=](float px, float py) { return sdf::roundRect(px, py, x + w / 2, y + h / 2, w / 2, h / 2, 0); }, p);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float r, const Paint& p) {
  fillDistance(
      x, y, x + w, y + h,
      [=](float px, float py) { return sdf::roundRect(px, py, x + w / 2, y + h / 2, w / 2, h / 2, r); }, p);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float t, Color c) {
  fillDistance(
      x, y, x + w, y + h,
      [=](float px, float py) {
        const float d = sdf::roundRect(px, py, x + w / 2, y + h / 2, w / 2 - t / 2, h / 2 - t / 2,
                                       std::max(0.0f, r - t / 2));
        return std::fabs(d) - t / 2;
      },
      c);
}

void Canvas::fillCircle(float cx, float cy, float r, const Paint& p) {
  fillDistance(
      cx - r, cy - r, cx + r, cy + r, [=](float px, float py) { return sdf::circle(px, py, cx, cy, r); }, p);
}

void Canvas::strokeCircle(float cx, float cy, float r, float t, Color c) {
  fillDistance(
      cx - r - t, cy - r - t, cx + r + t, cy + r + t,
      [=](float px, float py) { return std::fabs(sdf::circle(px, py, cx, cy, r)) - t / 2; }, c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, const Paint& p) {
  fillDistance(
      cx - rx, cy - ry, cx + rx, cy + ry,
      [=](float px, float py) {
        // distance scaled by the smaller radius: exact enough for edges a pixel wide
        const float k = std::min(rx, ry);
        return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1) * k;
      },
      p);
}

void Canvas::fillPolygon(const std::vector<Vec2>& pts, const Paint& p) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (auto q : pts) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  fillDistance(
      x0, y0, x1, y1, [&](float px, float py) { return sdf::polygon(px, py, pts); }, p);
}

void Canvas::radialGlow(float cx, float cy, float r, Color c) {
  if (r <= 0) return;
  const int x0 = std::max(0, static_cast<int>(cx - r)), x1 = std::min(w_, static_cast<int>(cx + r) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - r)), y1 = std::min(h_, static_cast<int>(cy + r) + 1);
  const float r2 = r * r;
  for (int y = y0; y < y1; ++y) {
    const float dy = y + 0.5f - cy;
    for (int x = x0; x < x1; ++x) {
      const float dx = x + 0.5f - cx, q = dx * dx + dy * dy;
      if (q >= r2) continue;
      const float t = 1 - std::sqrt(q) / r;
      blend(x, y, c, t * t);
    }
  }
}

void Canvas::drawSuit(Suit s, float cx, float cy, float h, Color c) {
  auto P = [&](float ux, float uy) { return Vec2{cx + ux * h, cy + uy * h}; };
  std::function<float(float, float)> f;
  switch (s) {
    case Suit::Heart: {
      // the point's base runs through the lobes' centres so no gap opens between them
      std::vector<Vec2> tri{P(-0.51f, -0.2f), P(0.51f, -0.2f), P(0, 0.47f)};
      f = [=](float x, float y) {
        return std::min({sdf::circle(x, y, cx - 0.25f * h, cy - 0.2f * h, 0.26f * h),
                         sdf::circle(x, y, cx + 0.25f * h, cy - 0.2f * h, 0.26f * h),
                         sdf::polygon(x, y, tri)});
      };
      break;
    }
    case Suit::Diamond: {
      std::vector<Vec2> q{P(0, -0.5f), P(0.38f, 0), P(0, 0.5f), P(-0.38f, 0)};
      f = [=](float x, float y) { return sdf::polygon(x, y, q); };
      break;
    }
    case Suit::Spade: {
      std::vector<Vec2> tri{P(-0.51f, 0.1f), P(0.51f, 0.1f), P(0, -0.5f)};
      std::vector<Vec2> stem{P(0, 0.05f), P(0.16f, 0.5f), P(-0.16f, 0.5f)};
      f = [=](float x, float y) {
        return std::min({sdf::circle(x, y, cx - 0.25f * h, cy + 0.1f * h, 0.26f * h),
                         sdf::circle(x, y, cx + 0.25f * h, cy + 0.1f * h, 0.26f * h), sdf::polygon(x, y, tri),
                         sdf::polygon(x, y, stem)});
      };
      break;
    }
    case Suit::Club: {
      std::vector<Vec2> stem{P(0, -0.05f), P(0.16f, 0.5f), P(-0.16f, 0.5f)};
      f = [=](float x, float y) {
        return std::min({sdf::circle(x, y, cx, cy - 0.25f * h, 0.22f * h),
                         sdf::circle(x, y, cx - 0.25f * h, cy + 0.07f * h, 0.22f * h),
                         sdf::circle(x, y, cx + 0.25f * h, cy + 0.07f * h, 0.22f * h),
                         sdf::circle(x, y, cx, cy, 0.12f * h), sdf::polygon(x, y, stem)});
      };
      break;
    }
  }
  fillDistance(cx - 0.55f * h, cy - 0.55f * h, cx + 0.55f * h, cy + 0.55f * h, f, c);
}

void Canvas::speckle(std::uint32_t seed, float strength) {
  std::uint32_t st = seed * 2654435761u + 1;
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    st = st * 1664525u + 1013904223u;
    const float k = ((st >> 8) & 0xffff) / 65535.0f * 2 - 1;  // -1..1
    const float f = 1 + k * strength;
    for (int ch = 0; ch < 3; ++ch)
      px_[i + ch] = static_cast<std::uint8_t>(std::clamp(px_[i + ch] * f, 0.0f, 255.0f));
  }
}

void Canvas::draw(const Canvas& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.h_; ++sy)
    for (int sx = 0; sx < src.w_; ++sx) {
      const Color c = src.at(sx, sy);
      if (c.a) blend(x + sx, y + sy, c, opacity);
    }
}

void Canvas::setTextRaster(TextRaster r) {
  rasterSlot() = std::move(r);
}

void Canvas::text(const std::string& s, float x, float y, float px, Color c, bool bold, TextAlign align) {
  if (!rasterSlot() || s.empty()) return;
  const Canvas t = rasterSlot()(s, px, bold, c);
  float left = x;
  if (align == TextAlign::Center) left = x - t.width() / 2.0f;
  if (align == TextAlign::Right) left = x - t.width();
  draw(t, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y - t.height() / 2.0f)));
}

}  // namespace platform::ui
