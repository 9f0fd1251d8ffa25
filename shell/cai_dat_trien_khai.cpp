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

bool CaiDatTrienKhai::laDiaChiMail(std::string_view mail) {
  const auto at = mail.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= mail.size()) return false;
  if (mail.find('@', at + 1) != std::string_view::npos) return false;
  for (char c : mail) {
    // no blanks or controls, and nothing that would start the query of a mailto: address
    if (!kyTuAnToan(c) || c == '?' || c == '&' || c == '#' || c == '/' || c == ':') return false;
  }
  return true;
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
