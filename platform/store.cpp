#include "platform/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/log.h"

namespace platform {

void Store::logWrongType(std::string_view key, bool wantedInt) {
  const std::string k(key);
  log::errorOnce("store.type." + k + (wantedInt ? ".int" : ".text"),
                 "Store: the value under '" + k + "' is " + (wantedInt ? "not an integer" : "not a text") +
                     "; the default is used");
}

// ---------------------------------------------------------------- MemoryStore

std::int64_t MemoryStore::getInt(std::string_view key, std::int64_t def) {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
  logWrongType(key, true);
  return def;
}

std::string MemoryStore::getString(std::string_view key, std::string_view def) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  logWrongType(key, false);
  return std::string(def);
}

// A key already held is written in place: no new key text, and a text value
// keeps its room (the purse is written on every chip change).
bool MemoryStore::setInt(std::string_view key, std::int64_t value) {
  if (auto it = values_.find(key); it != values_.end())
    it->second = value;
  else
    values_.emplace(std::string(key), value);
  return true;
}

bool MemoryStore::setString(std::string_view key, std::string_view value) {
  if (auto it = values_.find(key); it != values_.end()) {
    if (auto* v = std::get_if<std::string>(&it->second))
      v->assign(value);
    else
      it->second = std::string(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  return true;
}

bool MemoryStore::hasKey(std::string_view key) {
  return values_.find(key) != values_.end();
}

bool MemoryStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryStore::deleteAll() {
  values_.clear();
  return true;
}

// ---------------------------------------------------------------- SqliteStore

namespace {

// One prepared statement, reset after every use.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  ~Stmt() { sqlite3_finalize(s); }
};

class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  sqlite3_stmt* get() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

int bindText(sqlite3_stmt* s, int i, std::string_view text) {
  return sqlite3_bind_text64(s, i, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string stamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// A code that says the file itself is bad: not a database, or damaged.
bool damaged(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// A path as an SQLite "file:" address (every byte outside the plain ones escaped).
std::string fileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

struct SqliteStore::Db {
  sqlite3* db = nullptr;
  Stmt get, set, has, del, delAll;
  bool writable = false;
  ~Db() {
    // Members are destroyed after this body: finalise the statements before
    // the connection closes.
    for (Stmt* st : {&get, &set, &has, &del, &delAll}) {
      sqlite3_finalize(st->s);
      st->s = nullptr;
    }
    sqlite3_close_v2(db);
  }
  std::string lastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
  int lastCode() const { return db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM; }

  enum class How { ReadWrite, ReadOnly, Unchanging };

  // Opens the file one way. On failure returns null with the reason in why,
  // and in badFile whether the file itself is at fault (not a database, or
  // damaged), as opposed to a condition (permissions, a read-only folder, a
  // full disk, a lock) under which the file must be left alone.
  static std::unique_ptr<Db> open(const std::string& path, How how, std::string& why, bool& badFile,
                                  int* code = nullptr) {
    badFile = false;
    auto fail = [&](Db& d) {
      why = d.lastError();
      // An unchanging file is read without locks: what it seems to hold while
      // another program writes it is no verdict on the file.
      badFile = how != How::Unchanging && damaged(d.lastCode());
      if (code) *code = d.lastCode() & 0xff;
      return nullptr;
    };
    auto d = std::make_unique<Db>();
    int rc = SQLITE_OK;
    if (how == How::ReadWrite)
      rc = sqlite3_open_v2(path.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    else if (how == How::ReadOnly)
      rc = sqlite3_open_v2(path.c_str(), &d->db, SQLITE_OPEN_READONLY, nullptr);
    else
      rc = sqlite3_open_v2(fileUri(path).c_str(), &d->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) return fail(*d);
    sqlite3_extended_result_codes(d->db, 1);
    sqlite3_busy_timeout(d->db, 2000);
    if (how == How::ReadWrite) {
      // A file that only opens for reading is read through the read-only way.
      if (sqlite3_db_readonly(d->db, "main") == 1) {
        why = "attempt to write a readonly database";
        return nullptr;
      }
      const char* setup[] = {
          "PRAGMA journal_mode=WAL",
          "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
      };
      for (const char* sql : setup)
        if (sqlite3_exec(d->db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(*d);
    }
    {
      Stmt check;
      if (sqlite3_prepare_v2(d->db, "PRAGMA quick_check", -1, &check.s, nullptr) != SQLITE_OK ||
          sqlite3_step(check.s) != SQLITE_ROW)
        return fail(*d);
      const unsigned char* res = sqlite3_column_text(check.s, 0);
      std::string verdict = res ? reinterpret_cast<const char*>(res) : "";
      if (verdict != "ok") {
        why = "integrity check: " + verdict;
        badFile = how != How::Unchanging;
        return nullptr;
      }
    }
    struct {
      Stmt* st;
      const char* sql;
      bool forWriting;
    } stmts[] = {
        {&d->get, "SELECT value FROM kv WHERE key = ?1", false},
        {&d->has, "SELECT 1 FROM kv WHERE key = ?1", false},
        {&d->set,
         "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         true},
        {&d->del, "DELETE FROM kv WHERE key = ?1", true},
        {&d->delAll, "DELETE FROM kv", true},
    };
    for (auto& [st, sql, forWriting] : stmts) {
      if (forWriting && how != How::ReadWrite) continue;
      if (sqlite3_prepare_v3(d->db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st->s, nullptr) == SQLITE_OK)
        continue;
      // A database whose table is not ours: what it holds cannot be read as
      // values, and it is not ours to rewrite. Read-only, nothing read.
      if (how != How::ReadWrite) {
        log::error("Store: " + path + " holds no values this game can read (" + d->lastError() + ")");
        break;
      }
      return fail(*d);
    }
    d->writable = how == How::ReadWrite;
    return d;
  }

  // The ways to open the file, in order, until one works or the file is found
  // to be bad: read-write; read-only; read-only as an unchanging file (a
  // read-only folder or a full disk, where even reading a write-ahead-logged
  // file needs files that cannot be made). The last is taken only when no log
  // with commits lies beside the file and no other program holds it.
  static std::unique_ptr<Db> openBest(const std::string& path, std::string& why, bool& badFile) {
    namespace fs = std::filesystem;
    std::unique_ptr<Db> d = open(path, How::ReadWrite, why, badFile);
    if (d || badFile) return d;
    std::error_code ec;
    if (!fs::exists(path, ec)) return nullptr;
    const std::string firstWhy = why;  // why it cannot be written, or opened at all
    int code = 0;
    d = open(path, How::ReadOnly, why, badFile, &code);
    if (!d && !badFile) {
      const auto walSize = fs::file_size(path + "-wal", ec);
      if ((ec || walSize == 0) && code != SQLITE_BUSY && code != SQLITE_LOCKED)
        d = open(path, How::Unchanging, why, badFile);
    }
    if (!badFile) why = firstWhy;
    return d;
  }
};

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  namespace fs = std::filesystem;
  if (path_.empty()) {
    log::error("Store: there is no folder for the profile; progress is kept for this run only");
    return;
  }
  std::string why;
  bool badFile = false;
  db_ = Db::openBest(path_, why, badFile);
  std::error_code ec;
  if (!db_ && badFile && fs::exists(path_, ec)) {
    // Not a database we can read: keep the file for inspection, start afresh.
    std::string target = path_ + ".corrupt-" + stamp();
    for (int n = 1; fs::exists(target, ec); ++n)
      target = path_ + ".corrupt-" + stamp() + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
      log::error("Store: " + path_ + " is not a readable profile (" + why +
                 ") and cannot be moved aside: " + ec.message());
    } else {
      movedAside_ = target;
      for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::error_code e2;
        if (fs::exists(path_ + side, e2)) fs::rename(path_ + side, target + side, e2);
      }
      log::error("Store: " + path_ + " could not be read (" + why + "); it was moved to " + target +
                 " and a new profile was started");
      db_ = Db::openBest(path_, why, badFile);
    }
  }
  if (!db_) {
    log::error("Store: cannot open " + path_ + " (" + why + "); progress is kept for this run only");
  } else if (!db_->writable) {
    log::error("Store: " + path_ + " cannot be written (" + why +
               "); its values are read and progress is kept for this run only");
  }
  saving_ = db_ && db_->writable;
}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::ok() const {
  return db_ != nullptr;
}

bool SqliteStore::readOnly() const {
  return db_ && !db_->writable;
}

bool SqliteStore::savingFailed() const {
  return !saving_;
}

void SqliteStore::stopSaving(const std::string& why) {
  saving_ = false;
  log::error("Store: cannot write to " + path_ + " (" + why +
             "); the file is left as it is and progress is kept for this run only");
}

bool SqliteStore::fileHides(std::string_view key) const {
  return !db_ || !db_->get.s || fileCleared_ || deleted_.count(key) > 0;
}

std::int64_t SqliteStore::getInt(std::string_view key, std::int64_t def) {
  if (unsaved_.hasKey(key) || fileHides(key)) return unsaved_.getInt(key, def);
  Use u(db_->get.s);
  bindText(u.get(), 1, key);
  int rc = sqlite3_step(u.get());
  if (rc == SQLITE_DONE) return def;
  if (rc != SQLITE_ROW) {
    log::errorOnce("store.read." + db_->lastError(), "Store: read failed: " + db_->lastError());
    return def;
  }
  if (sqlite3_column_type(u.get(), 0) == SQLITE_INTEGER) return sqlite3_column_int64(u.get(), 0);
  logWrongType(key, true);
  return def;
}

std::string SqliteStore::getString(std::string_view key, std::string_view def) {
  if (unsaved_.hasKey(key) || fileHides(key)) return unsaved_.getString(key, def);
  Use u(db_->get.s);
  bindText(u.get(), 1, key);
  int rc = sqlite3_step(u.get());
  if (rc == SQLITE_DONE) return std::string(def);
  if (rc != SQLITE_ROW) {
    log::errorOnce("store.read." + db_->lastError(), "Store: read failed: " + db_->lastError());
    return std::string(def);
  }
  if (sqlite3_column_type(u.get(), 0) == SQLITE_TEXT) {
    const unsigned char* p = sqlite3_column_text(u.get(), 0);
    return std::string(reinterpret_cast<const char*>(p),
                       static_cast<std::size_t>(sqlite3_column_bytes(u.get(), 0)));
  }
  logWrongType(key, false);
  return std::string(def);
}

namespace {
// Runs a write; on failure returns the reason.
std::string runWrite(sqlite3* db, sqlite3_stmt* s) {
  if (sqlite3_step(s) == SQLITE_DONE) return {};
  std::string msg = sqlite3_errmsg(db);
  return msg.empty() ? "unknown error" : msg;
}
}  // namespace

bool SqliteStore::setInt(std::string_view key, std::int64_t value) {
  if (saving_) {
    Use u(db_->set.s);
    bindText(u.get(), 1, key);
    sqlite3_bind_int64(u.get(), 2, value);
    const std::string why = runWrite(db_->db, u.get());
    if (why.empty()) return true;
    stopSaving(why);
  }
  deleted_.erase(std::string(key));
  unsaved_.setInt(key, value);
  return false;
}

bool SqliteStore::setString(std::string_view key, std::string_view value) {
  if (saving_) {
    Use u(db_->set.s);
    bindText(u.get(), 1, key);
    bindText(u.get(), 2, value);
    const std::string why = runWrite(db_->db, u.get());
    if (why.empty()) return true;
    stopSaving(why);
  }
  deleted_.erase(std::string(key));
  unsaved_.setString(key, value);
  return false;
}

bool SqliteStore::hasKey(std::string_view key) {
  if (unsaved_.hasKey(key)) return true;
  if (fileHides(key) || !db_->has.s) return false;
  Use u(db_->has.s);
  bindText(u.get(), 1, key);
  return sqlite3_step(u.get()) == SQLITE_ROW;
}

bool SqliteStore::deleteKey(std::string_view key) {
  if (saving_) {
    Use u(db_->del.s);
    bindText(u.get(), 1, key);
    const std::string why = runWrite(db_->db, u.get());
    if (why.empty()) return true;
    stopSaving(why);
  }
  unsaved_.deleteKey(key);
  deleted_.emplace(key);
  return false;
}

bool SqliteStore::deleteAll() {
  if (saving_) {
    Use u(db_->delAll.s);
    const std::string why = runWrite(db_->db, u.get());
    if (why.empty()) return true;
    stopSaving(why);
  }
  unsaved_.deleteAll();
  deleted_.clear();
  fileCleared_ = true;
  return false;
}

namespace {
// A folder the profile may live in: it holds one already, or it can be
// created and written.
bool usableFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::exists(dir / "profile.db", ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    log::error("Store: cannot create " + dir.string() + ": " + ec.message());
    return false;
  }
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    log::error("Store: cannot write in " + dir.string());
    return false;
  }
  return true;
}
}  // namespace

std::string defaultProfilePath() {
  namespace fs = std::filesystem;
  std::vector<fs::path> dirs;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())  // relative values are to be ignored
    dirs.push_back(fs::path(xdg) / "vncards");
  if (home && *home) dirs.push_back(fs::path(home) / ".local" / "share" / "vncards");
  if (dirs.empty()) log::error("Store: neither XDG_DATA_HOME nor HOME is set");
  for (const fs::path& dir : dirs)
    if (usableFolder(dir)) return (dir / "profile.db").string();
  return {};
}

}  // namespace platform
