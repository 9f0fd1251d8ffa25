/*
 * Opens fonts by pixel size and weight, and turns strings into surfaces, canvases and sizes.
 * rasterize() and measure() both get their font through get() and share render(), so wrapped text
 * is measured by the code that draws it. installCanvasText() plugs the two into the ui classes,
 * whose hooks then call back into this object.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cstring>

#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/nfc.h"
#include "platform/ui/node.h"

namespace platform::sdl {

Fonts::Fonts(std::string dir) : dir_(dir.empty() ? assetsDir() + "/fonts" : std::move(dir)) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::error(std::string("TTF_Init: ") + TTF_GetError());
    failed_ = true;
  }
}

Fonts::~Fonts() {
  // The hooks hold this object's address, so they are cleared before it goes, and only if it set
  // them.
  if (installed_) {
    ui::Canvas::setTextRaster({});
    ui::Label::setMeasure({});
  }
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* Fonts::get(int px, bool bold) {
  if (failed_) return nullptr;
  px = std::clamp(px, 4, 256);
  auto key = std::make_pair(px, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string path = dir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* f = TTF_OpenFont(path.c_str(), px);
  if (!f) {
    log::errorOnce("font:" + path, "cannot open the font " + path + ": " + TTF_GetError());
    // The bold face falls back to the regular one, and this call cannot recurse again. If the
    // regular face fails too, failed_ makes every later get() return null.
    if (bold) return get(px, false);
    failed_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

// The caller frees the returned surface; null means empty text, no font or a failed render. Text
// is drawn white, so its alpha holds the glyph coverage and the colour can be applied later.
SDL_Surface* Fonts::render(const std::string& s, int px, bool bold, int wrapPx, int align) {
  if (s.empty()) return nullptr;
  TTF_Font* f = get(px, bold);
  if (!f) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  const std::string text = ui::toNfc(s);  // composed letters, whatever the source
  SDL_Surface* raw = nullptr;
  if (wrapPx > 0) {
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_CENTER);
    raw = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapPx));
  } else {
    raw = TTF_RenderUTF8_Blended(f, text.c_str(), white);
  }
  if (!raw) {
    log::errorOnce("render:" + s, std::string("text not drawn: ") + TTF_GetError());
    return nullptr;
  }
  // One fixed format lets rasterize() read alpha from the top 8 bits of each pixel.
  SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return out;
}

ui::Canvas Fonts::rasterize(const std::string& s, float px, bool bold, ui::Color c) {
  SDL_Surface* surf = render(s, static_cast<int>(px + 0.5f), bold);
  if (!surf) return {};
  ui::Canvas out(surf->w, surf->h, 1.0f);
  SDL_LockSurface(surf);
  for (int y = 0; y < surf->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
    for (int x = 0; x < surf->w; ++x) {
      const Uint8 a = static_cast<Uint8>(row[x] >> 24);
      // Coverage is scaled by the colour's own alpha: 128 with an alpha of 128 gives 64.
      if (a) out.blend(x, y, {c.r, c.g, c.b, static_cast<Uint8>(a * c.a / 255)}, 1);
    }
  }
  SDL_UnlockSurface(surf);
  SDL_FreeSurface(surf);
  return out;
}

ui::Vec2 Fonts::measure(const std::string& s, float px, bool bold, float wrap) {
  // measured at the design size: one design unit is one pixel of a 1280 x 720 window
  const int size = static_cast<int>(px + 0.5f);
  TTF_Font* f = get(size, bold);
  // Empty text still has the height of a line. Without a font the height is estimated, 24 for a px
  // of 20.
  if (!f || s.empty()) return {0, f ? static_cast<float>(TTF_FontLineSkip(f)) : px * 1.2f};
  if (wrap > 0) {
    SDL_Surface* surf = render(s, size, bold, static_cast<int>(wrap));
    if (!surf) return {0, 0};
    const ui::Vec2 out{static_cast<float>(surf->w), static_cast<float>(surf->h)};
    SDL_FreeSurface(surf);
    return out;
  }
  int w = 0, h = 0;
  // Composed the same way as in render(), so the measured width is that of the drawn letters.
  if (TTF_SizeUTF8(f, ui::toNfc(s).c_str(), &w, &h) != 0) return {0, 0};
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Fonts::installCanvasText() {
  installed_ = true;
  ui::Label::setMeasure(
      [this](const std::string& s, float px, bool bold, float wrap) { return measure(s, px, bold, wrap); });
  ui::Canvas::setTextRaster(
      [this](const std::string& s, float px, bool bold, ui::Color c) { return rasterize(s, px, bold, c); });
}

}  // namespace platform::sdl
