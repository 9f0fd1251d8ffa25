#pragma once
// The deployment settings: the addresses and keys that differ from one
// release channel to another, kept in one document, assets/settings.json:
//
//   {"store_page": "https://...", "fan_page": "https://...",
//    "feedback_mail": "name@host", "ads_app_key": "...",
//    "remote_settings": "https://..."}
//
// store_page is opened by the rating prompt; fan_page is the built-in address
// of the shared link and of the like action; feedback_mail receives the
// rooms' feedback mails; ads_app_key initialises the advertising service
// (empty: no advertising network is configured); remote_settings is the
// address the remote settings are fetched from (optional: missing or empty,
// the built-in values hold; $VN_REMOTE_SETTINGS overrides it).
#include <string>
#include <string_view>

namespace shell {

struct CaiDatTrienKhai {
  std::string storePage;
  std::string fanPage;
  std::string feedbackMail;
  std::string adsAppKey;
  std::string remoteSettings;

  // Reads a settings document. A missing or malformed file, or a key that is
  // missing or not a text, leaves that setting empty with a log line; an
  // address that is not http(s) (or a mail address that is not a plain name@host)
  // is refused the same way, so nothing unexpected is ever opened.
  static CaiDatTrienKhai tai(const std::string& path);
  static CaiDatTrienKhai tuJson(std::string_view jsonText);

  // The settings of this run: assets/settings.json, read once on first use.
  static const CaiDatTrienKhai& hienTai();
  // Replaces the settings of this run (tests, or another document).
  static void dat(CaiDatTrienKhai caiDat);

  static bool laDiaChiWeb(std::string_view url);
  // name@host in the plain form: the name of letters, digits and . _ + -, the
  // host of dot-separated labels of letters, digits and -, at most 254 in all.
  static bool laDiaChiMail(std::string_view mail);
};

}  // namespace shell
