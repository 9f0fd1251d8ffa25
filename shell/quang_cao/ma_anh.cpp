/*
 * Turns a picture's address into its store key, and the picture's bytes into storable text and
 * back. An address passes through utf16le(), which reads one code point at a time and writes
 * two-byte units, and the result is hashed and printed as hex. Picture bytes take a separate path,
 * base64() and its reverse tuBase64(). The functions share no state, and a libcrypto failure comes
 * back as an empty string or nullopt.
 */
#include "shell/quang_cao/ma_anh.h"

#include <openssl/evp.h>

#include <cstdint>

namespace shell::ma_anh {

namespace {

// The next code point of a UTF-8 text from i (advanced); U+FFFD for a broken sequence.
char32_t maTiepTheo(std::string_view s, std::size_t& i) {
  // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and would
  // pass the one-byte test below.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // the lead byte: how many continuation bytes follow, its bits, the least code point of that length
  int them;
  char32_t cp, nhoNhat;
  if ((c & 0xe0) == 0xc0) {
    them = 1;
    cp = c & 0x1f;
    nhoNhat = 0x80;
  } else if ((c & 0xf0) == 0xe0) {
    them = 2;
    cp = c & 0x0f;
    nhoNhat = 0x800;
  } else if ((c & 0xf8) == 0xf0) {
    them = 3;
    cp = c & 0x07;
    nhoNhat = 0x10000;
  } else {
    ++i;
    return 0xfffd;
  }
  for (int k = 1; k <= them; ++k) {
    // Only the bytes before the offending one are consumed, so that one is read afresh: E2 82 41
    // gives U+FFFD, then "A".
    if (i + k >= s.size() || (b(i + k) & 0xc0) != 0x80) {  // cut short
      i += k;
      return 0xfffd;
    }
    cp = cp << 6 | (b(i + k) & 0x3f);
  }
  i += them + 1;
  // Overlong forms (C0 80 decodes to 0, below 0x80) and surrogates are refused, so utf16le() never
  // writes an unpaired surrogate.
  if (cp < nhoNhat || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0xfffd;
  return cp;
}

void themDonVi(std::string& out, std::uint32_t u) {
  out += static_cast<char>(u & 0xff);
  out += static_cast<char>(u >> 8);
}

}  // namespace

std::string utf16le(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = maTiepTheo(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves v = 0xF600, which gives the pair D83D DE00, stored as 3D D8 00 DE.
      const std::uint32_t v = cp - 0x10000;
      themDonVi(out, 0xd800 + (v >> 10));
      themDonVi(out, 0xdc00 + (v & 0x3ff));
    } else {
      themDonVi(out, cp);
    }
  }
  return out;
}

std::string sha256Hex(std::string_view address) {
  const std::string bytes = utf16le(address);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr) != 1) return {};
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < len; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xf];
  }
  return out;
}

std::string base64(std::string_view bytes) {
  // Four letters for each started group of three bytes, so 4 bytes need 8. The encoder also writes
  // a closing NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return out;
}

std::optional<std::string> tuBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::string();
  // padding only at the end: "x===" is not Base64, nor is "=" inside
  std::size_t dem = 0;
  while (dem < 2 && text[text.size() - 1 - dem] == '=') ++dem;
  if (text.substr(0, text.size() - dem).find('=') != std::string_view::npos) return std::nullopt;
  // The decoder trims blanks around the text by itself, so they have to be refused here.
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
          c == '='))
      return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // "TQ==" decodes to n = 3 with dem = 2, leaving the single byte "M".
  if (n < 0 || static_cast<std::size_t>(n) < dem) return std::nullopt;
  out.resize(static_cast<std::size_t>(n) - dem);  // the decoder counts the padding as bytes
  return out;
}

}  // namespace shell::ma_anh
