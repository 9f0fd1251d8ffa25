/*
 * Holds one table of texts, read from a JSON file, and answers lookups from it. load() swaps in a
 * new table only once it is complete, so a failed read leaves the old one in place. setLanguage()
 * relies on that result to choose the fallback, then tells the listeners.
 */
#include "platform/localization.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {

Localization::Localization(std::string langDir)
    : dir_(langDir.empty() ? assetsDir() + "/lang" : std::move(langDir)) {
  // A failure here leaves the table empty, so get() returns the keys themselves.
  load("en", texts_);
}

std::string Localization::code(std::string_view language) {
  if (language == "English") return "en";
  if (language == "Vietnamese") return "vi";
  return {};
}

bool Localization::load(const std::string& code, std::unordered_map<std::string, std::string>& out) const {
  const std::string path = dir_ + "/" + code + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("Localization: cannot read " + path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text yields a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::error("Localization: " + path + " is not a JSON object of texts");
    return false;
  }
  std::unordered_map<std::string, std::string> table;
  for (auto& [key, value] : doc.items()) {
    if (value.is_string())
      table.emplace(key, value.get<std::string>());
    else
      log::error("Localization: " + path + ": the value of '" + key + "' is not a text; skipped");
  }
  out = std::move(table);
  return true;
}

bool Localization::setLanguage(std::string_view language) {
  std::string name(language);
  std::string c = code(name);
  if (c.empty()) {
    log::error("Localization: unknown language '" + name + "'; English is used");
    name = "English";
    c = "en";
  }
  bool good = load(c, texts_);
  if (!good && c != "en") {
    log::error("Localization: falling back to English");
    name = "English";
    // The failed loads left the previous language's texts in place; they must not show under the
    // name English.
    if (!load("en", texts_)) texts_.clear();
  } else if (!good) {
    texts_.clear();
  }
  language_ = name;
  // Fired last, so listeners calling get() already see the new table.
  changed_.fire(language_);
  return good;
}

bool Localization::has(std::string_view key) const {
  return texts_.count(std::string(key)) > 0;
}

std::string Localization::get(std::string_view key) const {
  auto it = texts_.find(std::string(key));
  if (it != texts_.end()) return it->second;
  // The language is part of the key, so a text missing in both languages is logged once for each.
  log::errorOnce("lang." + language_ + "." + std::string(key),
                 "Localization: no text for '" + std::string(key) + "' in " + language_);
  return std::string(key);
}

std::string Localization::fill(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t n = 0;
      // At most four digits are read, so n cannot overflow; "{12}" gives n = 12.
      while (j < pattern.size() && j - i <= 4 && pattern[j] >= '0' && pattern[j] <= '9')
        n = n * 10 + static_cast<std::size_t>(pattern[j++] - '0');
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
        out += args[n];
        i = j + 1;
        continue;
      }
    }
    // Only one character is copied: "{{0}" with "x" becomes "{x".
    out += pattern[i++];
  }
  return out;
}

std::string Localization::format(std::string_view key, const std::vector<std::string>& args) const {
  return fill(get(key), args);
}

}  // namespace platform
