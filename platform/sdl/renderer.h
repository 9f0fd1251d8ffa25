#pragma once
// Draws a UI node tree with an SDL_Renderer: back to front by depth, sprites
// from the atlas (each picture turned into a texture once, nine-slices
// stretched by their borders), labels through the shipped fonts at the pixel
// size they end up on screen. The design space is letterboxed into the output.
#include <cstdint>
#include <map>
#include <string>

#include <SDL.h>

#include "platform/sdl/fonts.h"
#include "platform/ui/atlas.h"
#include "platform/ui/node.h"

namespace platform::sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Fonts& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Turns every atlas picture into a texture now (start-up), not on first use.
  // Pictures are drawn at the resolution the window needs (up to 2x) and drawn
  // again when the window grows past it.
  void prepareAtlas();
  // Clears the output (bars included) and draws the tree.
  void draw(ui::Node& root);
  ui::Letterbox letterbox() const;
  void outputSize(int& w, int& h) const;

  // Software renderer only: smooth (linear) drawing of turned and resized
  // sprites, on by default; off is faster and jagged at the edges.
  void setSoftwareSmoothing(bool on) { smooth_ = on; }

  std::size_t spriteTextures() const { return sprites_.size(); }
  std::size_t textTextures() const { return texts_.size(); }
  SDL_Renderer* sdl() { return r_; }

 private:
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;
  };
  struct SpriteTex {
    SDL_Texture* tex = nullptr;
    bool opaque = false;  // every pixel solid: copied without blending when not faded
    int stamp = 0;        // the atlas entry's stamp it was drawn from
    int pw = 0, ph = 0;   // texture pixels
    float scale = 1;      // texture pixels a design unit
  };
  const SpriteTex* sprite(const std::string& name, const ui::AtlasEntry*& entry);
  const TextTex* text(const ui::Label& l, int px, int wrapPx);
  // mode: how the picture goes over what is drawn (BLEND: by its alpha, solid pictures copied)
  void drawSprite(const ui::DrawItem& it, const std::string& name, ui::Vec2 size, ui::Color tint, float alpha,
                  SDL_BlendMode mode = SDL_BLENDMODE_BLEND);
  void drawLabel(const ui::DrawItem& it, const ui::Letterbox& lb);
  void evictTexts();

  SDL_Renderer* r_;
  Fonts& fonts_;
  ui::Letterbox lb_;
  std::uint64_t frame_ = 0;
  bool linear_ = false;
  bool smooth_ = true;
  float atlasScale_ = 1;  // resolution the pictures are drawn at
  std::map<std::string, SpriteTex> sprites_;
  std::map<std::string, TextTex> texts_;
};

// Reads the renderer's output back and writes it as a PNG; false with a reason.
bool savePng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace platform::sdl
