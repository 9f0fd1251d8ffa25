/*
 * Draws a UI tree through an SDL_Renderer from two texture caches, and can save the output as a
 * PNG. draw() fits the design space to the output, then walks the draw list and hands sprites and
 * buttons to drawSprite() and labels to drawLabel(), which both use the lb_ set at its start.
 * Sprite textures are keyed by name and redrawn when the atlas stamp or the resolution changes;
 * text textures age by frame_ and are evicted at the end of a frame. The textures belong to this
 * object but live in the SDL_Renderer, which must therefore outlive it.
 */
#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log.h"

namespace platform::sdl {

namespace {
constexpr SDL_Color kBars{4, 18, 10, 255};

// nullptr for an empty canvas or when SDL cannot make the texture. The pixels are uploaded once,
// hence a static texture, and the row length is width * 4 because canvas rows have no padding.
SDL_Texture* upload(SDL_Renderer* r, const ui::Canvas& c, bool linear) {
  if (c.pixelWidth() <= 0 || c.pixelHeight() <= 0) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, c.pixelWidth(), c.pixelHeight());
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, c.pixels(), c.pixelWidth() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

// Clamped before the cast, since converting an out-of-range float to Uint8 is undefined. The
// fraction is cut, not rounded: 254.7 gives 254.
Uint8 to8(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}
}  // namespace

Renderer::Renderer(SDL_Renderer* r, Fonts& fonts) : r_(r), fonts_(fonts) {
  SDL_RendererInfo info{};
  // An accelerated renderer smooths everything it scales. In software linear_ stays false and
  // drawSprite() picks the scale mode for each sprite.
  if (SDL_GetRendererInfo(r_, &info) == 0) linear_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  for (auto& [n, t] : sprites_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
}

void Renderer::outputSize(int& w, int& h) const {
  // When SDL cannot tell the size, the design size stands in, so the letterbox still has a usable
  // one.
  if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) {
    w = static_cast<int>(ui::kDesignWidth);
    h = static_cast<int>(ui::kDesignHeight);
  }
}

ui::Letterbox Renderer::letterbox() const {
  int w, h;
  outputSize(w, h);
  return ui::Letterbox::fit(w, h);
}

void Renderer::prepareAtlas() {
  const ui::AtlasEntry* e = nullptr;
  // Called only for its side effect of filling sprites_; the pointers it gives back are not
  // needed.
  for (const std::string& n : ui::Atlas::instance().names()) sprite(n, e);
}

// Gives the cached texture of a picture, drawing it first if needed, and sets entry even when the
// texture is missing. The result points into sprites_: a std::map keeps its elements in place when
// others are added, so it holds until this entry is erased or draw() clears the cache.
const Renderer::SpriteTex* Renderer::sprite(const std::string& name, const ui::AtlasEntry*& entry) {
  ui::Atlas& atlas = ui::Atlas::instance();
  entry = atlas.find(name);
  if (!entry) {
    if (!name.empty()) log::errorOnce("sprite:" + name, "no picture named \"" + name + "\" in the atlas");
    return nullptr;
  }
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    // An entry whose upload failed stays in the map with a null texture, so it is not tried again
    // every frame, only after a new stamp or a cleared cache.
    if (it->second.stamp == entry->stamp) return it->second.tex ? &it->second : nullptr;
    // the picture was replaced: draw it again
    SDL_DestroyTexture(it->second.tex);
    sprites_.erase(it);
  }
  const ui::Canvas c = atlas.render(name, atlasScale_);
  SpriteTex t;
  t.tex = upload(r_, c, linear_);
  t.opaque = c.pixelWidth() > 0;
  t.stamp = entry->stamp;
  t.pw = c.pixelWidth();
  t.ph = c.pixelHeight();
  t.scale = c.scale();
  // Looks at the alpha bytes only (3, 7, 11, ... in RGBA) and stops at the first that is not 255.
  // A canvas without pixels starts as not opaque and skips the loop.
  for (std::size_t i = 3; t.opaque && i < static_cast<std::size_t>(c.pixelWidth()) * c.pixelHeight() * 4;
       i += 4)
    t.opaque = c.pixels()[i] == 255;
  auto& slot = sprites_[name] = t;
  return slot.tex ? &slot : nullptr;
}

