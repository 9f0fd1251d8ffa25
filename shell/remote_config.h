#pragma once
// Values that can be changed from the server without a new release: tuning
// of the Tiến lên computer players, the window of the rating prompt, the
// shared and fan-page links, the two cross-promotion tiles and the feedback
// address. Every value has a built-in default (Default_<name>) and is read
// by the rest of the program through its static getter at any time; the
// values start at their defaults and are refreshed from the engine's remote
// settings by capnhat().
//
// The configuration object of the first scene:
//   shell::RemoteConfig config{engine.remote()};  // capnhat() now, and after every fetch
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/remote_settings.h"

namespace shell {

class RemoteConfig {
 public:
  static constexpr std::int32_t Default_config_game_moc_doi = 6;
  static constexpr std::int32_t Default_config_game_doi_bai = 12;
  static constexpr std::int32_t Default_config_game_chiaBai = 22;
  static constexpr std::int32_t Default_config_game_rate_min = 10;
  static constexpr std::int32_t Default_config_game_rate_max = 100;
  static constexpr const char* Default_Binh_chon = "Đánh Giá";
  // The cross-promotion tiles are not configured by default (empty texts).
  static constexpr const char* Default_quan_cao_link1 = "";
  static constexpr const char* Default_quan_cao_link2 = "";
  static constexpr const char* Default_quan_cao_image1 = "";
  static constexpr const char* Default_quan_cao_image2 = "";
  static constexpr const char* Default_quan_cao_name1 = "";
  static constexpr const char* Default_quan_cao_name2 = "";

  // Every value at once (the order is the order capnhat() assigns them in).
  // A default-made one holds the built-in defaults, except the addresses that
  // come from the deployment settings (empty here; see macDinh()).
  struct GiaTri {
    std::int32_t config_game_moc_doi = Default_config_game_moc_doi;
    std::int32_t config_game_doi_bai = Default_config_game_doi_bai;
    std::int32_t config_game_chiaBai = Default_config_game_chiaBai;
    std::int32_t config_game_rate_min = Default_config_game_rate_min;
    std::int32_t config_game_rate_max = Default_config_game_rate_max;
    std::string Binh_chon = Default_Binh_chon;
    std::string ShareLink;
    std::string likeFan;
    std::string quan_cao_link1 = Default_quan_cao_link1, quan_cao_link2 = Default_quan_cao_link2;
    std::string quan_cao_image1 = Default_quan_cao_image1, quan_cao_image2 = Default_quan_cao_image2;
    std::string quan_cao_name1 = Default_quan_cao_name1, quan_cao_name2 = Default_quan_cao_name2;
    std::string mail;
  };

  // The fan-page and feedback addresses come from the deployment settings.
  static std::string Default_ShareLink();
  static std::string Default_likeFan();
  static std::string Default_mail();

  // Every value at its built-in default.
  static GiaTri macDinh();

  static std::int32_t config_game_moc_doi() { return giaTri().config_game_moc_doi; }
  static std::int32_t config_game_doi_bai() { return giaTri().config_game_doi_bai; }
  static std::int32_t config_game_chiaBai() { return giaTri().config_game_chiaBai; }
  static std::int32_t config_game_rate_min() { return giaTri().config_game_rate_min; }
  static std::int32_t config_game_rate_max() { return giaTri().config_game_rate_max; }
  static const std::string& Binh_chon() { return giaTri().Binh_chon; }
  static const std::string& ShareLink() { return giaTri().ShareLink; }
  static const std::string& likeFan() { return giaTri().likeFan; }
  static const std::string& quan_cao_link1() { return giaTri().quan_cao_link1; }
  static const std::string& quan_cao_link2() { return giaTri().quan_cao_link2; }
  static const std::string& quan_cao_image1() { return giaTri().quan_cao_image1; }
  static const std::string& quan_cao_image2() { return giaTri().quan_cao_image2; }
  static const std::string& quan_cao_name1() { return giaTri().quan_cao_name1; }
  static const std::string& quan_cao_name2() { return giaTri().quan_cao_name2; }
  static const std::string& mail() { return giaTri().mail; }
  static const GiaTri& giaTri();

  // Sets every value (capnhat, and tests that need other tuning).
  static void dat(GiaTri giaTri);
  // Back to the built-in defaults.
  static void datLai() { dat(macDinh()); }

  // Reads every key from the service with its default: integers with its
  // integer read, texts with its text read. Every value is checked as it is
  // read, and one that fails keeps its default (logged once per value): a
  // key of another type; an integer outside its range (config_game_moc_doi
  // 0..13, config_game_doi_bai and config_game_chiaBai 1..1000, the rating
  // window 0..1000000); an address that is not http(s) (the tiles' links and
  // pictures may be empty: not configured); a caption over 40 letters or
  // Binh_chon over 64, or a text with control characters; a mail address
  // that is not a plain name@host.
  static void capnhat(const platform::RemoteSettings& service);

  // Starts the fetch of the remote settings (once a run, from the lobby):
  // from the service's source ($VN_REMOTE_SETTINGS), else from the
  // deployment settings' address; nothing when neither is set.
  static void layCaiDat(platform::RemoteSettings& service);

  // Subscribes to the service's completion event and runs capnhat() at once.
  explicit RemoteConfig(platform::RemoteSettings& service);
  ~RemoteConfig();
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // The completion callback: refreshes every value whatever the arguments.
  void HandleRemoteSettings(bool wasUpdatedFromServer, bool settingsChanged, std::string_view serverResponse);

 private:
  platform::RemoteSettings& service_;
  std::uint64_t listener_ = 0;
};

}  // namespace shell
