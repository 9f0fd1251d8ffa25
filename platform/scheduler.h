#pragma once
// The virtual clock and the scheduler the games run on. Everything happens on
// the thread that calls frame(): delayed calls, repeated calls, routines and
// per-frame callbacks. Time is virtual seconds; the app advances it by the real
// frame time times the time scale, tests advance it directly or jump to the
// next due event, so a whole game runs in milliseconds without sleeping.
//
// Calls are keyed by (owner, name): the owner is any address that stands for
// the object the call belongs to (usually `this`), the name is the method's
// name. Several calls may share a key; cancel(owner, name) cancels them all.
//
// Every operation is safe from inside a callback or routine that the scheduler
// is running, including cancelling or stopping itself: a cancelled call never
// runs again, a stopped routine never resumes (one that stops itself goes on
// only to its next co_await, where it is destroyed).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/routine.h"

namespace platform {

// Virtual time with a time scale (0 = paused; negative is taken as 0).
class Clock {
 public:
  double now() const { return now_; }
  double timeScale() const { return scale_; }
  void setTimeScale(double s) { scale_ = s > 0 ? s : 0; }
  // Virtual seconds that pass in realDt real seconds.
  double scaled(double realDt) const { return realDt > 0 ? realDt * scale_ : 0; }

 private:
  friend class Scheduler;
  double now_ = 0;
  double scale_ = 1;
};

using FrameCallbackId = std::uint64_t;

namespace detail {
// Freed single nodes of the scheduler's tables, kept by size for the next
// insert (a wait or a start makes and frees one each). One per scheduler.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() {
    for (auto& l : lists_)
      for (void* p : l.free) ::operator delete(p);
  }
  void* take(std::size_t bytes) {
    for (auto& l : lists_)
      if (l.bytes == bytes && !l.free.empty()) {
        void* p = l.free.back();
        l.free.pop_back();
        return p;
      }
    return ::operator new(bytes);
  }
  void give(void* p, std::size_t bytes) noexcept {
    try {
      for (auto& l : lists_)
        if (l.bytes == bytes) {
          l.free.push_back(p);
          return;
        }
      lists_.push_back({bytes, {p}});
    } catch (...) {
      ::operator delete(p);  // no room to keep it: back to the heap
    }
  }

 private:
  struct List {
    std::size_t bytes;
    std::vector<void*> free;
  };
  std::vector<List> lists_;
};

