#pragma once
// What every rules-console fuzz target shares: one registry per game, an
// answer that must be one JSON object, and a byte string fed as lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/registry.h"

namespace fuzz {

// The registry of one game, built once.
template <void (*dangKy)(console::Registry&)>
const console::Registry& soDangKy() {
  static const console::Registry r = [] {
    console::Registry x;
    dangKy(x);
    return x;
  }();
  return r;
}

// Asks one line; anything but a JSON object as the answer is a finding.
inline console::json hoi(const console::Registry& r, const std::string& line) {
  const console::json j = console::json::parse(r.answerLine(line), nullptr, false);
  if (j.is_discarded() || !j.is_object()) std::abort();
  return j;
}

// Asks every line of the bytes.
inline void hoiTungDong(const console::Registry& r, const std::uint8_t* data, std::size_t size) {
  const std::string s(reinterpret_cast<const char*>(data), size);
  std::size_t from = 0;
  while (from <= s.size()) {
    const std::size_t to = s.find('\n', from);
    hoi(r, s.substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (to == std::string::npos) break;
    from = to + 1;
  }
}

}  // namespace fuzz
