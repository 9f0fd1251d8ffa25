// Pictures from a server: the header is read before anything is decoded, and
// only a PNG or JPEG within the size limit reaches SDL2_image.
#include <gtest/gtest.h>

#include "platform/sdl/image_decoder.h"
#include "platform/services/image_decoder.h"
#include "tests/support/pictures.h"

using platform::ImageDecoder;
using platform::PictureHeader;

namespace {

// A PNG whose header claims w x h, with nothing decodable after it.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  // The explicit length keeps the zero bytes, at which a plain C string would end: 8 of signature,
  // 4 of chunk length and 4 of chunk name make 16.
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Width, then height, highest byte first as PNG stores them: 4000 is written as 00 00 0f a0.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xff);
  // Five more bytes complete the 13 that the chunk length announces (4 + 4 + 5), and four zeros
  // fill the place of the checksum.
  return b + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

TEST(ImageDecoder, TheHeaderGivesTheFormatAndSize) {
  // Width and height differ in both pictures, so mixing them up would fail the checks.
  const std::string png = vn_test::pictureFile(30, 20, 200, 10, 10);
  const std::string jpg = vn_test::pictureFile(33, 17, 10, 200, 10, true);
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpg.empty());
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    PictureHeader::Format format;
    int w, h;
  };
  // The PNG cut at 20 bytes still has its width but not its height, which occupies the next four,
  // so no size can be given.
  const Case cases[] = {
      {"png", png, true, PictureHeader::Format::Png, 30, 20},
      {"jpeg", jpg, true, PictureHeader::Format::Jpeg, 33, 17},
      {"png header only", pngHeader(4000, 5), true, PictureHeader::Format::Png, 4000, 5},
      {"png cut short", png.substr(0, 20), false, {}, 0, 0},
      {"jpeg cut short", jpg.substr(0, 30), false, {}, 0, 0},
      {"html", "<html><body>captive portal</body></html>", false, {}, 0, 0},
      {"gif", "GIF89a\x10\0\x10\0", false, {}, 0, 0},
      {"empty", "", false, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto h = ImageDecoder::readHeader(c.bytes);
    ASSERT_EQ(h.has_value(), c.ok);
    // Refused inputs have no header to compare; the zeros in their rows are only fillers.
    if (!h) continue;
    EXPECT_EQ(h->format, c.format);
    EXPECT_EQ(h->width, c.w);
    EXPECT_EQ(h->height, c.h);
  }
}

TEST(ImageDecoder, SdlDecodesPngAndJpegAndRefusesTheRestBeforeDecoding) {
  platform::sdl::SdlImageDecoder dec;
  std::string error;
  const auto png = dec.decode(vn_test::pictureFile(30, 20, 200, 10, 10), error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->pixelWidth(), 30);
  EXPECT_EQ(png->pixelHeight(), 20);
  EXPECT_EQ(png->at(5, 5).r, 200);
  EXPECT_EQ(png->at(5, 5).a, 255);
  const auto jpg = dec.decode(vn_test::pictureFile(33, 17, 10, 200, 10, true), error);
  ASSERT_TRUE(jpg) << error;
  EXPECT_EQ(jpg->pixelWidth(), 33);
  // JPEG is lossy, so the colour is compared with a tolerance.
  EXPECT_NEAR(jpg->at(10, 10).g, 200, 8);

  struct Bad {
    const char* what;
    std::string bytes;
    const char* error;
  };
  // The expected text shows which step stopped the input: the format, then the size, and only the
  // believable 16 x 16 header gets as far as decoding.
  const Bad bad[] = {
      {"not a picture", "{\"a\": 1}", "not a PNG or JPEG"},
      {"claims to be huge", pngHeader(60000, 60000), "outside 1..1024"},
      {"claims no pixels", pngHeader(0, 10), "outside 1..1024"},
      {"a header and nothing else", pngHeader(16, 16), "does not decode"},
  };
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(dec.decode(b.bytes, why)) << b.what;
    EXPECT_NE(why.find(b.error), std::string::npos) << b.what << ": " << why;
  }
  std::string why;
  // Even a valid picture is refused here, and the reason names the absent decoder rather than the
  // data.
  EXPECT_FALSE(platform::NoImageDecoder().decode(vn_test::pictureFile(4, 4, 1, 2, 3), why));
  EXPECT_NE(why.find("no picture decoder"), std::string::npos) << why;
}

}  // namespace
