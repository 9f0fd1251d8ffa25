/*
 * Checks an address and hands it to a replaceable launcher as an argument list. open() asks
 * allowed(), which relies on lowerScheme() to split off the scheme; a refused address is logged
 * through printable(), an accepted one is recorded and launched. The default launcher spawns a
 * process and returns without waiting for it to end.
 */
#include "platform/services/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace platform {
namespace {

std::string lowerScheme(std::string_view url) {
  std::string s;
  for (char c : url) {
    if (c == ':') return s;
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return {};
}

// For the log: control characters shown as \xNN, so a refused address cannot forge log lines.
std::string printable(std::string_view url) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : url.substr(0, 300)) {
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

UrlOpener::UrlOpener() : launcher_(spawnLauncher()) {}
UrlOpener::UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool UrlOpener::allowed(std::string_view url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // control characters and blanks have no place in an address
  const std::string scheme = lowerScheme(url);
  const std::string_view rest = url.substr(scheme.size() + (scheme.empty() ? 0 : 1));
  if (scheme == "http" || scheme == "https")
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
  if (scheme == "mailto") return !rest.empty();
  return false;
}

bool UrlOpener::open(std::string_view url) {
  if (!allowed(url)) {
    log::error("UrlOpener: refused to open '" + printable(url) + "' (only http, https and mailto addresses)");
    return false;
  }
  if (!launcher_) return false;
  // Recorded before the launch, so a failed launch is listed too.
  opened_.emplace_back(url);
  const bool started = launcher_({"xdg-open", std::string(url)});
  if (started)
    log::info("UrlOpener: opening " + std::string(url));
  else
    log::error("UrlOpener: could not start xdg-open for " + std::string(url));
  return started;
}

UrlOpener::Launcher UrlOpener::spawnLauncher() {
  return [](const std::vector<std::string>& args) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    // These pointers borrow from args, which outlives the spawn call.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp runs the program directly: no shell sees the arguments.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // waitpid blocks until the child exits, so a detached thread reaps it. The exit status is
    // dropped: true means started, not that a page was shown.
    std::thread([pid] {
      int status = 0;
      waitpid(pid, &status, 0);
    }).detach();
    return true;
  };
}

UrlOpener::Launcher UrlOpener::recordingLauncher() {
  return [](const std::vector<std::string>&) { return true; };
}

}  // namespace platform
