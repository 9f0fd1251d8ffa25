#pragma once
// The persisted key-value store: string keys holding an integer (64-bit) or a
// text value, every read with a default. A value is stored with its type: an
// integer read of a text value (or the other way round) gives the default and
// logs once per key. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Store {
 public:
  virtual ~Store() = default;

  virtual std::int64_t getInt(std::string_view key, std::int64_t def = 0) = 0;
  virtual std::string getString(std::string_view key, std::string_view def = {}) = 0;
  // Writes return false when the write could not be kept (the value is still
  // held for the run; the first failure is logged).
  virtual bool setInt(std::string_view key, std::int64_t value) = 0;
  virtual bool setString(std::string_view key, std::string_view value) = 0;
  virtual bool hasKey(std::string_view key) = 0;
  virtual bool deleteKey(std::string_view key) = 0;
  virtual bool deleteAll() = 0;

  // True when what is written is held for this run only although it was meant
  // to be kept: the profile cannot be written (a read-only file or folder, a
  // full disk, ...) or could not be opened at all. Reads still answer with
  // every value written this run. The lobby tells the player.
  virtual bool savingFailed() const { return false; }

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
// transaction, so killing the process loses no write that returned.
//
// Opening never gives up a profile that can be read. Only a file that is not
// a readable database (not a database, or damaged) is renamed aside
// (path + ".corrupt-<time>", with a log line) and a fresh database started. A
// file that can be read but not written (read-only file or folder, another
// user's file, a full disk, a table that refuses our writes) is opened
// read-only: its values are read, and what is written goes to memory for the
// run (savingFailed()). The same happens when a write fails later: from then
// on the file is left as it was and the run goes on in memory. A file that
// cannot be read at all (no permission, no folder) is left alone and the run
// starts from the defaults in memory.
class SqliteStore : public Store {
 public:
  // An empty path: no place for a profile, values are kept in memory.
  explicit SqliteStore(std::string path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::int64_t getInt(std::string_view key, std::int64_t def = 0) override;
  std::string getString(std::string_view key, std::string_view def = {}) override;
  // false when the value is held for this run only (it is still read back).
  bool setInt(std::string_view key, std::int64_t value) override;
  bool setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override;
  bool deleteKey(std::string_view key) override;
  bool deleteAll() override;
  bool savingFailed() const override;

  bool ok() const;        // values are read from the file
  bool readOnly() const;  // opened, but the file cannot be written
  const std::string& path() const { return path_; }
  const std::string& movedAside() const { return movedAside_; }  // where a bad file went, or ""

 private:
  struct Db;
  void stopSaving(const std::string& why);
  bool fileHides(std::string_view key) const;  // the file's value no longer counts

  std::string path_;
  std::string movedAside_;
  std::unique_ptr<Db> db_;
  bool saving_ = false;  // writes go to the file
  // What was written this run and is not in the file: values, deleted keys,
  // and whether everything was deleted.
  MemoryStore unsaved_;
  std::set<std::string, std::less<>> deleted_;
  bool fileCleared_ = false;
};

// Where the profile lives: $XDG_DATA_HOME/vncards/profile.db, else
// ~/.local/share/vncards/profile.db. The first of the two folders that holds
// a profile already, or that can be created and written, is taken. Empty
// (with a log line) when neither can be used: the values are then kept in
// memory for the run.
std::string defaultProfilePath();

}  // namespace platform
