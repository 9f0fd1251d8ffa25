// make_icon SIZE OUT.png: the program's icon (the atlas picture "bieu_tuong",
// the same one the window shows) drawn by the game's own art code at SIZE x
// SIZE pixels and written as a PNG. Run by the build for the desktop icons.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icon SIZE OUT.png\n";
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 16 || size > 1024) {
    std::cerr << "make_icon: SIZE must be 16..1024, not " << argv[1] << '\n';
    return 2;
  }
  platform::ui::art::registerBuiltIns();
  const platform::ui::AtlasEntry* icon = platform::ui::Atlas::instance().find("bieu_tuong");
  if (!icon) {
    std::cerr << "make_icon: the atlas has no icon\n";
    return 1;
  }
  platform::ui::Canvas c =
      platform::ui::Atlas::instance().render("bieu_tuong", static_cast<float>(size) / icon->width);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(c.pixels(), c.pixelWidth(), c.pixelHeight(), 32,
                                                      c.pixelWidth() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    std::cerr << "make_icon: " << SDL_GetError() << '\n';
    return 1;
  }
  const bool ok = IMG_SavePNG(s, argv[2]) == 0;
  if (!ok) std::cerr << "make_icon: cannot write " << argv[2] << ": " << IMG_GetError() << '\n';
  SDL_FreeSurface(s);
  return ok ? 0 : 1;
}
