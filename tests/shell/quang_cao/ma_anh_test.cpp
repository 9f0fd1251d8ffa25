// The image cache's encodings: the store key of an address and the Base64
// text of a picture's bytes.
#include <gtest/gtest.h>

#include "shell/quang_cao/load_and_cache_image.h"
#include "shell/quang_cao/ma_anh.h"

namespace {

using shell::loadAndCacheImage;
namespace ma_anh = shell::ma_anh;

// SHA-256 of the address's UTF-16LE bytes (the reference values from another implementation).
TEST(MaAnh, TheKeyIsTheSha256OfTheUtf16Address) {
  struct Case {
    const char* address;
    const char* key;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "13e228567e8249fce53337f25d7970de3bd68ab2653424c7b8f9fd05e33caedf"},
      {"https://vncards.example.org/a.png", "d872265679918c8e7e1c09a03873149c286e4273c1ec9c44e50181e1306e490a"},
      // two-byte, three-byte and four-byte letters (a surrogate pair)
      {"https://ví.dụ/ảnh😀.png", "4154a05711487cadbe2760947c8a5eb06b197b8bda593f1c3e063e9799557c99"},
  };
  for (const Case& c : cases) EXPECT_EQ(loadAndCacheImage::getHashSha256(c.address), c.key) << c.address;
}

TEST(MaAnh, Utf16LittleEndianWithBrokenSequencesReplaced) {
  EXPECT_EQ(ma_anh::utf16le("a"), std::string("a\0", 2));
  EXPECT_EQ(ma_anh::utf16le("ả"), std::string("\xa3\x1e", 2));             // U+1EA3
  EXPECT_EQ(ma_anh::utf16le("😀"), std::string("\x3d\xd8\x00\xde", 4));     // D83D DE00
  EXPECT_EQ(ma_anh::utf16le("\xe1\xba"), std::string("\xfd\xff", 2));      // cut short
  EXPECT_EQ(ma_anh::utf16le("\xe1z"), std::string("\xfd\xffz\0", 4));      // the next letter survives
  EXPECT_EQ(ma_anh::utf16le("\xc0\xaf"), std::string("\xfd\xff", 2));      // overlong
  EXPECT_EQ(ma_anh::utf16le("\xed\xa0\x80"), std::string("\xfd\xff", 2));  // a lone surrogate
}

TEST(MaAnh, Base64RoundTripAndRefusals) {
  struct Case {
    std::string bytes, text;
  };
  const Case cases[] = {
      {"", ""}, {"x", "eA=="}, {"xy", "eHk="}, {std::string("\0\xff" "ab", 4), "AP9hYg=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ma_anh::base64(c.bytes), c.text);
    EXPECT_EQ(ma_anh::tuBase64(c.text), c.bytes) << c.text;
  }
  std::string all;
  for (int i = 0; i < 256 * 3; ++i) all += static_cast<char>(i * 7);
  EXPECT_EQ(ma_anh::tuBase64(ma_anh::base64(all)), all);
  for (const char* bad : {"eA=", "e===", "eA=A", "=AAA", "eA==eA==", "e A=", "eA\n=", "é=AA"})
    EXPECT_FALSE(ma_anh::tuBase64(bad)) << bad;
}

}  // namespace
