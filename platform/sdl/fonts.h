#pragma once
// The shipped fonts (DejaVu Sans and DejaVu Sans Bold, which cover every
// Vietnamese letter and the suit signs) opened through SDL2_ttf at the pixel
// sizes asked for. Also the text rasterizer of ui::Canvas, so atlas art can
// carry text. A missing font file is logged once and text is not drawn.
#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "platform/ui/canvas.h"

namespace platform::sdl {

class Fonts {
 public:
  // dir: the folder holding DejaVuSans.ttf (default assetsDir() + "/fonts")
  explicit Fonts(std::string dir = {});
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // nullptr when the font cannot be opened
  TTF_Font* get(int px, bool bold);
  bool ok() { return get(20, false) != nullptr; }
  // white text on a transparent surface (ARGB8888); nullptr for empty text
  SDL_Surface* render(const std::string& utf8, int px, bool bold, int wrapPx = 0, int align = 1);
  ui::Canvas rasterize(const std::string& utf8, float px, bool bold, ui::Color c);
  // the text's size in pixels at px (wrapped at wrapPx when > 0)
  ui::Vec2 measure(const std::string& utf8, float px, bool bold, float wrapPx = 0);
  // makes rasterize() the Canvas text rasterizer and measure() the labels'
  // measure (until this object goes)
  void installCanvasText();

 private:
  std::string dir_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool failed_ = false;
  bool installed_ = false;
};

}  // namespace platform::sdl
