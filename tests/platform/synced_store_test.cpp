#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"
#include "platform/synced_store.h"
#include "tests/support/temp_dir.h"

using platform::SqliteStore;
using platform::SyncedStore;

namespace {

// One store operation, and what a second connection to the same file reads
// back once it has been committed ("" for no key).
struct Op {
  const char* name;
  std::function<bool(platform::Store&)> run;
  bool writes;
  std::string seenAfter;  // the value of "tien" read from the file by another connection
};

// Each starts on a file that holds tien = 7.
const std::vector<Op> kOps = {
    {"setInt", [](platform::Store& s) { return s.setInt("tien", 4800); }, true, "int:4800"},
    {"setString", [](platform::Store& s) { return s.setString("tien", "5200"); }, true, "text:5200"},
    {"getInt", [](platform::Store& s) { return s.getInt("tien", 1) == 7; }, false, ""},
    {"getString", [](platform::Store& s) { return s.getString("ten", "x") == "x"; }, false, ""},
    {"hasKey", [](platform::Store& s) { return s.hasKey("tien"); }, false, ""},
    {"deleteKey", [](platform::Store& s) { return s.deleteKey("tien"); }, true, ""},
    {"deleteAll", [](platform::Store& s) { return s.deleteAll(); }, true, ""},
};

std::string readBack(const std::string& path) {
  platform::log::Capture quiet;  // one of the two typed reads is of the other type
  SqliteStore other(path);
  if (!other.hasKey("tien")) return "";
  const std::int64_t i = other.getInt("tien", -1);
  return i != -1 ? "int:" + std::to_string(i) : "text:" + other.getString("tien");
}

}  // namespace

// The sync runs once after every kept write, and only once the write is in
// the file (another connection already reads it there); never after a read.
TEST(SyncedStore, EachCommittedWriteIsSyncedOnceAfterItIsInTheFile) {
  for (const Op& op : kOps) {
    SCOPED_TRACE(op.name);
    TempDir dir;
    const std::string path = dir.file("profile.db");
    ASSERT_TRUE(SqliteStore(path).setInt("tien", 7));
    int syncs = 0;
    std::string seenAtSync = "(no sync)";
    SyncedStore st(std::make_unique<SqliteStore>(path), [&] {
      ++syncs;
      seenAtSync = readBack(path);
    });
    EXPECT_TRUE(op.run(st));
    EXPECT_EQ(syncs, op.writes ? 1 : 0);
    if (op.writes) {
      EXPECT_EQ(seenAtSync, op.seenAfter);
    }
    EXPECT_FALSE(st.savingFailed());
  }
}

// A write the file did not take is not synced, and the store says it cannot save.
TEST(SyncedStore, AWriteHeldForTheRunOnlyIsNotSynced) {
  TempDir dir;
  int syncs = 0;
  SyncedStore st(std::make_unique<SqliteStore>(dir.file("no/such/folder/profile.db")), [&] { ++syncs; });
  EXPECT_FALSE(st.setInt("tien", 4800));
  EXPECT_EQ(st.getInt("tien", 0), 4800);  // still read back for the run
  EXPECT_EQ(syncs, 0);
  EXPECT_TRUE(st.savingFailed());
}

// The copy to the browser's storage failing makes the store say it cannot save.
TEST(SyncedStore, AFailedStorageIsASavingFailure) {
  TempDir dir;
  bool failed = false;
  SyncedStore st(std::make_unique<SqliteStore>(dir.file("profile.db")), [] {}, [&] { return failed; });
  EXPECT_FALSE(st.savingFailed());
  failed = true;
  EXPECT_TRUE(st.savingFailed());
}
