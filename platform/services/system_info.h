#pragma once
// What the environment says about the device: the system language (from
// LC_ALL, LC_MESSAGES, LANG, in that order: "Vietnamese" for vi*, "English"
// otherwise), the platform name and the app version.
#include <string>
#include <string_view>

namespace platform {

struct SystemInfo {
  std::string language = "English";
  std::string platform = "Linux";
  std::string appVersion = "0.0.0";
  std::string advertisingId;  // none on a desktop

  static SystemInfo fromEnvironment();
  // The language of the first set value among lcAll, lcMessages, lang (each may be null).
  static std::string languageFrom(const char* lcAll, const char* lcMessages, const char* lang);
};

// The version the build was made with.
std::string appVersion();

}  // namespace platform
