/*
 * Puts a layer over another Store: reads go straight to the inner store, and the result of each
 * write passes through synced(), which calls the page's script only on true. Callers get the inner
 * store's own answer back, so true means committed there, not yet copied to IndexedDB.
 */
#include "platform/web/synced_store.h"

#include <emscripten.h>

namespace platform::web {

// Module.vnSyncProfile is defined by pre.js.
EM_JS(void, vn_sync_profile, (), {
  if (Module.vnSyncProfile) Module.vnSyncProfile();
});

// A flag the page never set is undefined in script and reads as 0, no failure.
EM_JS(int, vn_profile_failed, (), {
  return Module.vnProfileFailed ? 1 : 0;
});

void syncProfile() {
  vn_sync_profile();
}

std::string profilePath() {
  return "/profile/profile.db";
}

SyncedStore::SyncedStore(std::unique_ptr<Store> inner) : inner_(std::move(inner)) {}

bool SyncedStore::synced(bool committed) {
  if (committed) syncProfile();
  return committed;
}

std::int64_t SyncedStore::getInt(std::string_view key, std::int64_t def) {
  return inner_->getInt(key, def);
}
std::string SyncedStore::getString(std::string_view key, std::string_view def) {
  return inner_->getString(key, def);
}
bool SyncedStore::setInt(std::string_view key, std::int64_t value) {
  return synced(inner_->setInt(key, value));
}
bool SyncedStore::setString(std::string_view key, std::string_view value) {
  return synced(inner_->setString(key, value));
}
bool SyncedStore::hasKey(std::string_view key) {
  return inner_->hasKey(key);
}
bool SyncedStore::deleteKey(std::string_view key) {
  return synced(inner_->deleteKey(key));
}
bool SyncedStore::deleteAll() {
  return synced(inner_->deleteAll());
}
// The page's flag is read again at each call, so a copy that failed after its write returned true
// still shows here.
bool SyncedStore::savingFailed() const {
  return inner_->savingFailed() || vn_profile_failed() != 0;
}

}  // namespace platform::web
