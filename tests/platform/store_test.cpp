#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "platform/log.h"
#include "platform/store.h"
#include "temp_dir.h"

using platform::MemoryStore;
using platform::SqliteStore;
using platform::Store;

namespace {

// The same contract for both stores.
void checkContract(Store& st) {
  platform::log::resetOnce();
  platform::log::Capture cap;
  EXPECT_EQ(st.getInt("key_tien_nguoi_choi", 5000), 5000);
  EXPECT_EQ(st.getString("key_ten", "Bạn"), "Bạn");
  EXPECT_FALSE(st.hasKey("key_tien_nguoi_choi"));

  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  const std::int64_t small = std::numeric_limits<std::int64_t>::min();
  EXPECT_TRUE(st.setInt("key_tien_nguoi_choi", big));
  EXPECT_TRUE(st.setInt("am", small));
  EXPECT_TRUE(st.setString("key_ten", "Chánh Tổng"));
  const std::string tricky = "'); DELETE FROM kv; --";  // only ever a bound value
  EXPECT_TRUE(st.setString(tricky, tricky));
  const std::string longText(60000, 'A');
  EXPECT_TRUE(st.setString("anh", longText));
  EXPECT_TRUE(st.setString("rong", ""));

  EXPECT_EQ(st.getInt("key_tien_nguoi_choi", 0), big);
  EXPECT_EQ(st.getInt("am", 0), small);
  EXPECT_EQ(st.getString("key_ten", ""), "Chánh Tổng");
  EXPECT_EQ(st.getString(tricky, ""), tricky);
  EXPECT_EQ(st.getString("anh", ""), longText);
  EXPECT_EQ(st.getString("rong", "x"), "");
  EXPECT_TRUE(st.hasKey("rong"));

  // The other type reads as the default and is logged once per key.
  EXPECT_EQ(st.getInt("key_ten", -1), -1);
  EXPECT_EQ(st.getInt("key_ten", -2), -2);
  EXPECT_EQ(st.getString("key_tien_nguoi_choi", "d"), "d");
  EXPECT_EQ(cap.count("'key_ten'"), 1);
  EXPECT_EQ(cap.count("'key_tien_nguoi_choi'"), 1);

  // A write replaces the value and its type.
  EXPECT_TRUE(st.setInt("key_ten", 7));
  EXPECT_EQ(st.getInt("key_ten", 0), 7);
  EXPECT_TRUE(st.setString("key_ten", "tám"));
  EXPECT_EQ(st.getString("key_ten", ""), "tám");
  EXPECT_TRUE(st.setString("anh", "ngắn"));  // a short text over a long one
  EXPECT_EQ(st.getString("anh", ""), "ngắn");

  EXPECT_TRUE(st.deleteKey("key_ten"));
  EXPECT_FALSE(st.hasKey("key_ten"));
  EXPECT_TRUE(st.deleteKey("never-there"));
  EXPECT_TRUE(st.hasKey("am"));
  EXPECT_TRUE(st.deleteAll());
  EXPECT_FALSE(st.hasKey("am"));
  EXPECT_FALSE(st.hasKey(tricky));
  EXPECT_EQ(st.getInt("key_tien_nguoi_choi", 10000), 10000);
}

}  // namespace

TEST(Store, MemoryStoreKeepsTheContract) {
  MemoryStore st;
  checkContract(st);
}

TEST(Store, SqliteStoreKeepsTheContract) {
  TempDir dir;
  SqliteStore st(dir.file("profile.db"));
  ASSERT_TRUE(st.ok());
  checkContract(st);
}

