#pragma once
// A store that tells someone after each committed write: the browser build
// keeps its SQLite file in a folder that has to be copied to the browser's
// storage (IndexedDB) after every commit, so that closing the tab loses no
// committed write. afterCommit runs once for every write the inner store
// kept (never for a read, nor for a write it only held for the run);
// storageFailed, when given, tells when that copying has stopped working,
// and savingFailed() then says so too.
#include <functional>
#include <memory>
#include <string>

#include "platform/store.h"

namespace platform {

class SyncedStore : public Store {
 public:
  SyncedStore(std::unique_ptr<Store> inner, std::function<void()> afterCommit,
              std::function<bool()> storageFailed = {});

  std::int64_t getInt(std::string_view key, std::int64_t def = 0) override;
  std::string getString(std::string_view key, std::string_view def = {}) override;
  bool setInt(std::string_view key, std::int64_t value) override;
  bool setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override;
  bool deleteKey(std::string_view key) override;
  bool deleteAll() override;
  bool savingFailed() const override;

 private:
  bool synced(bool committed);
  std::unique_ptr<Store> inner_;
  std::function<void()> afterCommit_;
  std::function<bool()> storageFailed_;
};

}  // namespace platform
