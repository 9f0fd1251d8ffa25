// The program's engine in a browser: the SQLite profile on IndexedDB,
// addresses opened by the page, downloads through the page's own requests
// (no worker thread).
#include <chrono>
#include <random>

#include "platform/engine.h"
#include "platform/synced_store.h"
#include "platform/web/browser_web.h"
#include "platform/web/page.h"

namespace platform {

std::unique_ptr<Engine> makeAppEngine(std::string storePath) {
  EngineParts parts;
  // the SQLite file in the folder kept in IndexedDB, copied there after every commit
  parts.store = std::make_unique<SyncedStore>(
      std::make_unique<SqliteStore>(storePath.empty() ? web::profilePath() : std::move(storePath)),
      web::syncProfile, web::profileStorageFailed);
  parts.urls = std::make_unique<UrlOpener>(web::browserLauncher());
  // as on the desktop: 15 s in all, 1 MiB at most (a request may ask for less)
  parts.web = std::make_unique<web::BrowserWeb>(WebLimits{1024 * 1024, 15000, 5000});
  // the browser's language arrives as LANG (emscripten sets it from navigator.language)
  parts.system = SystemInfo::fromEnvironment();
  parts.system.platform = "Web";
  std::random_device rd;
  parts.seed = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return std::make_unique<Engine>(std::move(parts));
}

}  // namespace platform
