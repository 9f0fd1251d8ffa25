#include "shell/cai_dat_trien_khai.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/localization.h"
#include "platform/log.h"

namespace shell {

namespace {

// An optional keeps its address when reassigned, so references handed out by
// hienTai() stay valid across dat().
std::optional<CaiDatTrienKhai>& hienTaiO() {
  static std::optional<CaiDatTrienKhai> o;
  return o;
}

bool kyTuAnToan(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u != 0x7f;
}

std::string docChu(const nlohmann::json& doc, const char* key, bool (*hopLe)(std::string_view)) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) {
    platform::log::error(std::string("deployment setting missing or not a text: ") + key);
    return {};
  }
  std::string value = it->get<std::string>();
  if (hopLe && !value.empty() && !hopLe(value)) {
    platform::log::error(std::string("deployment setting refused: ") + key + " = \"" + value + "\"");
    return {};
  }
  return value;
}

}  // namespace

bool CaiDatTrienKhai::laDiaChiWeb(std::string_view url) {
  std::string_view rest;
  if (url.substr(0, 8) == "https://") {
    rest = url.substr(8);
  } else if (url.substr(0, 7) == "http://") {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (char c : url) {
    if (!kyTuAnToan(c)) return false;
  }
  return true;
}

// A mail address in its plain form only: a local part of letters, digits and
// . _ + - (no dot first, last or twice in a row) and a host of dot-separated
// labels of letters, digits and - (not first or last), within the usual
// lengths. Nothing else can reach the address line of a mail: no blanks or
// controls, no %-escapes, no = or ? that would start other fields, no
// direction marks or other non-ASCII letters that would disguise it.
bool CaiDatTrienKhai::laDiaChiMail(std::string_view mail) {
  constexpr std::size_t kToiDa = 254, kTenToiDa = 64, kNhanToiDa = 63;
  if (mail.size() > kToiDa) return false;
  const auto at = mail.find('@');
  if (at == std::string_view::npos) return false;
  const std::string_view ten = mail.substr(0, at), may = mail.substr(at + 1);
  auto chuSo = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  if (ten.empty() || ten.size() > kTenToiDa || ten.front() == '.' || ten.back() == '.' ||
      ten.find("..") != std::string_view::npos)
    return false;
  for (char c : ten)
    if (!chuSo(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
  if (may.empty()) return false;
  std::size_t tu = 0;
  for (;;) {
    const std::size_t cham = may.find('.', tu);
    const std::string_view nhan = may.substr(tu, cham == std::string_view::npos ? std::string_view::npos : cham - tu);
    if (nhan.empty() || nhan.size() > kNhanToiDa || nhan.front() == '-' || nhan.back() == '-') return false;
    for (char c : nhan)
      if (!chuSo(c) && c != '-') return false;
    if (cham == std::string_view::npos) return true;
    tu = cham + 1;
  }
}

CaiDatTrienKhai CaiDatTrienKhai::tuJson(std::string_view jsonText) {
  CaiDatTrienKhai c;
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    platform::log::error("deployment settings: not a JSON object");
    return c;
  }
  c.storePage = docChu(doc, "store_page", &laDiaChiWeb);
  c.fanPage = docChu(doc, "fan_page", &laDiaChiWeb);
  c.feedbackMail = docChu(doc, "feedback_mail", &laDiaChiMail);
  c.adsAppKey = docChu(doc, "ads_app_key", nullptr);
  if (doc.contains("remote_settings")) c.remoteSettings = docChu(doc, "remote_settings", &laDiaChiWeb);
  return c;
}

CaiDatTrienKhai CaiDatTrienKhai::tai(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::log::error("deployment settings: cannot read " + path);
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return tuJson(text.str());
}

const CaiDatTrienKhai& CaiDatTrienKhai::hienTai() {
  auto& o = hienTaiO();
  if (!o) o.emplace(tai(platform::assetsDir() + "/settings.json"));
  return *o;
}

void CaiDatTrienKhai::dat(CaiDatTrienKhai caiDat) {
  hienTaiO() = std::move(caiDat);
}

}  // namespace shell
