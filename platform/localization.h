#pragma once
// The table of the interface texts by key, one JSON file per language under
// <assets>/lang/: en.json (English) and vi.json (Vietnamese), each a flat
// object {"key": "text"}. A missing key shows the key itself and is logged
// once; a missing or malformed file is logged and the English table (or an
// empty one) stands in. Placeholders {0}, {1}, ... are filled by format().
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/event.h"

namespace platform {

class Localization {
 public:
  // langDir defaults to assetsDir() + "/lang". Starts in English.
  explicit Localization(std::string langDir = {});

  // "English" or "Vietnamese" (anything else: logged, English). Fires the
  // language-changed event (also when the language stays the same, so labels
  // can refresh after a reload). Returns false when the file was unusable.
  bool setLanguage(std::string_view language);
  const std::string& language() const { return language_; }

  std::string get(std::string_view key) const;
  bool has(std::string_view key) const;
  // get(key) with {0}, {1}, ... replaced by args[0], args[1], ...; a
  // placeholder without an argument stays as it is.
  std::string format(std::string_view key, const std::vector<std::string>& args) const;
  // The same filling on a text that is not a key.
  static std::string fill(std::string_view pattern, const std::vector<std::string>& args);

  // Listeners get the new language name.
  std::uint64_t onLanguageChanged(std::function<void(const std::string&)> fn) {
    return changed_.add(std::move(fn));
  }
  void removeListener(std::uint64_t id) { changed_.remove(id); }

  // File name of a language: "English" -> "en", "Vietnamese" -> "vi", else "".
  static std::string code(std::string_view language);

 private:
  bool load(const std::string& code, std::unordered_map<std::string, std::string>& out) const;

  std::string dir_;
  std::string language_ = "English";
  std::unordered_map<std::string, std::string> texts_;
  Event<const std::string&> changed_;
};

}  // namespace platform
