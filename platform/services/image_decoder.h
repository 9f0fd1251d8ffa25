#pragma once
// Decoding of a downloaded picture (a cross-promotion tile's) into pixels.
// The bytes come from a server and are not trusted: only PNG and JPEG are
// taken, and their size is read from the file's header before anything
// is decoded, so a small file that claims a huge picture is refused without
// allocating it. The window backend installs the decoder (SDL2_image); the
// headless engine has none, and every picture fails there with a reason.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"

namespace platform {

struct PictureHeader {
  enum class Format { Png, Jpeg };
  Format format;
  int width = 0, height = 0;
};

class ImageDecoder {
 public:
  static constexpr int kMaxSide = 1024;  // pixels, each way (a tile is drawn at most 220 wide)

  virtual ~ImageDecoder() = default;
  // The picture at scale 1 (one unit a pixel), or nothing with the reason in error.
  std::optional<ui::Canvas> decode(std::string_view bytes, std::string& error);

  // The format and size a file's header states; nothing when the bytes are
  // not a PNG or JPEG file, or their header is cut short.
  static std::optional<PictureHeader> readHeader(std::string_view bytes);

 protected:
  // Decodes bytes whose header was read and is within the limits.
  virtual std::optional<ui::Canvas> decodeChecked(std::string_view bytes, const PictureHeader& header,
                                                  std::string& error) = 0;
};

// No decoder on this engine: every picture fails.
class NoImageDecoder : public ImageDecoder {
 protected:
  std::optional<ui::Canvas> decodeChecked(std::string_view, const PictureHeader&, std::string& error) override {
    error = "no picture decoder on this engine";
    return std::nullopt;
  }
};

}  // namespace platform