TEST(Store, SqliteValuesAndTypesSurviveAReopen) {
  TempDir dir;
  const std::string path = dir.file("profile.db");
  {
    SqliteStore st(path);
    st.setInt("key_tien_nguoi_choi", 123456789012LL);
    st.setString("key_tien_nguoi_choi_moi", "-1");
    st.setString("so", "42");
  }
  SqliteStore st(path);
  EXPECT_EQ(st.getInt("key_tien_nguoi_choi", 0), 123456789012LL);
  EXPECT_EQ(st.getString("key_tien_nguoi_choi_moi", ""), "-1");
  EXPECT_EQ(st.getInt("so", 0), 0);  // a text of digits is still a text
  EXPECT_TRUE(st.movedAside().empty());

  // The file is in WAL mode with the value kept with its type.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT typeof(value) FROM kv WHERE key='so'", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "text");
  sqlite3_finalize(s);
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// A real child process writes and reports each committed write down a pipe;
// it is killed with SIGKILL in the middle of the stream. Every reported
// write must be there when the file is opened again.
TEST(Store, SqliteKeepsEveryCommittedWriteAcrossASigkill) {
  for (int killAfter : {1, 150, 1200}) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      platform::log::setEcho(false);
      SqliteStore st(path);
      for (std::int64_t i = 1;; ++i) {
        if (!st.setInt("counter", i) || !st.setString("last", "v" + std::to_string(i))) _exit(3);
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
      }
    }
    close(fds[1]);
    std::int64_t reported = 0, got = 0;
    int count = 0;
    while (count < killAfter && read(fds[0], &got, sizeof got) == sizeof got) {
      reported = got;
      ++count;
    }
    ASSERT_EQ(count, killAfter) << "the writer died early";
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (read(fds[0], &got, sizeof got) == sizeof got) reported = got;  // reports still in the pipe
    close(fds[0]);

    SqliteStore st(path);
    ASSERT_TRUE(st.ok());
    EXPECT_TRUE(st.movedAside().empty());
    const std::int64_t counter = st.getInt("counter", -1);
    // The write after the last report may have committed before the kill.
    EXPECT_GE(counter, reported) << "after " << killAfter << " reports";
    EXPECT_LE(counter, reported + 1);
    const std::string last = st.getString("last", "");
    EXPECT_TRUE(last == "v" + std::to_string(counter) || last == "v" + std::to_string(counter - 1)) << last;
  }
}

namespace {
void garbage(const std::string& path, std::size_t at, std::size_t n, bool truncate) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary |
                           (truncate ? std::ios::trunc : std::ios::openmode{}));
  ASSERT_TRUE(f);
  std::mt19937 gen(7);
  f.seekp(static_cast<std::streamoff>(at));
  for (std::size_t i = 0; i < n; ++i) f.put(static_cast<char>(gen()));
}
}  // namespace

TEST(Store, ACorruptedFileIsMovedAsideAndAFreshProfileStarted) {
  struct Case {
    const char* what;
    std::size_t at, n;
    bool truncate;
  };
  for (const Case& c : {Case{"all garbage", 0, 8192, true}, Case{"header overwritten", 0, 100, false},
                        Case{"pages overwritten", 1024, 6000, false}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.file("profile.db");
    {
      SqliteStore st(path);
      for (int i = 0; i < 200; ++i) st.setString("k" + std::to_string(i), std::string(100, 'x'));
    }
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    garbage(path, c.at, c.n, c.truncate);

    platform::log::Capture cap;
    SqliteStore st(path);
    ASSERT_TRUE(st.ok());
    ASSERT_FALSE(st.movedAside().empty());
    EXPECT_TRUE(std::filesystem::exists(st.movedAside()));
    EXPECT_TRUE(cap.contains("moved to"));
    EXPECT_FALSE(st.hasKey("k1"));
    EXPECT_TRUE(st.setInt("key_tien_nguoi_choi", 5000));
    EXPECT_EQ(st.getInt("key_tien_nguoi_choi", 0), 5000);
  }
}

TEST(Store, AnUnusablePathKeepsValuesForTheRunOnly) {
  TempDir dir;
  platform::log::Capture cap;
  SqliteStore st(dir.file("no/such/folder/profile.db"));
  EXPECT_FALSE(st.ok());
  EXPECT_TRUE(cap.contains("for this run only"));
  EXPECT_TRUE(st.setInt("a", 1));
  EXPECT_EQ(st.getInt("a", 0), 1);
}

namespace {
struct EnvGuard {
  std::string name;
  std::optional<std::string> old;
  explicit EnvGuard(std::string n) : name(std::move(n)) {
    if (const char* v = std::getenv(name.c_str())) old = v;
  }
  ~EnvGuard() {
    if (old)
      setenv(name.c_str(), old->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};
}  // namespace

TEST(Store, DefaultProfilePathFollowsXdgDataHomeThenHome) {
  TempDir dir;
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  EXPECT_EQ(platform::defaultProfilePath(), dir.file("data/vncards/profile.db"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/vncards")));

  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", dir.file("home").c_str(), 1);
  EXPECT_EQ(platform::defaultProfilePath(), dir.file("home/.local/share/vncards/profile.db"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::defaultProfilePath(), dir.file("home/.local/share/vncards/profile.db"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("home/.local/share/vncards")));
}
