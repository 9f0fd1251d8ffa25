// The desktop program's engine: the SQLite profile on disk, xdg-open for
// addresses, libcurl for downloads (the browser build has its own, in web/).
#include <chrono>
#include <cstdlib>
#include <random>

#include "platform/engine.h"

namespace platform {

std::unique_ptr<Engine> makeAppEngine(std::string storePath) {
  EngineParts parts;
  parts.store =
      std::make_unique<SqliteStore>(storePath.empty() ? defaultProfilePath() : std::move(storePath));
  parts.urls = std::make_unique<UrlOpener>();
  // every download: 5 s to connect, 15 s in all, 1 MiB at most (a request may ask for less)
  parts.web = std::make_unique<CurlWeb>(WebLimits{1024 * 1024, 15000, 5000});
  parts.system = SystemInfo::fromEnvironment();
  std::random_device rd;
  parts.seed = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  auto engine = std::make_unique<Engine>(std::move(parts));
  // Where the remote settings come from: a file path or an http(s) address.
  if (const char* src = std::getenv("VN_REMOTE_SETTINGS"); src && *src) engine->remote().setSource(src);
  return engine;
}

}  // namespace platform
