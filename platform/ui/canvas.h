#pragma once
// A picture in memory (RGBA, 8 bits a channel, straight alpha; top-left origin,
// y down, in pixels) with the anti-aliased drawing helpers the atlas art is
// made of: rounded rectangles, borders, gradients, circles, polygons, suit
// pips and text. Text goes through a rasterizer the window backend installs;
// without one, text draws nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform::ui {

// A fill: one colour, or a vertical gradient from top to bottom of the shape.
struct Paint {
  Color top, bottom;
  Paint(Color c) : top(c), bottom(c) {}  // NOLINT: a colour is a paint
  Paint(Color t, Color b) : top(t), bottom(b) {}
};

enum class Suit { Spade, Club, Diamond, Heart };  // bích, tép, rô, cơ

// Coordinates are in picture units. A canvas may hold more pixels than units
// (its scale: 2 = four pixels a unit), so the same art is drawn sharp on a big
// window: shapes and text are drawn at the full resolution; at() and blend()
// work a unit at a time (blend fills the unit's pixels, at reads its middle).
// A canvas made while a Scale is alive takes that scale (nested canvases of
// art code follow it).
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);  // at the current drawing scale
  Canvas(int width, int height, float scale);

  int width() const { return w_; }
  int height() const { return h_; }
  float scale() const { return s_; }
  int pixelWidth() const { return pw_; }
  int pixelHeight() const { return ph_; }
  const std::uint8_t* pixels() const { return px_.data(); }
  std::uint8_t* pixels() { return px_.data(); }
  Color at(int x, int y) const;

  void clear(Color c = {0, 0, 0, 0});
  // paints one unit over what is there, with coverage 0..1
  void blend(int x, int y, Color c, float coverage);
  // the same on one pixel (pixel coordinates)
  void blendPixel(int px, int py, Color c, float coverage);
  // the picture turned half a turn / a quarter turn clockwise, at full resolution
  Canvas turned180() const;
  Canvas turned90() const;

  // The scale new canvases take while it is alive (the atlas draws through it).
  class Scale {
   public:
    explicit Scale(float s);
    ~Scale();
    Scale(const Scale&) = delete;
    Scale& operator=(const Scale&) = delete;

   private:
    float previous_;
  };
  static float currentScale();

  void fillRect(float x, float y, float w, float h, const Paint& p);
  void fillRoundRect(float x, float y, float w, float h, float radius, const Paint& p);
  void strokeRoundRect(float x, float y, float w, float h, float radius, float thickness, Color c);
  void fillCircle(float cx, float cy, float r, const Paint& p);
  void strokeCircle(float cx, float cy, float r, float thickness, Color c);
  void fillEllipse(float cx, float cy, float rx, float ry, const Paint& p);
  // a convex or concave polygon (points in order)
  void fillPolygon(const std::vector<Vec2>& pts, const Paint& p);
  // a soft round glow: colour at the centre fading to nothing at radius r
  void radialGlow(float cx, float cy, float r, Color c);
  // a suit pip of the given height centred on (cx, cy)
  void drawSuit(Suit s, float cx, float cy, float height, Color c);
  // fine random speckle (a cloth texture), deterministic for a seed
  void speckle(std::uint32_t seed, float strength);
  // copies another canvas over this one with its top-left corner at (x, y)
  void draw(const Canvas& src, float x, float y, float opacity = 1);
  // a line of text; x is the left, centre or right end by align, y the centre of the line
  enum class TextAlign { Left, Center, Right };
  void text(const std::string& utf8, float x, float y, float px, Color c, bool bold = false,
            TextAlign align = TextAlign::Center);

  // a raster returns the text at px pixels high in a canvas of scale 1
  using TextRaster = std::function<Canvas(const std::string& utf8, float px, bool bold, Color c)>;
  static void setTextRaster(TextRaster r);

  // fills a shape given by its signed distance (units, negative inside) over a box
  void fillDistance(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
                    const Paint& p);

 private:
  int w_ = 0, h_ = 0;    // units
  int pw_ = 0, ph_ = 0;  // pixels
  float s_ = 1;
  std::vector<std::uint8_t> px_;
};

// signed distances used by the helpers (exposed for art that combines shapes)
namespace sdf {
float roundRect(float px, float py, float cx, float cy, float halfW, float halfH, float r);
float circle(float px, float py, float cx, float cy, float r);
float polygon(float px, float py, const std::vector<Vec2>& pts);
}  // namespace sdf

}  // namespace platform::ui