template <class T>
struct NodeAlloc {
  using value_type = T;
  NodePool* pool;
  explicit NodeAlloc(NodePool* p) : pool(p) {}
  template <class U>
  NodeAlloc(const NodeAlloc<U>& o) : pool(o.pool) {}
  T* allocate(std::size_t n) {
    if (n == 1 && alignof(T) <= alignof(std::max_align_t)) return static_cast<T*>(pool->take(sizeof(T)));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
    if (n == 1 && alignof(T) <= alignof(std::max_align_t))
      pool->give(p, sizeof(T));
    else
      std::allocator<T>().deallocate(p, n);
  }
  template <class U>
  bool operator==(const NodeAlloc<U>& o) const {
    return pool == o.pool;
  }
};
}  // namespace detail

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();  // destroys every routine frame (their locals run their destructors)
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- clock
  double now() const { return clock_.now(); }
  void setTimeScale(double s) { clock_.setTimeScale(s); }
  double timeScale() const { return clock_.timeScale(); }
  const Clock& clock() const { return clock_; }
  std::uint64_t frameCount() const { return frames_; }

  // --- frames
  // Advances virtual time by realDt * timeScale: runs every delayed/repeated
  // call and routine wake-up that falls due, in time order (FIFO for equal
  // times; one that falls due during this frame runs in this frame), then the
  // per-frame callbacks once with the virtual dt, then the routines that
  // waited for the next frame. Calling frame() from inside a frame is refused
  // with a log line.
  void frame(double realDt);
  // Jumps virtual time straight to the next due delayed call or routine wait
  // and runs one frame there. Returns false, doing nothing, when no timed
  // event is pending (per-frame callbacks and next-frame waits are not timed).
  bool fastForward();
  // Virtual time of the next timed event; +infinity when there is none.
  double nextDue() const;
  // Runs one frame that ends at the next timed event or maxDt virtual seconds
  // from now, whichever is sooner: a fast headless loop that still gives
  // per-frame code (a turn driver) a frame at least every maxDt.
  void advanceToNext(double maxDt);
  // Fast-forwards from event to event up to virtual time t (never past it),
  // then runs a last frame that ends exactly at t. Handy for tests and for
  // simulated play; per-frame callbacks run once per event frame.
  void runUntil(double t);
  // Runs frames of virtual length step until virtual time t (for per-frame driven code).
  void runFrames(double t, double step);

  // --- delayed and repeated calls
  // Calls fn once after delay virtual seconds.
  void invoke(const void* owner, std::string name, double delay, std::function<void()> fn);
  // Calls fn after delay, then every interval (times are exact, no drift). An
  // interval of 0 or less repeats every frame.
  void invokeRepeating(const void* owner, std::string name, double delay, double interval,
                       std::function<void()> fn);
  void cancel(const void* owner, const std::string& name);
  // Cancels the owner's delayed and repeated calls and per-frame callbacks.
  void cancelAll(const void* owner);
  bool isInvoking(const void* owner, const std::string& name) const;
  bool isInvoking(const void* owner) const;  // any call of the owner

  // --- per-frame callbacks (dt = virtual seconds of the frame)
  FrameCallbackId onFrame(const void* owner, std::function<void(double dt)> fn);
  void removeFrameCallback(FrameCallbackId id);

  // --- routines
  // Takes the routine, runs it at once up to its first wait, returns its handle
  // (an empty handle when r is empty). A routine that ends is forgotten.
  RoutineHandle start(const void* owner, Routine r);
  void stop(RoutineHandle h);
  void stopAll(const void* owner);
  bool isRunning(RoutineHandle h) const;
  std::size_t routineCount(const void* owner) const;

  // Everything of an owner: calls, per-frame callbacks and routines (an object
  // that is destroyed, a scene that is unloaded).
  void removeOwner(const void* owner) {
    cancelAll(owner);
    stopAll(owner);
  }

  // Counts, for tests and benchmarks.
  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  friend struct WaitAwaiter;
  friend struct NextFrameAwaiter;

  struct Key {
    double due;
    std::uint64_t seq;
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
  };
  enum class Kind : std::uint8_t { Call, Wake };
  struct Entry {
    Kind kind;
    std::uint64_t id;
  };
  struct Call {
    const void* owner;
    std::string name;
    std::shared_ptr<std::function<void()>> fn;
    double interval;
    bool repeating;
    bool queued = false;  // in queue_ under key (else parked for the next frame)
    Key key{};
  };
  struct FrameCallback {
    const void* owner;
    std::shared_ptr<std::function<void(double)>> fn;
  };
  enum class Waiting : std::uint8_t { None, Timed, Parked, Frame };
  struct RoutineRecord {
    const void* owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the frame suspended at a wait (root or a child)
    Waiting waiting = Waiting::None;
    bool running = false;  // on the call stack now: stop() only marks it
    bool stopped = false;
    Key key{};
  };

  void suspendWait(std::uint64_t rootId, std::coroutine_handle<> leaf, double seconds);
  void suspendFrame(std::uint64_t rootId, std::coroutine_handle<> leaf);
  void advanceTo(double target);
  // Puts an event delay seconds from now into the queue, or parks it for the
  // next frame when the delay is 0 or less and a frame is running.
  bool enqueue(Kind kind, std::uint64_t id, double due, bool zeroDelay, Key& keyOut);
  void runCall(std::uint64_t id);
  void resumeRoutine(std::uint64_t id);
  void finishIfDone(std::uint64_t id);
  void destroyRoutine(std::uint64_t id);
  void eraseCall(std::uint64_t id);
  bool parkedWork() const;

  Clock clock_;
  std::uint64_t frames_ = 0;
  std::uint64_t lastId_ = 0;
  std::uint64_t lastSeq_ = 0;
  bool inFrame_ = false;
  bool destroying_ = false;

  detail::NodePool nodes_;  // declared first: freed after the tables
  std::map<Key, Entry, std::less<Key>, detail::NodeAlloc<std::pair<const Key, Entry>>> queue_{
      std::less<Key>(), detail::NodeAlloc<std::pair<const Key, Entry>>(&nodes_)};
  std::vector<Entry> parked_;  // zero-delay events made during a frame
  std::vector<std::uint64_t> frameWaiters_;
  // the lists a frame works through, kept for the next frame
  std::vector<Entry> parkedNow_;
  std::vector<std::uint64_t> waitersNow_;
  std::vector<FrameCallbackId> callbackIdsNow_;
  std::unordered_map<std::uint64_t, Call, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                     detail::NodeAlloc<std::pair<const std::uint64_t, Call>>>
      calls_{detail::NodeAlloc<std::pair<const std::uint64_t, Call>>(&nodes_)};
  std::unordered_map<std::uint64_t, RoutineRecord, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                     detail::NodeAlloc<std::pair<const std::uint64_t, RoutineRecord>>>
      routines_{detail::NodeAlloc<std::pair<const std::uint64_t, RoutineRecord>>(&nodes_)};
  std::map<FrameCallbackId, FrameCallback> frameCallbacks_;
};

}  // namespace platform
