#pragma once
// Settings that can change without a new release: a flat JSON object
// {"key": value, ...} read from a configured file or http(s) address. Reads
// are typed and always give the caller's default when the key is missing or
// holds another type (logged once). A malformed document keeps the values
// held before (logged). Every finished fetch, good or bad, fires the
// completion event, always on the main thread and never inside fetch().
//
// A source is never trusted to be small or quick: an address goes through the
// web downloader (size, time, redirect and scheme limits); a file is read on
// a worker thread, only when it is a regular file, and only up to the same
// size limit as a download. The frame loop calls poll() to take the result.
//
// With a store (keepIn), every document taken is written there, and the one
// written last is taken when the store is given, so the last good settings
// hold on a run that cannot reach its source.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/event.h"

namespace platform {

class Store;
class WebDownloader;

struct RemoteSettingsResult {
  bool updatedFromSource = false;  // a document was read and taken
  bool settingsChanged = false;    // its values differ from those held before
  std::string error;               // why nothing was taken, or empty
};

class RemoteSettings {
 public:
  // The largest document taken, from a file or an address.
  static std::size_t maxFileBytes();
  // The store key the last document taken is kept under.
  static constexpr const char* kStoreKey = "remote_settings_last";

  // web serves http(s) sources; without one only file sources work.
  explicit RemoteSettings(WebDownloader* web = nullptr);
  ~RemoteSettings();  // a download still running is forgotten; a file read is waited for
  RemoteSettings(const RemoteSettings&) = delete;
  RemoteSettings& operator=(const RemoteSettings&) = delete;

  // A file path, "file:" path or http(s) address; empty = no source.
  void setSource(std::string source) { source_ = std::move(source); }
  const std::string& source() const { return source_; }
  // Keeps every document taken in store (nullptr: none) and takes the one
  // kept there now, without an event (a kept text that is not a JSON object
  // is ignored, logged).
  void keepIn(Store* store);

  // Starts reading the source: a file on a worker thread (the event fires in
  // a later poll()), an address through the web downloader (the event fires
  // in its poll()). With no source the event fires at once with an error.
  void fetch();
  // Takes a finished file read (main thread, every frame); returns how many
  // completions fired.
  int poll();
  // Blocks up to timeoutMs until a file read is ready for poll() (tests).
  bool waitForResult(long timeoutMs);
  // Takes a document's text directly; the result is also sent to the listeners.
  RemoteSettingsResult load(std::string_view jsonText);

  std::int64_t getInt(std::string_view key, std::int64_t def) const;
  double getDouble(std::string_view key, double def) const;  // integers too
  bool getBool(std::string_view key, bool def) const;
  std::string getString(std::string_view key, std::string_view def) const;
  bool has(std::string_view key) const;
  bool busy() const { return busy_; }

  std::uint64_t onCompleted(std::function<void(const RemoteSettingsResult&)> fn) {
    return completed_.add(std::move(fn));
  }
  void removeListener(std::uint64_t id) { completed_.remove(id); }

 private:
  struct FileRead;
  RemoteSettingsResult take(std::string_view jsonText);
  RemoteSettingsResult takeDocument(nlohmann::json doc);
  void finish(const RemoteSettingsResult& r);
  const nlohmann::json* find(std::string_view key) const;

  WebDownloader* web_;
  Store* store_ = nullptr;
  std::string source_;
  nlohmann::json values_ = nlohmann::json::object();
  bool busy_ = false;
  std::uint64_t request_ = 0;
  std::unique_ptr<FileRead> file_;  // the file read in progress
  Event<const RemoteSettingsResult&> completed_;
};

}  // namespace platform
