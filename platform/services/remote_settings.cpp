#include "platform/services/remote_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/log.h"
#include "platform/store.h"
#include "platform/services/web.h"

namespace platform {

namespace {

// No setting is nested; a document nested deeper than this is refused before
// it is parsed, so comparing or destroying it can never exhaust the stack.
constexpr int kMaxDepth = 64;

bool nestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inText = false, escaped = false;
  for (char c : text) {
    if (inText) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// The document of a text, or discarded when it is not a JSON object.
nlohmann::json parseDocument(std::string_view text) {
  if (nestedTooDeeply(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_discarded() && !doc.is_object()) return nlohmann::json(nlohmann::json::value_t::discarded);
  return doc;
}

std::string tooLarge(std::size_t limit) {
  return "larger than the limit of " + std::to_string(limit) + " bytes";
}

// Reads a settings file on the worker: only a regular file (a pipe, a device
// or a folder is refused without waiting on it), and at most limit bytes.
// Returns the text, or empty with the reason in error.
std::string readSettingsFile(const std::string& path, std::size_t limit, std::string& error) {
  // Non-blocking, so that opening a named pipe with no writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot read " + path + ": " + std::system_category().message(errno);
    return {};
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path + " is not a regular file";
    return {};
  }
  if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > limit) {
    error = path + " is " + tooLarge(limit);
    return {};
  }
  std::string text;
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + path + ": " + std::system_category().message(errno);
      return {};
    }
    if (n == 0) break;
    if (text.size() + static_cast<std::size_t>(n) > limit) {  // it grew while being read
      error = path + " is " + tooLarge(limit);
      return {};
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

// One file read on its own worker thread; the result waits for poll().
struct RemoteSettings::FileRead {
  std::mutex mutex;
  std::condition_variable ready;
  bool done = false;
  nlohmann::json doc;  // discarded when the text is not a JSON object
  std::string error;   // why nothing was read
  std::thread worker;

  FileRead(std::string path, std::size_t limit) {
    worker = std::thread([this, path = std::move(path), limit] {
      std::string why;
      std::string text = readSettingsFile(path, limit, why);
      nlohmann::json parsed;
      if (why.empty()) parsed = parseDocument(text);
      std::lock_guard lock(mutex);
      error = std::move(why);
      doc = std::move(parsed);
      done = true;
      ready.notify_all();
    });
  }
  ~FileRead() { worker.join(); }
};

std::size_t RemoteSettings::maxFileBytes() {
  return 256 * 1024;  // a flat object of a few dozen values is a few kilobytes
}

void RemoteSettings::keepIn(Store* store) {
  store_ = store;
  if (!store_ || !store_->hasKey(kStoreKey)) return;
  nlohmann::json doc = parseDocument(store_->getString(kStoreKey, ""));
  if (doc.is_discarded()) {
    log::error("Remote settings: the kept settings are not a JSON object; they are ignored");
    return;
  }
  values_ = std::move(doc);
  log::info("Remote settings: the settings kept from an earlier run hold until the source answers");
}

RemoteSettings::RemoteSettings(WebDownloader* web) : web_(web) {}

RemoteSettings::~RemoteSettings() {
  if (busy_ && web_ && !file_) web_->cancel(request_);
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
    request_ = web_->fetch(
        source_,
        [this](const WebResult& r) {
          busy_ = false;
          if (!r.ok()) {
            // being offline is the game's normal state, not a fault
            const std::string line = "Remote settings: download failed: " + r.error + "; the values held are kept";
            if (r.error.rfind("offline", 0) == 0)
              log::info(line);
            else
              log::error(line);
            finish({false, false, r.error});
            return;
          }
          finish(take(r.bytes));
        },
        maxFileBytes());
    return;
  }
  std::string path = source_;
  if (path.rfind("file://", 0) == 0)
    path = path.substr(7);
  else if (path.rfind("file:", 0) == 0)
    path = path.substr(5);
  busy_ = true;
  file_ = std::make_unique<FileRead>(std::move(path), maxFileBytes());
}

int RemoteSettings::poll() {
  if (!file_) return 0;
  {
    std::lock_guard lock(file_->mutex);
    if (!file_->done) return 0;
  }
  const std::unique_ptr<FileRead> read = std::move(file_);  // joins the finished worker
  busy_ = false;
  if (!read->error.empty()) {
    log::error("Remote settings: " + read->error + "; the values held are kept");
    finish({false, false, read->error});
  } else {
    finish(takeDocument(std::move(read->doc)));
  }
  return 1;
}

bool RemoteSettings::waitForResult(long timeoutMs) {
  if (!file_) return false;
  std::unique_lock lock(file_->mutex);
  return file_->ready.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return file_->done; });
}

RemoteSettingsResult RemoteSettings::load(std::string_view jsonText) {
  RemoteSettingsResult r = take(jsonText);
  finish(r);
  return r;
}

RemoteSettingsResult RemoteSettings::take(std::string_view jsonText) {
  return takeDocument(parseDocument(jsonText));
}

RemoteSettingsResult RemoteSettings::takeDocument(nlohmann::json doc) {
  if (doc.is_discarded()) {
    log::error("Remote settings: the document is not a JSON object; the values held are kept");
    return {false, false, "malformed document"};
  }
  RemoteSettingsResult r{true, doc != values_, ""};
  values_ = std::move(doc);
  if (store_) store_->setString(kStoreKey, values_.dump());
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
