#pragma once
// The persisted key-value store: string keys holding an integer (64-bit) or a
// text value, every read with a default. A value is stored with its type: an
// integer read of a text value (or the other way round) gives the default and
// logs once per key. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Store {
 public:
  virtual ~Store() = default;

  virtual std::int64_t getInt(std::string_view key, std::int64_t def = 0) = 0;
  virtual std::string getString(std::string_view key, std::string_view def = {}) = 0;
  // Writes return false (with a log line) when the write could not be kept.
  virtual bool setInt(std::string_view key, std::int64_t value) = 0;
  virtual bool setString(std::string_view key, std::string_view value) = 0;
  virtual bool hasKey(std::string_view key) = 0;
  virtual bool deleteKey(std::string_view key) = 0;
  virtual bool deleteAll() = 0;

 protected:
  // The log line for a read of the wrong type (once per key and kind of read).
  static void logWrongType(std::string_view key, bool wantedInt);
};

// In memory, for tests and as the last resort when no file can be opened.
class MemoryStore : public Store {
 public:
  std::int64_t getInt(std::string_view key, std::int64_t def = 0) override;
  std::string getString(std::string_view key, std::string_view def = {}) override;
  bool setInt(std::string_view key, std::int64_t value) override;
  bool setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override;
  bool deleteKey(std::string_view key) override;
  bool deleteAll() override;
  std::size_t size() const { return values_.size(); }

 private:
  std::map<std::string, std::variant<std::int64_t, std::string>, std::less<>> values_;
};

// One SQLite file (WAL, synchronous=NORMAL); every write is its own committed
// transaction, so killing the process loses no write that returned. A file
// that is not a readable database is renamed aside (path + ".corrupt-<time>")
// with a log line and a fresh database is started; when no file can be used
// at all the store keeps the values in memory for the run (ok() is false).
class SqliteStore : public Store {
 public:
  explicit SqliteStore(std::string path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::int64_t getInt(std::string_view key, std::int64_t def = 0) override;
  std::string getString(std::string_view key, std::string_view def = {}) override;
  bool setInt(std::string_view key, std::int64_t value) override;
  bool setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override;
  bool deleteKey(std::string_view key) override;
  bool deleteAll() override;

  bool ok() const;  // backed by the file
  const std::string& path() const { return path_; }
  const std::string& movedAside() const { return movedAside_; }  // where a bad file went, or ""

 private:
  struct Db;
  std::string path_;
  std::string movedAside_;
  std::unique_ptr<Db> db_;
  MemoryStore fallback_;
};

// $XDG_DATA_HOME/vncards/profile.db, or ~/.local/share/vncards/profile.db;
// creates the folder. Falls back to ./vncards-profile.db (with a log line)
// when neither HOME nor XDG_DATA_HOME is usable.
std::string defaultProfilePath();

}  // namespace platform
