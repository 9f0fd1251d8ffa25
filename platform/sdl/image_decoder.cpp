/*
 * Turns the bytes of a PNG or JPEG into a ui::Canvas at scale 1: the header picks the loader, SDL
 * converts whatever pixel format comes out, and the rows are copied across. A step that fails puts
 * its reason in error and gives nullopt.
 */
#include "platform/sdl/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform::sdl {

std::optional<ui::Canvas> SdlImageDecoder::decodeChecked(std::string_view bytes, const PictureHeader& header,
                                                         std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // only the loader of the format the header names (the RWops is closed by the call)
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, header.format == PictureHeader::Format::Png ? "PNG" : "JPG");
  if (!loaded) {
    error = std::string("the picture does not decode: ") + IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return std::nullopt;
  }
  ui::Canvas c(rgba->w, rgba->h, 1.0f);
  SDL_LockSurface(rgba);
  // Copied row by row because SDL may pad a surface's rows: pitch can be more than w * 4 bytes,
  // while the canvas rows lie back to back.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(c.pixels() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return c;
}

}  // namespace platform::sdl
