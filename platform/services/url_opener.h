#pragma once
// Opens an address in the user's browser or mail program (store page, fan
// page, feedback mail). Only http:, https: and mailto: addresses are opened;
// anything else (javascript:, file:, a bare word, control characters) is
// refused with a log line. The address goes to the launcher as one argument
// of "xdg-open", started directly without a shell, so characters such as
// ; & | $ ` have no meaning beyond the address itself.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  // Starts argv[0] with the arguments argv[1..], without a shell; true when started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  UrlOpener();  // the real launcher (posix_spawnp, the child is reaped)
  explicit UrlOpener(Launcher launcher);

  // Refused addresses and launcher failures give false with a log line.
  bool open(std::string_view url);
  static bool allowed(std::string_view url);
  // Every address handed to the launcher, in order (tests read it).
  const std::vector<std::string>& opened() const { return opened_; }

  // The launcher that spawns a real process.
  static Launcher spawnLauncher();
  // A launcher that starts nothing and reports success (headless runs).
  static Launcher recordingLauncher();

 private:
  Launcher launcher_;
  std::vector<std::string> opened_;
};

}  // namespace platform
