#pragma once
// Small value types of the UI: points, colours, 2D affine transforms and the
// letterbox that maps the 1280 x 720 design space (origin at the centre, y up)
// onto a window of any size.
#include <cstdint>

namespace platform::ui {

inline constexpr float kDesignWidth = 1280.0f;
inline constexpr float kDesignHeight = 720.0f;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Color, Color) = default;
};

// Parses "#rrggbb" or "#rrggbbaa" at compile time; anything else is white.
constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex), alpha};
}

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine make(Vec2 translate, float rotationDeg, Vec2 scale);
  Affine operator*(const Affine& o) const;  // this after o
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // false when the transform squashes everything to a line (scale 0)
  bool inverse(Affine& out) const;
  float rotationDeg() const;
  Vec2 scale() const;
};

// The design space drawn centred in a window, scaled to fit, with bars on the
// two sides that are too long.
struct Letterbox {
  float scale = 1;    // window pixels per design unit
  float offsetX = 0;  // window x of the design space's left edge
  float offsetY = 0;  // window y of the design space's top edge

  static Letterbox fit(int windowW, int windowH);
  // design (centre origin, y up) -> window pixels (top-left origin, y down)
  Vec2 toWindow(Vec2 design) const;
  Vec2 toDesign(Vec2 window) const;
  // true when a window point falls on the design space, not on a bar
  bool inside(Vec2 window) const;
};

}  // namespace platform::ui