const Renderer::TextTex* Renderer::text(const ui::Label& l, int px, int wrapPx) {
  // Everything that changes the pixels is in the key: "12" at 20 px, regular, unwrapped, with an
  // align value of 1, gives "12", the separator, then "20r01". The colour is left out on purpose,
  // as the text is rendered white and tinted in drawLabel(), so a colour change reuses the
  // texture.
  std::string key = l.text;
  key += '\x1f' + std::to_string(px) + (l.bold ? "b" : "r") + std::to_string(wrapPx) +
         std::to_string(static_cast<int>(l.align));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    SDL_Surface* s = fonts_.render(l.text, px, l.bold, wrapPx, static_cast<int>(l.align));
    if (!s) return nullptr;
    TextTex t;
    t.tex = SDL_CreateTextureFromSurface(r_, s);
    t.w = s->w;
    t.h = s->h;
    SDL_FreeSurface(s);
    // A failure is not cached, so the text is tried again at the next draw. The surface is already
    // freed here on both paths.
    if (!t.tex) return nullptr;
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.tex, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    it = texts_.emplace(std::move(key), t).first;
  }
  // Marks the text as used in this frame, also on a cache hit; evictTexts() goes by it.
  it->second.used = frame_;
  return &it->second;
}

void Renderer::evictTexts() {
  // a table shows some 60 texts at a time; the money texts change all game
  // long, so the textures of texts not drawn for a second go once the cache
  // holds twice that (a game's memory stays flat)
  if (texts_.size() < 128) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // Age is counted in draw() calls: a text last used in frame 40 survives frame 100 and goes in
    // frame 101. Texts drawn in the current frame have age 0, so the cache may stay above 128
    // while all of them are in use.
    if (frame_ - it->second.used > 60) {
      SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

// Draws one picture centred on the item's origin. size is in design units, and a side of zero or
// less means the atlas entry's own size; world scale and letterbox scale turn it into output
// pixels.
void Renderer::drawSprite(const ui::DrawItem& it, const std::string& name, ui::Vec2 size, ui::Color tint,
                          float alpha, SDL_BlendMode mode) {
  const ui::AtlasEntry* e = nullptr;
  const SpriteTex* st = sprite(name, e);
  if (!st || !e) return;
  SDL_Texture* tex = st->tex;
  if (size.x <= 0 || size.y <= 0) size = {static_cast<float>(e->width), static_cast<float>(e->height)};
  const ui::Vec2 s = it.world.scale();
  // Negative when the transform mirrors the picture. Neither the size nor the angle carries that,
  // so it becomes a flip in the last copy below.
  const float det = it.world.a * it.world.d - it.world.b * it.world.c;
  const float dw = size.x * s.x * lb_.scale, dh = size.y * s.y * lb_.scale;
  if (dw < 0.5f || dh < 0.5f) return;
  const ui::Vec2 c = lb_.toWindow(it.world.apply({0, 0}));
  const double angle = -it.world.rotationDeg();
  // Tint, alpha and blend mode are stored in the texture, which all items with this picture share,
  // so each draw must set them anew or it would inherit those of the item before.
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  const Uint8 alphaMod = to8(tint.a * alpha);
  SDL_SetTextureAlphaMod(tex, alphaMod);
  // turned pictures need blending at their edges even when solid
  const bool solid = st->opaque && alphaMod == 255 && std::fabs(angle) < 0.01;
  // Copying without blending ignores alpha, so it is used only when nothing shows through. A tint
  // alpha of 255 faded by 0.999 already gives 254 and is blended. A mode other than BLEND wins
  // over this choice.
  SDL_SetTextureBlendMode(tex, mode != SDL_BLENDMODE_BLEND ? mode
                               : solid                     ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND);

  // drawn at another size than the texture's pixels
  const bool stretched = std::fabs(dw - st->pw) > 0.5f || std::fabs(dh - st->ph) > 0.5f;
  // Upright pictures only: the nine pieces are copied separately and without an angle, so a turned
  // one goes through the single copy below.
  if (e->border > 0 && stretched && std::fabs(angle) < 0.01) {
    // nine-slice: corners keep their size, edges and middle stretch
    const float b = static_cast<float>(e->border), bp = b * st->scale;  // in units, in texture pixels
    // Output pixels for each unit of border, reduced when two borders would not fit. With a border
    // of 20, a scale of 1 and dw = 30, k is 30 / 40 = 0.75: each corner is 15 wide and nothing is
    // left for the middle column.
    const float k = std::min({1.0f * s.x * lb_.scale, dw / (2 * b), dh / (2 * b)});
    const float bd = b * k;
    // Cut lines in the texture use bp and those on screen use bd, because the texture may be drawn
    // at a higher resolution: a border of 20 at scale 1.5 is 30 texture pixels.
    const float sx[4] = {0, bp, st->pw - bp, static_cast<float>(st->pw)};
    const float sy[4] = {0, bp, st->ph - bp, static_cast<float>(st->ph)};
    const float x0 = c.x - dw / 2, y0 = c.y - dh / 2;
    const float dx[4] = {x0, x0 + bd, x0 + dw - bd, x0 + dw};
    const float dy[4] = {y0, y0 + bd, y0 + dh - bd, y0 + dh};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                     static_cast<int>(sy[j + 1] - sy[j])};
        SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopyF(r_, tex, &src, &dst);
      }
    return;
  }
  SDL_FRect dst{c.x - dw / 2, c.y - dh / 2, dw, dh};
  if (!linear_) {
    // software: smooth only what is turned or resized (a 1:1 copy is exact either way)
    SDL_SetTextureScaleMode(
        tex, smooth_ && (std::fabs(angle) > 0.01 || stretched) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  // With no centre given SDL turns the picture about the middle of dst, which is the item's origin
  // c.
  SDL_RenderCopyExF(r_, tex, nullptr, &dst, angle, nullptr, det < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::drawLabel(const ui::DrawItem& it, const ui::Letterbox& lb) {
  auto& l = static_cast<ui::Label&>(*it.node);
  if (l.text.empty() || it.alpha <= 0.003f) return;
  const ui::Vec2 s = it.world.scale();
  // The text is rendered at the size it has on screen, so its texture is copied pixel for pixel
  // and never scaled.
  const int px = static_cast<int>(std::lround(l.fontSize * s.y * lb.scale));
  if (px < 4) return;
  const int wrapPx = l.wrapWidth > 0 ? static_cast<int>(l.wrapWidth * s.x * lb.scale) : 0;
  const TextTex* t = text(l, px, wrapPx);
  if (!t) return;
  // the label's position is the left end, the middle or the right end of its line
  const float halfDesign = t->w / (lb.scale * std::max(1e-3f, s.x)) / 2;
  // The texture is drawn around its middle, so a left-aligned label moves right by half its width
  // and a right-aligned one moves left. The shift is in design units and passes through the world
  // transform, so it turns with the label: 100 px at letterbox scale 2 and world scale 1 gives 25
  // units.
  const float shift = l.align == ui::Align::Left ? halfDesign : l.align == ui::Align::Right ? -halfDesign : 0;
  const ui::Vec2 c = lb.toWindow(it.world.apply({shift, 0}));
  const double angle = -it.world.rotationDeg();
  // Whole pixels keep an upright text sharp; a fractional position would smear or shift its edges.
  SDL_FRect dst{std::round(c.x - t->w / 2.0f), std::round(c.y - t->h / 2.0f), static_cast<float>(t->w),
                static_cast<float>(t->h)};
  // The shadow is the same texture tinted black, so it must be drawn before the label's own colour
  // is set. At 28 px it lies 1 px to the right and 2 px down.
  if (l.shadow) {
    SDL_FRect sh = dst;
    const float off = std::max(1.0f, px / 14.0f);
    sh.x += off * 0.5f;
    sh.y += off;
    SDL_SetTextureColorMod(t->tex, 0, 0, 0);
    SDL_SetTextureAlphaMod(t->tex, to8(150 * it.alpha * l.color.a / 255.0f));
    SDL_RenderCopyExF(r_, t->tex, nullptr, &sh, angle, nullptr, SDL_FLIP_NONE);
  }
  // the text on a disabled button is greyed with it
  const auto* owner = dynamic_cast<const ui::Button*>(l.parent());
  // The cast gives null when the parent is not a button or there is none, and the label then keeps
  // its full colour.
  const float dim = owner && !owner->enabled ? 0.6f : 1.0f;
  SDL_SetTextureColorMod(t->tex, to8(l.color.r * dim), to8(l.color.g * dim), to8(l.color.b * dim));
  SDL_SetTextureAlphaMod(t->tex, to8(l.color.a * it.alpha));
  SDL_RenderCopyExF(r_, t->tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void Renderer::draw(ui::Node& root) {
  ++frame_;
  lb_ = letterbox();
  // on a window larger than the design space the pictures are drawn again at
  // up to twice the resolution, so they stay sharp
  const float want = lb_.scale <= 1.0f ? 1.0f : std::min(2.0f, std::ceil(lb_.scale * 2 - 0.01f) / 2);
  // The resolution moves in steps of a half: a scale of 1.2 gives ceil(2.39) / 2 = 1.5. The 0.01
  // stops a scale a hair over a step, such as 1.001, from forcing a redraw. All sprite textures go
  // here, before any is fetched for this frame.
  if (want != atlasScale_) {
    for (auto& [n, t] : sprites_) SDL_DestroyTexture(t.tex);
    sprites_.clear();
    atlasScale_ = want;
  }
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(r_);
  SDL_Rect clip{static_cast<int>(std::lround(lb_.offsetX)), static_cast<int>(std::lround(lb_.offsetY)),
                static_cast<int>(std::lround(ui::kDesignWidth * lb_.scale)),
                static_cast<int>(std::lround(ui::kDesignHeight * lb_.scale))};
  // Keeps pictures that reach past the design space off the bars.
  SDL_RenderSetClipRect(r_, &clip);
  for (const ui::DrawItem& it : ui::drawList(root)) {
    if (it.alpha <= 0.003f) continue;
    switch (it.node->kind()) {
      case ui::Kind::Sprite: {
        auto& sp = static_cast<ui::Sprite&>(*it.node);
        drawSprite(it, sp.sprite, sp.size, sp.color, it.alpha);
        break;
      }
      case ui::Kind::Button: {
        auto& b = static_cast<ui::Button&>(*it.node);
        ui::Color tint = b.color;
        const ui::Vec2 size = b.size;
        // Disabled comes before pressed, so a disabled button never shows as pressed. Only the
        // colour is darkened (100 becomes 55); the alpha stays.
        if (!b.enabled) {
          tint = {static_cast<Uint8>(tint.r * 0.55f), static_cast<Uint8>(tint.g * 0.55f),
                  static_cast<Uint8>(tint.b * 0.55f), tint.a};
        } else if (b.pressedDown) {
          tint = {static_cast<Uint8>(tint.r * 0.82f), static_cast<Uint8>(tint.g * 0.82f),
                  static_cast<Uint8>(tint.b * 0.82f), tint.a};
        }
        drawSprite(it, b.sprite, size, tint, it.alpha);
        // Must follow the normal draw, as it adds to the pixels already there. For an opaque
        // button the alpha is 255 * 0.12 = 30.6, cut to 30.
        if (b.hovered && b.enabled && !b.pressedDown) {
          // a faint light added over the button under the mouse
          drawSprite(it, b.sprite, size, tint, it.alpha * 0.12f, SDL_BLENDMODE_ADD);
        }
        break;
      }
      case ui::Kind::Label:
        drawLabel(it, lb_);
        break;
      case ui::Kind::Node:
      case ui::Kind::Grid:
        break;
    }
  }
  // The clip would otherwise stay on the renderer and cut whatever is drawn next to the design
  // area.
  SDL_RenderSetClipRect(r_, nullptr);
  evictTexts();
}

// Call it after draw() and before the frame is presented: SDL does not promise what the back
// buffer holds afterwards.
bool savePng(SDL_Renderer* r, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("no output to read: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts to the format asked for, which must match that of the surface. From here on a
  // failure only clears ok, so the surface is freed on every path.
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("reading the pixels failed: ") + SDL_GetError();
  if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform::sdl
