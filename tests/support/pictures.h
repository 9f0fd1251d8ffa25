#pragma once
// Picture files made by the test with SDL2_image: a PNG or JPEG of one colour,
// as the bytes a server would send.
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace vn_test {

inline std::string pictureFile(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, bool jpeg = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  char path[] = "/tmp/vncards-picture-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    SDL_FreeSurface(s);
    return {};
  }
  close(fd);
  const int rc = jpeg ? IMG_SaveJPG(s, path, 95) : IMG_SavePNG(s, path);
  SDL_FreeSurface(s);
  std::string bytes;
  if (rc == 0) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
  }
  unlink(path);
  return bytes;
}

}  // namespace vn_test
