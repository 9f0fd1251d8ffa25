/*
 * Finds a picture's format and size from its first bytes, then has the engine's decoder produce
 * the pixels. readHeader() tries PNG and then JPEG; decode() checks both sides against kMaxSide
 * before it calls decodeChecked(), and compares the finished canvas with the header. Each refusal
 * made here leaves its reason in error.
 */
#include "platform/services/image_decoder.h"

#include <cstdint>

namespace platform {

namespace {

// The cast keeps a byte such as 0xff at 255; as a signed char it would become -1 and fail the
// marker tests.
unsigned byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned be16(std::string_view b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t be32(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(be16(b, i)) << 16 | be16(b, i + 2);
}

std::optional<PictureHeader> png(std::string_view b) {
  // signature, then the IHDR chunk first: length 13, "IHDR", width, height
  if (b.size() < 24 || b.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) || b.substr(12, 4) != "IHDR")
    return std::nullopt;
  const std::uint32_t w = be32(b, 16), h = be32(b, 20);
  // Larger values would not fit an int. A zero side passes here and is refused by decode().
  if (w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return PictureHeader{PictureHeader::Format::Png, static_cast<int>(w), static_cast<int>(h)};
}

// The size is in the first start-of-frame segment; the segments before it are skipped by their lengths.
std::optional<PictureHeader> jpeg(std::string_view b) {
  if (b.size() < 4 || byteAt(b, 0) != 0xff || byteAt(b, 1) != 0xd8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (byteAt(b, i) != 0xff) return std::nullopt;
    const unsigned marker = byteAt(b, i + 1);
    if (marker == 0xff) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // segments without a length
      i += 2;
      continue;
    }
    const unsigned len = be16(b, i + 2);
    if (len < 2) return std::nullopt;
    // The three excluded markers lie in the frame range but carry no picture size.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // Height is stored before width; the last byte read is at i + 8.
      if (len < 7 || i + 9 > b.size()) return std::nullopt;
      return PictureHeader{PictureHeader::Format::Jpeg, static_cast<int>(be16(b, i + 7)),
                           static_cast<int>(be16(b, i + 5))};
    }
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end, or the data before any frame
    // len counts its own two bytes but not the marker's two: at i = 2 with len 16, the next marker
    // is at 20.
    i += 2 + len;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ImageDecoder::readHeader(std::string_view bytes) {
  if (auto h = png(bytes)) return h;
  return jpeg(bytes);
}

std::optional<ui::Canvas> ImageDecoder::decode(std::string_view bytes, std::string& error) {
  const std::optional<PictureHeader> h = readHeader(bytes);
  if (!h) {
    error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (h->width <= 0 || h->height <= 0 || h->width > kMaxSide || h->height > kMaxSide) {
    error = "a picture of " + std::to_string(h->width) + " x " + std::to_string(h->height) +
            " pixels is outside 1.." + std::to_string(kMaxSide) + " each way";
    return std::nullopt;
  }
  std::optional<ui::Canvas> c = decodeChecked(bytes, *h, error);
  // the decoder must give the picture the header promised
  if (c && (c->pixelWidth() != h->width || c->pixelHeight() != h->height)) {
    error = "the picture decoded to another size than its header states";
    return std::nullopt;
  }
  return c;
}

}  // namespace platform
