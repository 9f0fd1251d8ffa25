#pragma once
// The profile in a browser: the SQLite store on a file under /profile, a
// folder the page mounts on IndexedDB (pre.js) and fills from it before the
// program starts. Every write that SQLite committed is followed by a sync of
// that folder to IndexedDB, so closing the tab loses no committed write;
// syncs asked for while one runs are folded into one more after it. When the
// browser's storage cannot be read or written, savingFailed() says so (the
// values are still kept for the visit).
#include <memory>
#include <string>

#include "platform/store.h"

namespace platform::web {

class SyncedStore : public Store {
 public:
  // The store whose file lives in the synced folder.
  explicit SyncedStore(std::unique_ptr<Store> inner);

  std::int64_t getInt(std::string_view key, std::int64_t def = 0) override;
  std::string getString(std::string_view key, std::string_view def = {}) override;
  bool setInt(std::string_view key, std::int64_t value) override;
  bool setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override;
  bool deleteKey(std::string_view key) override;
  bool deleteAll() override;
  bool savingFailed() const override;

 private:
  bool synced(bool committed);  // asks for a sync after a committed write
  std::unique_ptr<Store> inner_;
};

// The profile's file in the synced folder.
std::string profilePath();

// Asks the page to copy the synced folder to IndexedDB.
void syncProfile();

}  // namespace platform::web
