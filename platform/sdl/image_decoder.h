#pragma once
// The picture decoder of the window backend: SDL2_image, for the format the
// file's header names (PNG or JPEG), into straight RGBA.
#include "platform/services/image_decoder.h"

namespace platform::sdl {

class SdlImageDecoder : public ImageDecoder {
 protected:
  std::optional<ui::Canvas> decodeChecked(std::string_view bytes, const PictureHeader& header,
                                          std::string& error) override;
};

}  // namespace platform::sdl
