/*
 * Forwards reads to the wrapped store as they are, and passes the result of each write or delete
 * through synced(), which runs the callback before the caller gets that result.
 */
#include "platform/synced_store.h"

namespace platform {

SyncedStore::SyncedStore(std::unique_ptr<Store> inner, std::function<void()> afterCommit,
                         std::function<bool()> storageFailed)
    : inner_(std::move(inner)), afterCommit_(std::move(afterCommit)), storageFailed_(std::move(storageFailed)) {}

// Returns its argument unchanged, so a false from the inner store reaches the caller with no
// callback run. The test for an empty afterCommit_ matters because calling an empty std::function
// throws.
bool SyncedStore::synced(bool committed) {
  if (committed && afterCommit_) afterCommit_();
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
bool SyncedStore::savingFailed() const {
  // When the inner store already reports failure, storageFailed_ is not called.
  return inner_->savingFailed() || (storageFailed_ && storageFailed_());
}

}  // namespace platform
