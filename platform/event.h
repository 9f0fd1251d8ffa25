#pragma once
// A multicast event: listeners added with an id and removed by it. Safe when a
// listener adds or removes listeners (itself included) while the event fires:
// a listener removed during a firing is not called afterwards, one added during
// a firing is first called on the next firing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  std::uint64_t add(Listener fn) {
    const std::uint64_t id = ++last_;
    listeners_.emplace(id, std::make_shared<Listener>(std::move(fn)));
    return id;
  }
  void remove(std::uint64_t id) { listeners_.erase(id); }
  void clear() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }

  void fire(Args... args) {
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (auto& [id, fn] : listeners_) ids.push_back(id);
    for (std::uint64_t id : ids) {
      auto it = listeners_.find(id);
      if (it == listeners_.end()) continue;
      std::shared_ptr<Listener> keep = it->second;  // survives its own removal
      (*keep)(args...);
    }
  }

 private:
  std::map<std::uint64_t, std::shared_ptr<Listener>> listeners_;
  std::uint64_t last_ = 0;
};

}  // namespace platform
