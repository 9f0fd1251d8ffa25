#pragma once
// The encodings of the image cache: the store key of a picture's address
// (SHA-256 of the address in UTF-16 little-endian, as 64 lowercase hex
// digits) and the Base64 text the picture's bytes are stored as. Both through
// libcrypto.
#include <optional>
#include <string>
#include <string_view>

namespace shell::ma_anh {

// The address's UTF-8 turned into UTF-16 little-endian (a broken sequence
// becomes U+FFFD).
std::string utf16le(std::string_view utf8);
// SHA-256 of the address's UTF-16LE bytes, as 64 lowercase hex digits.
std::string sha256Hex(std::string_view address);
std::string base64(std::string_view bytes);
// The bytes of a Base64 text; nothing when it is not Base64 (bad letters, a
// length that is not a multiple of 4, padding in the middle).
std::optional<std::string> tuBase64(std::string_view text);

}  // namespace shell::ma_anh
