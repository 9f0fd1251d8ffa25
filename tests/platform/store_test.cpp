#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "platform/log.h"
#include "platform/store.h"
#include "tests/support/temp_dir.h"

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

// A real child process writes the purse through the store and reports each
// committed write down a pipe; it is killed with SIGKILL at a random moment:
// after a random number of reports, and a random few microseconds into the
// next write. Fifty kills on the same file, each child going on from what the
// one before left. After every kill the file opens, passes the full integrity
// check, and holds the last reported purse or the one that was in flight.
TEST(Store, FiftyKillsOfThePurseWriterNeverLoseOrCorruptAnything) {
  TempDir dir;
  const std::string path = dir.file("profile.db");
  const char* key = "key_tien_nguoi_choi_moi";
  std::mt19937 gen(20261226);
  std::int64_t reported = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      platform::log::setEcho(false);
      SqliteStore st(path);
      std::int64_t purse = std::stoll(st.getString(key, "0"));
      for (;;) {
        ++purse;
        if (!st.setString(key, std::to_string(purse)) || !st.setInt("key_so_van", purse)) _exit(3);
        if (write(fds[1], &purse, sizeof purse) != sizeof purse) _exit(4);
      }
    }
    close(fds[1]);
    const int reports = std::uniform_int_distribution<int>(1, 200)(gen);
    const int extraMicros = std::uniform_int_distribution<int>(0, 60)(gen);
    std::int64_t got = 0;
    int count = 0;
    while (count < reports && read(fds[0], &got, sizeof got) == sizeof got) {
      reported = got;
      ++count;
    }
    ASSERT_EQ(count, reports) << "the writer died early";
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(extraMicros);
         std::chrono::steady_clock::now() < until;) {
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (read(fds[0], &got, sizeof got) == sizeof got) reported = got;  // reports still in the pipe
    close(fds[0]);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok");
    sqlite3_finalize(s);
    sqlite3_close(db);

    SqliteStore st(path);
    ASSERT_TRUE(st.ok());
    ASSERT_FALSE(st.savingFailed());
    ASSERT_TRUE(st.movedAside().empty());
    const std::int64_t purse = std::stoll(st.getString(key, "-1"));
    // The write after the last report may have committed before the kill.
    ASSERT_GE(purse, reported);
    ASSERT_LE(purse, reported + 1);
    const std::int64_t games = st.getInt("key_so_van", -1);
    EXPECT_TRUE(games == purse || games == purse - 1) << games << " games, purse " << purse;
    reported = purse;  // the next writer goes on from what is there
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
  EXPECT_TRUE(st.savingFailed());
  EXPECT_TRUE(cap.contains("for this run only"));
  EXPECT_FALSE(st.setInt("a", 1));  // held, not kept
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

// An unusable XDG_DATA_HOME falls back to HOME's folder, and only when that is
// unusable too to memory; never to the folder the game was started from.
TEST(Store, AnUnusableDataFolderFallsBackToHomeThenToMemory) {
  TempDir dir;
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  std::ofstream(dir.file("plain-file")) << "not a folder";
  const std::string unusable = dir.file("plain-file/data");  // below a file: even root cannot make it
  const std::string homeProfile = dir.file("home/.local/share/vncards/profile.db");
  struct Case {
    const char* what;
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"data folder unusable, HOME usable", unusable, dir.file("home"), homeProfile},
      {"data folder unset, HOME usable", std::nullopt, dir.file("home"), homeProfile},
      {"both unusable", unusable, dir.file("plain-file/home"), ""},
      {"nothing set", std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home->c_str(), 1) : unsetenv("HOME");
    platform::log::Capture cap;
    EXPECT_EQ(platform::defaultProfilePath(), c.expected);
    EXPECT_FALSE(std::filesystem::exists("vncards-profile.db"));
  }
  // No place for a profile: the run goes on in memory.
  platform::log::Capture cap;
  SqliteStore st("");
  EXPECT_FALSE(st.ok());
  EXPECT_TRUE(st.savingFailed());
  EXPECT_TRUE(cap.contains("for this run only"));
  EXPECT_FALSE(st.setInt("key_tien_cuoc", 100));
  EXPECT_EQ(st.getInt("key_tien_cuoc", 50), 100);
}

// A data folder that cannot be written is passed over, unless it holds a
// profile already: that one is read (as the user nobody when run as root,
// since root ignores mode bits).
TEST(Store, AReadOnlyDataFolderIsTakenOnlyWhenItHoldsAProfile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make the folders of another user";
  TempDir dir;
  std::filesystem::permissions(dir.path, std::filesystem::perms(0755));
  const std::string data = dir.file("data"), home = dir.file("home");
  for (const std::string& d : {data + "/vncards", home}) {
    std::filesystem::create_directories(d);
    ASSERT_EQ(chown(d.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod((data + "/vncards").c_str(), 0555), 0);
  auto pathAsNobody = [&] {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      platform::log::setEcho(false);
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
      setenv("XDG_DATA_HOME", data.c_str(), 1);
      setenv("HOME", home.c_str(), 1);
      const std::string p = platform::defaultProfilePath();
      if (write(fds[1], p.data(), p.size()) != static_cast<ssize_t>(p.size())) _exit(2);
      _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return out;
  };
  EXPECT_EQ(pathAsNobody(), home + "/.local/share/vncards/profile.db");
  { SqliteStore st(data + "/vncards/profile.db"); }  // made by root, read-only for nobody
  EXPECT_EQ(pathAsNobody(), data + "/vncards/profile.db");
}
