/*
 * Holds one program-wide set of settings and replaces it whole. capnhat() reads each key through a
 * check suited to its kind, falls back to the built-in default, and hands the finished set to
 * dat(). A RemoteConfig object ties this to the service, so a fetch begun by layCaiDat() reaches
 * the set through such an object's listener. The text getters return references into the set, so
 * copy a text that must stay the same across the next dat().
 */
#include "shell/remote_config.h"

#include <optional>

#include "platform/log.h"
#include "shell/cai_dat_trien_khai.h"

namespace shell {

namespace {

// Empty until the first read or dat(), which puts off asking the deployment settings for their
// addresses until they are needed.
std::optional<RemoteConfig::GiaTri>& giaTriO() {
  static std::optional<RemoteConfig::GiaTri> o;
  return o;
}

// The shortened value is part of the once-only log name: a new bad value is reported again, but
// two that share their first 80 bytes count as one.
void boQua(const char* key, const std::string& giaTri, const std::string& vi) {
  const std::string hien = giaTri.size() > 80 ? giaTri.substr(0, 80) + "..." : giaTri;
  platform::log::errorOnce("remote.value." + std::string(key) + "=" + hien,
                           "Remote settings: '" + std::string(key) + "' = " + hien + " " + vi +
                               "; the default is used");
}

// An integer within [lo, hi]; another type, or a value outside, gives the default.
std::int32_t docInt(const platform::RemoteSettings& s, const char* key, std::int32_t def, std::int32_t lo,
                    std::int32_t hi) {
  // The value stays 64 bits wide until the range check, so the narrowing below cannot change it.
  // For config_game_moc_doi, 14 is outside 0..13 and gives 6.
  const std::int64_t v = s.getInt(key, def);
  if (v < lo || v > hi) {
    boQua(key, std::to_string(v), "is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return def;
  }
  return static_cast<std::int32_t>(v);
}

// Code points of a UTF-8 text (the document parser has already refused broken UTF-8).
std::size_t soKyTu(const std::string& t) {
  std::size_t n = 0;
  // Continuation bytes (10xxxxxx) are not counted: "Đánh Giá" is 11 bytes but 8 letters.
  for (unsigned char c : t) n += (c & 0xc0) != 0x80;
  return n;
}

// A text shown to the player: at most maxKyTu letters, no control characters.
std::string docChu(const platform::RemoteSettings& s, const char* key, const std::string& def,
                   std::size_t maxKyTu) {
  std::string v = s.getString(key, def);
  if (v == def) return v;
  if (soKyTu(v) > maxKyTu) {
    boQua(key, v, "is longer than " + std::to_string(maxKyTu) + " letters");
    return def;
  }
  // Bytes from 0x80 up pass, since they belong to accented letters.
  for (unsigned char c : v)
    if (c < 0x20 || c == 0x7f) {
      boQua(key, "(a text with control characters)", "is not a plain text");
      return def;
    }
  return v;
}

// An http(s) address (at most 2048 bytes); empty only where that means "not configured".
std::string docDiaChi(const platform::RemoteSettings& s, const char* key, const std::string& def,
                      bool rongDuoc) {
  std::string v = s.getString(key, def);
  // The default is accepted before any check, so an empty built-in fan page passes even where
  // rongDuoc is false.
  if (v == def || (v.empty() && rongDuoc)) return v;
  if (v.size() > 2048 || !CaiDatTrienKhai::laDiaChiWeb(v)) {
    boQua(key, v, "is not an http or https address");
    return def;
  }
  return v;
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
  // The new set is built from the defaults and not from the current values, so a key removed on
  // the server returns to its default at the next refresh.
  const GiaTri d = macDinh();
  GiaTri g;
  g.config_game_moc_doi = docInt(s, "config_game_moc_doi", d.config_game_moc_doi, 0, 13);
  g.config_game_doi_bai = docInt(s, "config_game_doi_bai", d.config_game_doi_bai, 1, 1000);
  g.config_game_chiaBai = docInt(s, "config_game_chiaBai", d.config_game_chiaBai, 1, 1000);
  g.config_game_rate_min = docInt(s, "config_game_rate_min", d.config_game_rate_min, 0, 1000000);
  g.config_game_rate_max = docInt(s, "config_game_rate_max", d.config_game_rate_max, 0, 1000000);
  g.Binh_chon = docChu(s, "Binh_chon", d.Binh_chon, 64);
  g.ShareLink = docDiaChi(s, "ShareLink", d.ShareLink, false);
  g.likeFan = docDiaChi(s, "likeFan", d.likeFan, false);
  g.quan_cao_link1 = docDiaChi(s, "quan_cao_link1", d.quan_cao_link1, true);
  g.quan_cao_link2 = docDiaChi(s, "quan_cao_link2", d.quan_cao_link2, true);
  g.quan_cao_image1 = docDiaChi(s, "quan_cao_image1", d.quan_cao_image1, true);
  g.quan_cao_image2 = docDiaChi(s, "quan_cao_image2", d.quan_cao_image2, true);
  g.quan_cao_name1 = docChu(s, "quan_cao_name1", d.quan_cao_name1, 40);
  g.quan_cao_name2 = docChu(s, "quan_cao_name2", d.quan_cao_name2, 40);
  // the feedback address goes into a mail's address line: only a plain one is taken
  g.mail = s.getString("mail", d.mail);
  // The log line leaves out the refused address, unlike boQua(), which shows the value.
  if (g.mail != d.mail && !CaiDatTrienKhai::laDiaChiMail(g.mail)) {
    platform::log::error("Remote settings: the mail address is not a plain name@host; the built-in one is used");
    g.mail = d.mail;
  }
  // Stored only once every field has been checked, so a half-filled set is never visible to code
  // that runs during the reads.
  dat(std::move(g));
}

RemoteConfig::RemoteConfig(platform::RemoteSettings& service) : service_(service) {
  // Reading before subscribing puts the values the service already has into use without waiting
  // for a fetch.
  capnhat(service_);
  listener_ = service_.onCompleted([this](const platform::RemoteSettingsResult& r) {
    HandleRemoteSettings(r.updatedFromSource, r.settingsChanged, r.error);
  });
}

// The listener captured this object, so it has to be removed before the object goes.
RemoteConfig::~RemoteConfig() { service_.removeListener(listener_); }

void RemoteConfig::HandleRemoteSettings(bool, bool, std::string_view) { capnhat(service_); }

void RemoteConfig::layCaiDat(platform::RemoteSettings& service) {
  if (service.source().empty()) service.setSource(CaiDatTrienKhai::hienTai().remoteSettings);
  if (service.source().empty()) return;  // no source: the kept or built-in values hold
  service.fetch();
}

}  // namespace shell
