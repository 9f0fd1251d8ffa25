#pragma once
// What every rules-console fuzz target shares: one registry per game, an
// answer that must be one JSON object, and a byte string fed as lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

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

// The argument names fn takes: as registered, or else as its refusal of a
// name it does not take lists them ("... (this function takes: a, b)").
inline std::vector<std::string> tenThamSo(const console::Registry& r, const std::string& game,
                                          const std::string& fn) {
  static std::map<std::string, std::vector<std::string>> daBiet;
  auto it = daBiet.find(game + "/" + fn);
  if (it != daBiet.end()) return it->second;
  std::vector<std::string> names = r.takes(game, fn);
  if (names.empty()) {
    const console::json a = r.answer({{"game", game}, {"fn", fn}, {"args", {{"\u0001", 0}}}});
    const std::string e = a.value("error", "");
    const std::size_t from = e.find("takes: "), to = e.rfind(')');
    if (from != std::string::npos && to != std::string::npos && to > from) {
      std::string list = e.substr(from + 7, to - from - 7) + ",";
      for (std::size_t p; (p = list.find(',')) != std::string::npos; list.erase(0, p + 1)) {
        std::string n = list.substr(0, p);
        n.erase(0, n.find_first_not_of(' '));
        if (!n.empty()) names.push_back(n);
      }
    }
  }
  return daBiet.emplace(game + "/" + fn, names).first->second;
}

// The arguments of a well-formed query to fn: those of args that fn takes
// (a function refuses any other name), or, when keepAll, every one of them,
// so that the refusal is reached too.
inline console::json chiNhan(const console::Registry& r, const std::string& game, const std::string& fn,
                             const console::json& args, bool keepAll) {
  const std::vector<std::string> names = tenThamSo(r, game, fn);
  if (keepAll || names.empty()) return args;
  console::json out = console::json::object();
  for (const std::string& n : names)
    if (args.contains(n)) out[n] = args[n];
  return out;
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
