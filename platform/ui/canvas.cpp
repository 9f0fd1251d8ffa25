/*
 * Turns shapes, text and other canvases into RGBA bytes with soft edges. Drawing calls mostly take
 * units, and s_ converts them to pixels, so callers need not know the resolution. A shape is a
 * function giving the signed distance to its edge, negative inside; fillDistance() walks the
 * pixels of the shape's box and hands colour and coverage to blendPixel(), which checks bounds and
 * composites. New canvases take their scale from a per-thread value that a Canvas::Scale object
 * sets for its lifetime. Text needs a rasterizer installed through setTextRaster() beforehand;
 * without one, text() draws nothing.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// One slot for the canvases of all threads, unlike the drawing scale. As a local static it is
// built on first use, so it can be set even while other files' globals are being initialised.
Canvas::TextRaster& rasterSlot() {
  static Canvas::TextRaster slot;
  return slot;
}

std::uint8_t lerp8(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// t is clamped because fillDistance() also visits rows just outside the box, where the raw value
// falls below 0 or above 1.
Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {lerp8(a.r, b.r, t), lerp8(a.g, b.g, t), lerp8(a.b, b.b, t), lerp8(a.a, b.a, t)};
}
}  // namespace

namespace sdf {
// Takes a centre and half sizes; r is cut to the smaller half size. With hw = hh = 10, r = 4 and a
// point 13 to the right of the centre, qx is 7 and qy is -6, so the result is 7 + 0 - 4 = 3 units
// outside. At the centre it is -10.
float roundRect(float px, float py, float cx, float cy, float hw, float hh, float r) {
  r = std::min({r, hw, hh});
  const float qx = std::fabs(px - cx) - hw + r, qy = std::fabs(py - cy) - hh + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float circle(float px, float py, float cx, float cy, float r) {
  return std::hypot(px - cx, py - cy) - r;
}

// Keeps the smallest squared distance to an edge and takes the root once at the end. The sign
// flips at each edge that a sideways ray from the point crosses, so the points may run in either
// direction. Fewer than three points give a huge distance, which means outside.
float polygon(float px, float py, const std::vector<Vec2>& v) {
  const std::size_t n = v.size();
  if (n < 3) return 1e9f;
  float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
  float s = 1;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = px - v[i].x, wy = py - v[i].y;
    // Position of the nearest point along the edge, clamped so that beyond the ends it is the end
    // point itself.
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    const float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // One comparison includes the end's height and the other does not, so a ray through a corner
    // shared by two edges is not counted twice.
    const bool c1 = py >= v[i].y, c2 = py<v[j].y, c3 = ex * wy> ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
}  // namespace sdf

namespace {
// Per thread, so rendering at one scale does not affect canvases being made on another thread.
thread_local float drawingScale = 1;
}

// Remembers the scale it replaces, so nested Scale objects work as long as they end in reverse
// order, as locals do. A scale of zero or less counts as 1.
Canvas::Scale::Scale(float s) : previous_(drawingScale) {
  drawingScale = s > 0 ? s : 1;
}
Canvas::Scale::~Scale() {
  drawingScale = previous_;
}
float Canvas::currentScale() {
  return drawingScale;
}

Canvas::Canvas(int width, int height) : Canvas(width, height, drawingScale) {}

// Negative sizes become 0, and the pixels start fully transparent. Later members are computed from
// w_, h_, pw_ and ph_, and C++ initialises members in the order the class declares them, so that
// order matters.
Canvas::Canvas(int width, int height, float scale)
    : w_(std::max(0, width)),
      h_(std::max(0, height)),
      pw_(static_cast<int>(std::lround(w_ * (scale > 0 ? scale : 1)))),
      ph_(static_cast<int>(std::lround(h_ * (scale > 0 ? scale : 1)))),
      s_(scale > 0 ? scale : 1),
      px_(static_cast<std::size_t>(pw_) * ph_ * 4, 0) {}

Color Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
  // Reads the pixel under the middle of the unit. The min is for scales that round down: 3 units
  // at scale 0.4 make 1 pixel, yet x = 2 would compute pixel 1.
  const int px = std::min(pw_ - 1, static_cast<int>((x + 0.5f) * s_));
  const int py = std::min(ph_ - 1, static_cast<int>((y + 0.5f) * s_));
  const std::uint8_t* p = &px_[(static_cast<std::size_t>(py) * pw_ + px) * 4];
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

// Takes a position in units and fills the block of pixels it covers.
void Canvas::blend(int x, int y, Color c, float coverage) {
  if (s_ == 1) {
    blendPixel(x, y, c, coverage);
    return;
  }
  // Both edges are rounded by the same formula, so neighbouring units meet without gap or overlap:
  // at scale 1.5 unit 0 covers pixels 0 and 1, and unit 1 covers pixel 2.
  const int x0 = static_cast<int>(std::lround(x * s_)), x1 = static_cast<int>(std::lround((x + 1) * s_));
  const int y0 = static_cast<int>(std::lround(y * s_)), y1 = static_cast<int>(std::lround((y + 1) * s_));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) blendPixel(px, py, c, coverage);
}

// Takes real pixel positions and ignores those outside. Colours are stored without being
// multiplied by their alpha, which is why the last case below has to divide.
void Canvas::blendPixel(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= pw_ || y >= ph_) return;
  const float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * pw_ + x) * 4];
  if (sa >= 0.999f) {  // solid: replaces what is there
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = 255;
    return;
  }
  // The result stays solid, so alpha is left alone. White over black at sa = 0.5 gives 128.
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
  // oa is the combined alpha, above 0 because sa is. Dividing by it keeps a clear pixel's black
  // from darkening the colour: white at half alpha over an empty pixel stays 255 with alpha 128.
  const float oa = sa + da * (1 - sa);
  auto chan = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<std::uint8_t>((s * sa + d * da * (1 - sa)) / oa + 0.5f);
  };
  p[0] = chan(c.r, p[0]);
  p[1] = chan(c.g, p[1]);
  p[2] = chan(c.b, p[2]);
  p[3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
}

// f must return a signed distance in units that changes by no more than one per unit moved.
// Underestimating is fine, but overstating it would make the jumps below skip parts of the edge.
// The box limits what is drawn and also sets the range of the gradient.
void Canvas::fillDistance(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& f,
                          const Paint& p) {
  // walk the pixels; the shape is asked in units and its distance turned into pixels
  const float k = s_, inv = 1 / s_;
  // One extra pixel on each side leaves room for the soft edge, then the box is cut to the canvas.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0 * k)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0 * k)) - 1);
  const int ix1 = std::min(pw_, static_cast<int>(std::ceil(x1 * k)) + 1);
  const int iy1 = std::min(ph_, static_cast<int>(std::ceil(y1 * k)) + 1);
  // At least one pixel, so a shape without height does not divide by zero.
  const float span = std::max(1.0f * inv, y1 - y0);
  for (int y = iy0; y < iy1; ++y) {
    const float uy = (y + 0.5f) * inv;
    const Color c = p.top == p.bottom ? p.top : mix(p.top, p.bottom, (uy - y0) / span);
    for (int x = ix0; x < ix1;) {
      const float d = f((x + 0.5f) * inv, uy) * k;
      // d = 5.2 skips 4 pixels, which leaves the next one at least 1.2 outside; d = -5.2 fills 4
      // without asking f again. The limit of 1.5 makes each jump at least one pixel, so the loop
      // moves on.
      if (d >= 1.5f) {
        // the distance never shrinks faster than one a pixel: the next ones are outside too
        x += static_cast<int>(d - 0.5f);
      } else if (d <= -1.5f) {
        // and these are all inside
        const int end = std::min(ix1, x + static_cast<int>(-d - 0.5f));
        for (; x < end; ++x) blendPixel(x, y, c, 1);
      } else {
        // A pixel whose middle lies on the edge gets half coverage; half a pixel further in it is
        // full, half a pixel further out it is nothing.
        if (d < 0.5f) blendPixel(x, y, c, 0.5f - d);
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
        // The outline's middle line is moved in by t / 2, so the stroke lies inside the given box:
        // with t = 2 it covers the outermost 2 units.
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

// Here the stroke is centred on r and reaches t / 2 beyond it, so the box is larger than the
// circle.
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
        // Too small along the longer axis: with radii 100 and 50, a point 10 units beyond the
        // right end gives 0.1 * 50 = 5. That errs on the side fillDistance() allows and only
        // softens the edge there.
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

// Blends directly, without a distance function. Strength is the square of the closeness to the
// centre: full in the middle, a quarter at half the radius, nothing at r.
void Canvas::radialGlow(float cx, float cy, float r, Color c) {
  if (r <= 0) return;
  const float k = s_, inv = 1 / s_;
  const int x0 = std::max(0, static_cast<int>((cx - r) * k)),
            x1 = std::min(pw_, static_cast<int>((cx + r) * k) + 1);
  const int y0 = std::max(0, static_cast<int>((cy - r) * k)),
            y1 = std::min(ph_, static_cast<int>((cy + r) * k) + 1);
  const float r2 = r * r;
  for (int y = y0; y < y1; ++y) {
    const float dy = (y + 0.5f) * inv - cy;
    for (int x = x0; x < x1; ++x) {
      const float dx = (x + 0.5f) * inv - cx, q = dx * dx + dy * dy;
      if (q >= r2) continue;
      const float t = 1 - std::sqrt(q) / r;
      blendPixel(x, y, c, t * t);
    }
  }
}

// cx, cy is the middle of the pip and h its height; P places points as fractions of h. The
// smallest of several distances joins the parts into one shape, so a translucent colour is not
// blended twice where they overlap.
void Canvas::drawSuit(Suit s, float cx, float cy, float h, Color c) {
  auto P = [&](float ux, float uy) { return Vec2{cx + ux * h, cy + uy * h}; };
  std::function<float(float, float)> f;
  switch (s) {
    case Suit::Heart: {
      // the point's base runs through the lobes' centres so no gap opens between them
      std::vector<Vec2> tri{P(-0.51f, -0.2f), P(0.51f, -0.2f), P(0, 0.47f)};
      // Captures by copy, because tri is gone by the time f runs after the switch.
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
        // The small circle in the middle closes the gap between the three lobes, whose edges do
        // not reach the centre.
        return std::min({sdf::circle(x, y, cx, cy - 0.25f * h, 0.22f * h),
                         sdf::circle(x, y, cx - 0.25f * h, cy + 0.07f * h, 0.22f * h),
                         sdf::circle(x, y, cx + 0.25f * h, cy + 0.07f * h, 0.22f * h),
                         sdf::circle(x, y, cx, cy, 0.12f * h), sdf::polygon(x, y, stem)});
      };
      break;
    }
  }
  // The pips extend at most 0.51h from the middle, so this box does not cut them.
  fillDistance(cx - 0.55f * h, cy - 0.55f * h, cx + 0.55f * h, cy + 0.55f * h, f, c);
}

// Scales the three colour channels of a pixel by one random factor and leaves alpha alone;
// strength 0.05 turns 200 into something from 190 to 210. The same seed and pixel size repeat the
// same pattern.
void Canvas::speckle(std::uint32_t seed, float strength) {
  std::uint32_t st = seed * 2654435761u + 1;
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    st = st * 1664525u + 1013904223u;
    // Drops the lowest 8 bits, which repeat soonest in this kind of generator.
    const float k = ((st >> 8) & 0xffff) / 65535.0f * 2 - 1;  // -1..1
    const float f = 1 + k * strength;
    for (int ch = 0; ch < 3; ++ch)
      px_[i + ch] = static_cast<std::uint8_t>(std::clamp(px_[i + ch] * f, 0.0f, 255.0f));
  }
}

void Canvas::draw(const Canvas& src, float x, float y, float opacity) {
  const int ox = static_cast<int>(std::lround(x * s_)), oy = static_cast<int>(std::lround(y * s_));
  if (src.s_ == s_) {
    for (int sy = 0; sy < src.ph_; ++sy)
      for (int sx = 0; sx < src.pw_; ++sx) {
        const std::uint8_t* q = &src.px_[(static_cast<std::size_t>(sy) * src.pw_ + sx) * 4];
        if (q[3]) blendPixel(ox + sx, oy + sy, {q[0], q[1], q[2], q[3]}, opacity);
      }
    return;
  }
  // another resolution: each of our pixels takes the source pixel under its middle
  const int w = static_cast<int>(std::lround(src.w_ * s_)), h = static_cast<int>(std::lround(src.h_ * s_));
  // Source pixels per pixel of ours: from scale 2 to scale 1, k is 2 and our pixel 0 takes source
  // pixel 1. Nothing is averaged.
  const float k = src.s_ / s_;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const int sx = std::min(src.pw_ - 1, static_cast<int>((px + 0.5f) * k));
      const int sy = std::min(src.ph_ - 1, static_cast<int>((py + 0.5f) * k));
      const std::uint8_t* q = &src.px_[(static_cast<std::size_t>(sy) * src.pw_ + sx) * 4];
      if (q[3]) blendPixel(ox + px, oy + py, {q[0], q[1], q[2], q[3]}, opacity);
    }
}

Canvas Canvas::turned180() const {
  // The scale is passed on explicitly, since the shorter constructor would use the thread's
  // current one and the buffers could differ in size.
  Canvas out(w_, h_, s_);
  for (int y = 0; y < ph_; ++y)
    for (int x = 0; x < pw_; ++x)
      std::copy_n(&px_[(static_cast<std::size_t>(y) * pw_ + x) * 4], 4,
                  &out.px_[(static_cast<std::size_t>(ph_ - 1 - y) * pw_ + (pw_ - 1 - x)) * 4]);
  return out;
}

Canvas Canvas::turned90() const {
  // Width and height swap; the top-left pixel ends up top right, a clockwise quarter turn.
  Canvas out(h_, w_, s_);
  // out is ph_ pixels wide: pixel (x, y) of this goes to (ph_ - 1 - y, x)
  for (int y = 0; y < ph_; ++y)
    for (int x = 0; x < pw_; ++x)
      std::copy_n(&px_[(static_cast<std::size_t>(y) * pw_ + x) * 4], 4,
                  &out.px_[(static_cast<std::size_t>(x) * out.pw_ + (ph_ - 1 - y)) * 4]);
  return out;
}

void Canvas::setTextRaster(TextRaster r) {
  rasterSlot() = std::move(r);
}

void Canvas::text(const std::string& s, float x, float y, float px, Color c, bool bold, TextAlign align) {
  if (!rasterSlot() || s.empty()) return;
  // rastered at our resolution, then taken as a picture of our scale
  Canvas t = rasterSlot()(s, px * s_, bold, c);
  if (t.pw_ <= 0) return;
  // Relabels the picture with our scale without touching its pixels, so draw() takes the path that
  // copies pixel for pixel.
  t.s_ = s_;
  t.w_ = static_cast<int>(std::lround(t.pw_ / s_));
  t.h_ = static_cast<int>(std::lround(t.ph_ / s_));
  // Exact size for the alignment: 35 pixels at scale 2 are 17.5 units, while w_ holds 18.
  const float tw = t.pw_ / s_, th = t.ph_ / s_;
  float left = x;
  if (align == TextAlign::Center) left = x - tw / 2;
  if (align == TextAlign::Right) left = x - tw;
  // y is the vertical middle of the text, and the corner is snapped to a whole pixel.
  draw(t, std::round(left * s_) / s_, std::round((y - th / 2) * s_) / s_);
}

}  // namespace platform::ui
