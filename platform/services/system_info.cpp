/*
 * Fills SystemInfo from the environment and from build-time macros, with a fallback for each
 * value.
 */
#include "platform/services/system_info.h"

#include <cctype>
#include <cstdlib>

namespace platform {

// The first variable that is set and not empty decides, even if a later one differs. "vi" and
// "vi_VN.UTF-8" give Vietnamese; "vie" gives English, because a separator must follow the two
// letters.
std::string SystemInfo::languageFrom(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (!v || !*v) continue;
    const std::string_view s(v);
    const bool vi = s.size() >= 2 && std::tolower(static_cast<unsigned char>(s[0])) == 'v' &&
                    std::tolower(static_cast<unsigned char>(s[1])) == 'i' &&
                    (s.size() == 2 || s[2] == '_' || s[2] == '.' || s[2] == '@' || s[2] == '-');
    return vi ? "Vietnamese" : "English";
  }
  return "English";
}

SystemInfo SystemInfo::fromEnvironment() {
  SystemInfo info;
  info.language = languageFrom(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#if defined(__linux__)
  info.platform = "Linux";
#elif defined(__APPLE__)
  info.platform = "macOS";
#elif defined(_WIN32)
  info.platform = "Windows";
#else
  info.platform = "Desktop";
#endif
  // The qualifier is needed because appVersion alone would name the member here.
  info.appVersion = platform::appVersion();
  return info;
}

std::string appVersion() {
#ifdef VNCARDS_VERSION
  return VNCARDS_VERSION;
#else
  return "0.0.0";
#endif
}

}  // namespace platform
