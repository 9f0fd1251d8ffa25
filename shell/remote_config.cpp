#include "shell/remote_config.h"

#include <limits>
#include <optional>

#include "platform/log.h"
#include "shell/cai_dat_trien_khai.h"

namespace shell {

namespace {

std::optional<RemoteConfig::GiaTri>& giaTriO() {
  static std::optional<RemoteConfig::GiaTri> o;
  return o;
}

std::int32_t docInt(const platform::RemoteSettings& s, const char* key, std::int32_t def) {
  const std::int64_t v = s.getInt(key, def);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return def;
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::string RemoteConfig::Default_ShareLink() { return CaiDatTrienKhai::hienTai().fanPage; }
std::string RemoteConfig::Default_likeFan() { return CaiDatTrienKhai::hienTai().fanPage; }
std::string RemoteConfig::Default_mail() { return CaiDatTrienKhai::hienTai().feedbackMail; }

RemoteConfig::GiaTri RemoteConfig::macDinh() {
  GiaTri g;
  g.ShareLink = Default_ShareLink();
  g.likeFan = Default_likeFan();
  g.mail = Default_mail();
  return g;
}

const RemoteConfig::GiaTri& RemoteConfig::giaTri() {
  auto& o = giaTriO();
  if (!o) o.emplace(macDinh());
  return *o;
}

void RemoteConfig::dat(GiaTri giaTri) { giaTriO() = std::move(giaTri); }

void RemoteConfig::capnhat(const platform::RemoteSettings& s) {
  const GiaTri d = macDinh();
  GiaTri g;
  g.config_game_moc_doi = docInt(s, "config_game_moc_doi", d.config_game_moc_doi);
  g.config_game_doi_bai = docInt(s, "config_game_doi_bai", d.config_game_doi_bai);
  g.config_game_chiaBai = docInt(s, "config_game_chiaBai", d.config_game_chiaBai);
  g.config_game_rate_min = docInt(s, "config_game_rate_min", d.config_game_rate_min);
  g.config_game_rate_max = docInt(s, "config_game_rate_max", d.config_game_rate_max);
  g.Binh_chon = s.getString("Binh_chon", d.Binh_chon);
  g.ShareLink = s.getString("ShareLink", d.ShareLink);
  g.likeFan = s.getString("likeFan", d.likeFan);
  g.quan_cao_link1 = s.getString("quan_cao_link1", d.quan_cao_link1);
  g.quan_cao_link2 = s.getString("quan_cao_link2", d.quan_cao_link2);
  g.quan_cao_image1 = s.getString("quan_cao_image1", d.quan_cao_image1);
  g.quan_cao_image2 = s.getString("quan_cao_image2", d.quan_cao_image2);
  g.quan_cao_name1 = s.getString("quan_cao_name1", d.quan_cao_name1);
  g.quan_cao_name2 = s.getString("quan_cao_name2", d.quan_cao_name2);
  // the feedback address goes into a mail's address line: only a plain one is taken
  g.mail = s.getString("mail", d.mail);
  if (g.mail != d.mail && !CaiDatTrienKhai::laDiaChiMail(g.mail)) {
    platform::log::error("Remote settings: the mail address is not a plain name@host; the built-in one is used");
    g.mail = d.mail;
  }
  dat(std::move(g));
}

RemoteConfig::RemoteConfig(platform::RemoteSettings& service) : service_(service) {
  capnhat(service_);
  listener_ = service_.onCompleted([this](const platform::RemoteSettingsResult& r) {
    HandleRemoteSettings(r.updatedFromSource, r.settingsChanged, r.error);
  });
}

RemoteConfig::~RemoteConfig() { service_.removeListener(listener_); }

void RemoteConfig::HandleRemoteSettings(bool, bool, std::string_view) { capnhat(service_); }

}  // namespace shell
