#include "platform/services/remote_settings.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/services/web.h"

namespace platform {

RemoteSettings::~RemoteSettings() {
  if (busy_ && web_) web_->cancel(request_);
}

void RemoteSettings::fetch() {
  if (busy_) return;  // the running fetch will complete
  if (source_.empty()) {
    finish({false, false, "no remote settings source is configured"});
    return;
  }
  if (source_.rfind("http://", 0) == 0 || source_.rfind("https://", 0) == 0) {
    if (!web_) {
      log::error("Remote settings: no web access for " + source_);
      finish({false, false, "no web access"});
      return;
    }
    busy_ = true;
    request_ = web_->fetch(source_, [this](const WebResult& r) {
      busy_ = false;
      if (!r.ok()) {
        log::error("Remote settings: download failed: " + r.error);
        finish({false, false, r.error});
        return;
      }
      finish(take(r.bytes));
    });
    return;
  }
  std::string path = source_;
  if (path.rfind("file://", 0) == 0)
    path = path.substr(7);
  else if (path.rfind("file:", 0) == 0)
    path = path.substr(5);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("Remote settings: cannot read " + path + "; the values held are kept");
    finish({false, false, "cannot read " + path});
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  finish(take(text.str()));
}

RemoteSettingsResult RemoteSettings::load(std::string_view jsonText) {
  RemoteSettingsResult r = take(jsonText);
  finish(r);
  return r;
}

RemoteSettingsResult RemoteSettings::take(std::string_view jsonText) {
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::error("Remote settings: the document is not a JSON object; the values held are kept");
    return {false, false, "malformed document"};
  }
  RemoteSettingsResult r{true, doc != values_, ""};
  values_ = std::move(doc);
  return r;
}

void RemoteSettings::finish(const RemoteSettingsResult& r) {
  completed_.fire(r);
}

const nlohmann::json* RemoteSettings::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

namespace {
void wrongType(std::string_view key, const char* wanted) {
  log::errorOnce("remote.type." + std::string(key) + "." + wanted,
                 "Remote settings: '" + std::string(key) + "' is not " + wanted + "; the default is used");
}
}  // namespace

std::int64_t RemoteSettings::getInt(std::string_view key, std::int64_t def) const {
  const nlohmann::json* v = find(key);
  if (!v) return def;  // not configured: the built-in default, quietly
  if (v->is_number_integer() && !(v->is_number_unsigned() && v->get<std::uint64_t>() > INT64_MAX))
    return v->get<std::int64_t>();
  wrongType(key, "an integer");
  return def;
}

double RemoteSettings::getDouble(std::string_view key, double def) const {
  const nlohmann::json* v = find(key);
  if (!v) return def;
  if (v->is_number()) return v->get<double>();
  wrongType(key, "a number");
  return def;
}

bool RemoteSettings::getBool(std::string_view key, bool def) const {
  const nlohmann::json* v = find(key);
  if (!v) return def;
  if (v->is_boolean()) return v->get<bool>();
  wrongType(key, "true or false");
  return def;
}

std::string RemoteSettings::getString(std::string_view key, std::string_view def) const {
  const nlohmann::json* v = find(key);
  if (!v) return std::string(def);
  if (v->is_string()) return v->get<std::string>();
  wrongType(key, "a text");
  return std::string(def);
}

bool RemoteSettings::has(std::string_view key) const {
  return find(key) != nullptr;
}

}  // namespace platform
