// A saved profile in a hostile place: read-only files and folders, another
// user's file, an unreadable file, a table that refuses writes, a full disk.
// What can be read is read, the file is never moved aside or changed, and
// the run goes on in memory with savingFailed() set.
//
// A root process ignores mode bits, so the permission cases run in a child
// process that becomes the user nobody; the full disk is a tiny tmpfs mounted
// in a child's own mount namespace, or, where that cannot be made, a write
// failure simulated by an SQLite file layer that reports the disk full.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/store.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using platform::SqliteStore;

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannot = 77;  // the child could not set up its condition

// Runs fn in a child process and returns its text; nullopt when the child
// could not set up the condition (it exits with kCannot). With asNobody a
// root process first becomes the user nobody.
std::optional<std::string> inChild(const std::function<std::string()>& fn, bool asNobody) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    close(fds[0]);
    platform::log::setEcho(false);
    if (asNobody && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(kCannot);
    const std::string out = fn();
    std::size_t off = 0;
    while (off < out.size()) {
      const ssize_t n = write(fds[1], out.data() + off, out.size() - off);
      if (n <= 0) _exit(3);
      off += static_cast<std::size_t>(n);
    }
    _exit(0);  // no destructors, no exit handlers of the test program
  }
  close(fds[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed, status " + std::to_string(status);
  return out;
}

// A profile as the game leaves it: purse and bet level, cleanly closed, or
// (killed) with the last writes still in the write-ahead log beside it.
void makeProfile(const std::string& path, bool killed = false) {
  if (!killed) {
    SqliteStore st(path);
    ASSERT_TRUE(st.ok());
    ASSERT_TRUE(st.setString("key_tien_nguoi_choi_moi", "123456"));
    ASSERT_TRUE(st.setInt("key_tien_cuoc", 1000));
    return;
  }
  const std::optional<std::string> made = inChild(
      [&] {
        auto* st = new SqliteStore(path);  // never closed
        return std::string(st->setString("key_tien_nguoi_choi_moi", "123456") &&
                                   st->setInt("key_tien_cuoc", 1000)
                               ? "made"
                               : "failed");
      },
      false);
  ASSERT_EQ(made.value_or("no child"), "made");
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

// What the store shows of a profile it was given: the purse and bet read, a
// purse written and read back, and its state.
std::string useProfile(const std::string& path) {
  SqliteStore st(path);
  std::string out = "purse=" + st.getString("key_tien_nguoi_choi_moi", "5000") +
                    " bet=" + std::to_string(st.getInt("key_tien_cuoc", 50));
  const bool kept = st.setString("key_tien_nguoi_choi_moi", "99");
  st.deleteKey("key_tien_cuoc");
  out += " after=" + st.getString("key_tien_nguoi_choi_moi", "5000") +
         " betAfter=" + std::to_string(st.getInt("key_tien_cuoc", 50));
  out += std::string(" kept=") + (kept ? "1" : "0") + " failing=" + (st.savingFailed() ? "1" : "0") +
         " moved=" + (st.movedAside().empty() ? "0" : "1");
  return out;
}

// The purse in the file, read as root with SQLite itself, or "" when unreadable.
std::string purseInFile(const std::string& path) {
  sqlite3* db = nullptr;
  std::string v;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key='key_tien_nguoi_choi_moi'", -1, &s, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      v = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return v;
}

int movedAsideFiles(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST(StoreProfile, AReadableProfileThatCannotBeWrittenIsReadAndNeverMovedAside) {
  struct Case {
    const char* what;
    mode_t dirMode, fileMode;
    bool dirOurs, fileOurs;  // owned by the user who plays, or by another
    const char* shown;
    bool killed = false;  // the last run was killed: its last writes are in the log
  };
  const char* readAndHeld = "purse=123456 bet=1000 after=99 betAfter=50 kept=0 failing=1 moved=0";
  const Case cases[] = {
      {"file read-only", 0755, 0444, true, true, readAndHeld},
      {"another user's file", 0755, 0644, true, false, readAndHeld},
      {"file and folder read-only", 0555, 0444, true, true, readAndHeld},
      {"folder and file of another user", 0755, 0644, false, false, readAndHeld},
      {"file read-only after a killed run", 0755, 0444, true, true, readAndHeld, true},
      {"file and folder read-only after a killed run", 0555, 0444, true, true, readAndHeld, true},
      {"another user's files after a killed run", 0755, 0644, true, false, readAndHeld, true},
      // nothing can be read: the defaults, and the file stays as it is
      {"unreadable file", 0755, 0000, true, false,
       "purse=5000 bet=50 after=99 betAfter=50 kept=0 failing=1 moved=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir tmp;
    fs::permissions(tmp.path, fs::perms(0755));
    const fs::path dir = tmp.path / "vncards";
    fs::create_directory(dir);
    const std::string path = (dir / "profile.db").string();
    makeProfile(path, c.killed);
    const uid_t us = geteuid() == 0 ? kNobody : geteuid();
    if (geteuid() == 0) {
      ASSERT_EQ(chown(dir.c_str(), c.dirOurs ? us : 0, c.dirOurs ? us : 0), 0);
      for (const char* side : {"", "-wal", "-shm"}) {
        if (fs::exists(path + side)) {
          ASSERT_EQ(chown((path + side).c_str(), c.fileOurs ? us : 0, c.fileOurs ? us : 0), 0);
        }
      }
    } else if (!c.fileOurs || !c.dirOurs) {
      continue;  // another user's file cannot be made without root
    }
    for (const char* side : {"", "-wal", "-shm"}) {
      if (fs::exists(path + side)) {
        ASSERT_EQ(chmod((path + side).c_str(), c.fileMode), 0);
      }
    }
    ASSERT_EQ(chmod(dir.c_str(), c.dirMode), 0);

    const std::optional<std::string> shown = inChild([&] { return useProfile(path); }, true);
    if (!shown) GTEST_SKIP() << "cannot run a child as another user";
    EXPECT_EQ(*shown, c.shown);

    chmod(dir.c_str(), 0755);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(movedAsideFiles(dir), 0);
    EXPECT_EQ(purseInFile(path), "123456") << "the file is unchanged";
  }
}

TEST(StoreProfile, ATableThatRefusesOurWritesIsReadAndLeftAsItIs) {
  struct Case {
    const char* what;
    const char* schema;
    const char* shown;
  };
  const Case cases[] = {
      // no key constraint: the upsert cannot even be prepared
      {"no primary key", "CREATE TABLE kv(key TEXT, value)",
       "purse=123456 bet=1000 after=99 betAfter=50 kept=0 failing=1 moved=0"},
      // opens for writing, and the first write fails
      {"a trigger refuses writes",
       "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
       "CREATE TRIGGER no_up BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END;"
       "CREATE TRIGGER no_del BEFORE DELETE ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END",
       "purse=123456 bet=1000 after=99 betAfter=50 kept=0 failing=1 moved=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir tmp;
    const std::string path = tmp.file("profile.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, c.schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_exec(db, "INSERT INTO kv VALUES('key_tien_nguoi_choi_moi', '123456'), ('key_tien_cuoc', 1000)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    platform::log::Capture cap;
    EXPECT_EQ(useProfile(path), c.shown);
    EXPECT_TRUE(cap.contains("progress is kept for this run only"));
    EXPECT_EQ(movedAsideFiles(tmp.path), 0);
    EXPECT_EQ(purseInFile(path), "123456");
  }
}

namespace {

// ---- a full disk simulated at the SQLite layer: a file layer over the
// default one whose writes report the disk full once `full` is set.
struct FullDisk {
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline bool full = false;
  static inline sqlite3_io_methods methods{};

  struct File {
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
  };
  static sqlite3_file* r(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    File* w = reinterpret_cast<File*>(opened);
    w->real = reinterpret_cast<sqlite3_file*>(w + 1);
    const int rc = real->xOpen(real, name, w->real, flags, outFlags);
    if (rc != SQLITE_OK || !w->real->pMethods) {
      w->base.pMethods = nullptr;
      return rc;
    }
    const sqlite3_io_methods* m = w->real->pMethods;
    methods = *m;
    methods.xClose = [](sqlite3_file* f) { return r(f)->pMethods->xClose(r(f)); };
    methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
      return r(f)->pMethods->xRead(r(f), p, n, o);
    };
    methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
      return full ? SQLITE_FULL : r(f)->pMethods->xWrite(r(f), p, n, o);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return r(f)->pMethods->xTruncate(r(f), s); };
    methods.xSync = [](sqlite3_file* f, int fl) { return r(f)->pMethods->xSync(r(f), fl); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return r(f)->pMethods->xFileSize(r(f), s); };
    methods.xLock = [](sqlite3_file* f, int l) { return r(f)->pMethods->xLock(r(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return r(f)->pMethods->xUnlock(r(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* o) {
      return r(f)->pMethods->xCheckReservedLock(r(f), o);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
      return r(f)->pMethods->xFileControl(r(f), op, a);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return r(f)->pMethods->xSectorSize(r(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
      return r(f)->pMethods->xDeviceCharacteristics(r(f));
    };
    methods.xShmMap = [](sqlite3_file* f, int i, int sz, int e, void volatile** p) {
      return r(f)->pMethods->xShmMap(r(f), i, sz, e, p);
    };
    methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
      return r(f)->pMethods->xShmLock(r(f), o, n, fl);
    };
    methods.xShmBarrier = [](sqlite3_file* f) { r(f)->pMethods->xShmBarrier(r(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int d) { return r(f)->pMethods->xShmUnmap(r(f), d); };
    methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return r(f)->pMethods->xFetch(r(f), o, n, p);
    };
    methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return r(f)->pMethods->xUnfetch(r(f), o, p);
    };
    w->base.pMethods = &methods;
    return SQLITE_OK;
  }

  // Makes this layer the default one (in a child process only).
  static void install() {
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "full-disk";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs.xOpen = xOpen;
    sqlite3_vfs_register(&vfs, 1);
  }
};

// The full-disk story in one child: a profile is made, the disk fills up
// while the game runs (the leave charge must be held, not dropped), and the
// next run on the still full disk reads the profile as it was.
std::string fullDiskStory(const std::string& path, const std::function<bool()>& fillDisk) {
  std::string out;
  {
    SqliteStore st(path);
    if (!st.ok() || !st.setString("key_tien_nguoi_choi_moi", "123456")) return "cannot make the profile";
    if (!fillDisk()) _exit(kCannot);
    const bool kept = st.setString("key_tien_nguoi_choi_moi", "119456");  // the leave charge
    out += std::string("kept=") + (kept ? "1" : "0") + " failing=" + (st.savingFailed() ? "1" : "0") +
           " purse=" + st.getString("key_tien_nguoi_choi_moi", "5000");
  }
  SqliteStore again(path);
  out += " | next run: ok=" + std::string(again.ok() ? "1" : "0") +
         " purse=" + again.getString("key_tien_nguoi_choi_moi", "5000");
  const bool kept = again.setInt("key_tien_cuoc", 100);
  out += std::string(" kept=") + (kept ? "1" : "0") + " failing=" + (again.savingFailed() ? "1" : "0") +
         " bet=" + std::to_string(again.getInt("key_tien_cuoc", 50)) +
         " moved=" + (again.movedAside().empty() ? "0" : "1");
  return out;
}

}  // namespace

TEST(StoreProfile, AFullDiskKeepsTheRunInMemoryAndTheFileAsItWas) {
  TempDir tmp;
  const fs::path dir = tmp.path / "disk";
  fs::create_directory(dir);
  const std::string path = (dir / "profile.db").string();
  const char* expected =
      "kept=0 failing=1 purse=119456 | next run: ok=1 purse=123456 kept=0 failing=1 bet=100 moved=0";

  // A real tiny file system, filled up with a file.
  std::optional<std::string> shown = inChild(
      [&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") != 0)
          _exit(kCannot);
        return fullDiskStory(path, [&] {
          const int fd = open((dir / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
          char block[4096] = {};
          while (write(fd, block, sizeof block) > 0) {
          }
          const bool full = errno == ENOSPC;
          close(fd);
          return full;
        });
      },
      false);
  if (shown) {
    EXPECT_EQ(*shown, expected) << "on a full tmpfs";
  } else {
    // No file system can be mounted here: the disk fills up at the SQLite layer.
    shown = inChild(
        [&] {
          FullDisk::install();
          return fullDiskStory(path, [] { return FullDisk::full = true; });
        },
        false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, expected) << "on a simulated full disk";
    EXPECT_EQ(purseInFile(path), "123456");
    EXPECT_EQ(movedAsideFiles(dir), 0);
  }
}
