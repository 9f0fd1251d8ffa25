/*
 * Passes each line to standard error, when echo is on, and then to the installed sinks, under one
 * process-wide lock. Capture is such a sink: it stores the lines in its own State, which has a
 * second mutex.
 */
#include "platform/log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

namespace platform::log {
namespace {

struct Registry {
  std::recursive_mutex mutex;  // a sink may write a line itself
  std::map<int, Sink> sinks;
  std::set<std::string, std::less<>> onceKeys;
  int lastId = 0;
  bool echo = true;
};

Registry& registry() {
  // Built on first use, so static initializers elsewhere can already log.
  static Registry r;
  return r;
}

void write(Level level, std::string_view text) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (r.echo) {
    // The view need not end in a null, so its length goes along as the precision.
    std::fprintf(stderr, "%s %.*s\n", level == Level::Error ? "E" : "I", static_cast<int>(text.size()),
                 text.data());
  }
  // Sinks run with the lock held, in order of id. One that logs is called again for its own line,
  // so it must stop that recursion itself.
  for (auto& [id, sink] : r.sinks) sink(level, text);
}

}  // namespace

void info(std::string_view text) {
  write(Level::Info, text);
}
void error(std::string_view text) {
  write(Level::Error, text);
}

bool errorOnce(std::string_view key, std::string_view text) {
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Testing and recording the key is one step under the lock, so of two threads with the same
    // key only one writes.
    if (!r.onceKeys.emplace(key).second) return false;
  }
  error(text);
  return true;
}

void resetOnce() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.onceKeys.clear();
}

int addSink(Sink sink) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.sinks.emplace(++r.lastId, std::move(sink));
  return r.lastId;
}

void removeSink(int id) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.sinks.erase(id);
}

void setEcho(bool on) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.echo = on;
}

struct Capture::State {
  mutable std::mutex mutex;
  std::vector<std::pair<Level, std::string>> lines;
};

Capture::Capture() : state_(new State) {
  State* s = state_;
  id_ = addSink([s](Level level, std::string_view text) {
    std::lock_guard lock(s->mutex);
    s->lines.emplace_back(level, std::string(text));
  });
}

Capture::~Capture() {
  // Must come before the delete: it waits for a write in progress on another thread, after which
  // no sink uses the State.
  removeSink(id_);
  delete state_;
}

std::vector<std::string> Capture::lines() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> out;
  for (auto& [level, text] : state_->lines) out.push_back((level == Level::Error ? "E " : "I ") + text);
  return out;
}

std::vector<std::string> Capture::errors() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> out;
  for (auto& [level, text] : state_->lines)
    if (level == Level::Error) out.push_back(text);
  return out;
}

// A line counts once however often the fragment occurs in it; an empty fragment matches every
// line.
int Capture::count(std::string_view fragment) const {
  std::lock_guard lock(state_->mutex);
  int n = 0;
  for (auto& [level, text] : state_->lines)
    if (text.find(fragment) != std::string::npos) ++n;
  return n;
}

void Capture::clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace platform::log
