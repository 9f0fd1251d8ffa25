#include "platform/store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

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

}  // namespace

struct SqliteStore::Db {
  sqlite3* db = nullptr;
  Stmt get, set, has, del, delAll;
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
  int lastCode() const { return db ? (sqlite3_extended_errcode(db) & 0xff) : SQLITE_NOMEM; }

  // Opens and checks the file; on failure returns the reason, and in badFile
  // whether the file itself is at fault (not a database, damaged, not
  // readable), as opposed to a passing condition (busy, locked, disk full)
  // under which the file must be left alone.
  static std::unique_ptr<Db> open(const std::string& path, std::string& why, bool& badFile) {
    badFile = false;
    auto fail = [&](Db& d) {
      why = d.lastError();
      const int code = d.lastCode();
      badFile = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN ||
                code == SQLITE_PERM || code == SQLITE_READONLY || code == SQLITE_FORMAT;
      return nullptr;
    };
    auto d = std::make_unique<Db>();
    int rc = sqlite3_open_v2(path.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(*d);
    sqlite3_extended_result_codes(d->db, 1);
    sqlite3_busy_timeout(d->db, 2000);
    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
    };
    for (const char* sql : setup) {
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
        badFile = true;
        return nullptr;
      }
    }
    struct {
      Stmt* st;
      const char* sql;
    } stmts[] = {
        {&d->get, "SELECT value FROM kv WHERE key = ?1"},
        {&d->set,
         "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&d->has, "SELECT 1 FROM kv WHERE key = ?1"},
        {&d->del, "DELETE FROM kv WHERE key = ?1"},
        {&d->delAll, "DELETE FROM kv"},
    };
    for (auto& [st, sql] : stmts) {
      if (sqlite3_prepare_v3(d->db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st->s, nullptr) != SQLITE_OK)
        return fail(*d);
    }
    return d;
  }
};

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  namespace fs = std::filesystem;
  std::string why;
  bool badFile = false;
  db_ = Db::open(path_, why, badFile);
  std::error_code ec;
  if (!db_ && badFile && fs::exists(path_, ec)) {
    // Not a database we can use: keep the file for inspection, start afresh.
    std::string target = path_ + ".corrupt-" + stamp();
    for (int n = 1; fs::exists(target, ec); ++n)
      target = path_ + ".corrupt-" + stamp() + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
      log::error("Store: cannot open " + path_ + " (" + why + ") nor move it aside: " + ec.message());
    } else {
      movedAside_ = target;
      for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::error_code e2;
        if (fs::exists(path_ + side, e2)) fs::rename(path_ + side, target + side, e2);
      }
      log::error("Store: " + path_ + " could not be read (" + why + "); it was moved to " + target +
                 " and a new profile was started");
      db_ = Db::open(path_, why, badFile);
    }
  }
  if (!db_) log::error("Store: cannot open " + path_ + " (" + why + "); values are kept for this run only");
}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::ok() const {
  return db_ != nullptr;
}

std::int64_t SqliteStore::getInt(std::string_view key, std::int64_t def) {
  if (!db_) return fallback_.getInt(key, def);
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
  if (!db_) return fallback_.getString(key, def);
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
bool finishWrite(sqlite3* db, sqlite3_stmt* s, const char* what) {
  int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) return true;
  const std::string msg = sqlite3_errmsg(db);
  log::errorOnce(std::string("store.write.") + what + msg, std::string("Store: ") + what + " failed: " + msg);
  return false;
}
}  // namespace

bool SqliteStore::setInt(std::string_view key, std::int64_t value) {
  if (!db_) return fallback_.setInt(key, value);
  Use u(db_->set.s);
  bindText(u.get(), 1, key);
  sqlite3_bind_int64(u.get(), 2, value);
  return finishWrite(db_->db, u.get(), "write");
}

bool SqliteStore::setString(std::string_view key, std::string_view value) {
  if (!db_) return fallback_.setString(key, value);
  Use u(db_->set.s);
  bindText(u.get(), 1, key);
  bindText(u.get(), 2, value);
  return finishWrite(db_->db, u.get(), "write");
}

bool SqliteStore::hasKey(std::string_view key) {
  if (!db_) return fallback_.hasKey(key);
  Use u(db_->has.s);
  bindText(u.get(), 1, key);
  return sqlite3_step(u.get()) == SQLITE_ROW;
}

bool SqliteStore::deleteKey(std::string_view key) {
  if (!db_) return fallback_.deleteKey(key);
  Use u(db_->del.s);
  bindText(u.get(), 1, key);
  return finishWrite(db_->db, u.get(), "delete");
}

bool SqliteStore::deleteAll() {
  if (!db_) return fallback_.deleteAll();
  Use u(db_->delAll.s);
  return finishWrite(db_->db, u.get(), "delete all");
}

std::string defaultProfilePath() {
  namespace fs = std::filesystem;
  fs::path dir;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())  // relative values are to be ignored
    dir = fs::path(xdg) / "vncards";
  else if (home && *home)
    dir = fs::path(home) / ".local" / "share" / "vncards";
  std::error_code ec;
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (!ec) return (dir / "profile.db").string();
    log::error("Store: cannot create " + dir.string() + ": " + ec.message());
  } else {
    log::error("Store: neither XDG_DATA_HOME nor HOME is set");
  }
  return "vncards-profile.db";
}

}  // namespace platform
