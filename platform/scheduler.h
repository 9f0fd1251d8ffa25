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
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
// Records kept in one vector and found by id without a search: an id names a
// place in the vector and the generation of that place, which grows each time
// the place is freed, so an old id never finds the record that took its place.
// Pointers into it stay valid only until the next add().
template <class T>
class Slots {
 public:
  using Id = std::uint64_t;

  Id add(T value) {
    std::uint32_t i;
    if (freeHead_ != kNone) {
      i = freeHead_;
      freeHead_ = slots_[i].nextFree;
    } else {
      i = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& s = slots_[i];
    s.value = std::move(value);
    s.live = true;
    ++count_;
    return idOf(i, s.gen);
  }
  T* find(Id id) {
    const std::uint64_t i = id & 0xffffffffu;
    if (i >= slots_.size()) return nullptr;
    Slot& s = slots_[i];
    return s.live && s.gen == (id >> 32) ? &s.value : nullptr;
  }
  const T* find(Id id) const { return const_cast<Slots*>(this)->find(id); }
  void erase(Id id) {
    const std::uint32_t i = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (!find(id)) return;
    Slot& s = slots_[i];
    // What the record held goes with it, last: its destructors may call back in.
    [[maybe_unused]] T gone = std::move(s.value);
    s.live = false;
    if (++s.gen == 0) s.gen = 1;
    s.nextFree = freeHead_;
    freeHead_ = i;
    --count_;
  }
  // Visits the live records in the order of their places.
  template <class F>
  void forEach(F&& f) const {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].live) f(idOf(i, slots_[i].gen), slots_[i].value);
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() {
    slots_.clear();
    freeHead_ = kNone;
    count_ = 0;
  }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  static Id idOf(std::uint32_t i, std::uint32_t gen) { return (static_cast<Id>(gen) << 32) | i; }
  struct Slot {
    T value{};
    std::uint32_t gen = 1;  // never 0, so no id is 0
    std::uint32_t nextFree = kNone;
    bool live = false;
  };
  std::vector<Slot> slots_;
  std::uint32_t freeHead_ = kNone;
  std::size_t count_ = 0;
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

  // --- signals (see signal.h)
  // True when the routine waits for a signal and was woken: it has run on
  // up to its next wait, or to its end.
  bool wakeSignalled(std::uint64_t rootId);

  // Counts, for tests and benchmarks.
  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  friend struct WaitAwaiter;
  friend struct NextFrameAwaiter;
  friend struct SignalWait;

  struct Key {
    double due;
    std::uint64_t seq;  // order of queueing: first come, first run at equal times
    bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
  };
  enum class Kind : std::uint8_t { Call, Wake };
  struct Entry {
    Kind kind;
    std::uint64_t id;
  };
  // One timed event in the queue. A call cancelled or a routine stopped leaves
  // its entry behind; the entry is known to be stale because its record is
  // gone or no longer waits under its seq, and is dropped when it comes up.
  struct Timed {
    Key key;
    Entry entry;
  };
  struct Call {
    const void* owner = nullptr;
    std::string name;
    std::function<void()> fn;  // moved out while it runs (see runCall)
    double interval = 0;
    bool repeating = false;
    bool queued = false;  // in queue_ under key (else parked for the next frame)
    Key key{};
  };
  struct FrameCallback {
    FrameCallbackId id;
    const void* owner;
    // on the heap so it stays put while it runs, even if the list grows
    std::unique_ptr<std::function<void(double)>> fn;
    bool removed = false;  // removed while the callbacks were being walked
  };
  enum class Waiting : std::uint8_t { None, Timed, Parked, Frame, Signal };
  struct RoutineRecord {
    const void* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the frame suspended at a wait (root or a child)
    Waiting waiting = Waiting::None;
    bool running = false;  // on the call stack now: stop() only marks it
    bool stopped = false;
    Key key{};
  };

  // A wait of the routine the timed loop is resuming (loopRoutine_) whose
  // wake-up would be the next event to come up in this frame: it falls due
  // before every queued event (an equal time goes after them) and by the
  // frame's end. The routine goes on at once at that time, just as if the
  // loop had taken its entry off the queue and resumed it. Returns false then
  // (the coroutine does not suspend), else queues the wait and returns true.
  bool suspendWait(std::uint64_t rootId, std::coroutine_handle<> leaf, double seconds) {
    if (rootId == loopRoutine_ && seconds > 0) {
      const double due = clock_.now_ + seconds;
      if (due <= loopTarget_ && comesFirst(due)) {
        clock_.now_ = due;
        return false;
      }
    }
    queueWait(rootId, leaf, seconds);
    return true;
  }
  void queueWait(std::uint64_t rootId, std::coroutine_handle<> leaf, double seconds);
  // True when an event due then comes before every queued one (the held
  // entry aside: every other entry of a heap is at or under its top's two children).
  bool comesFirst(double due) const {
    const std::size_t n = queue_.size();
    if (!held_) return n == 0 || due < queue_[0].key.due;
    return (n < 2 || due < queue_[1].key.due) && (n < 3 || due < queue_[2].key.due);
  }
  void suspendFrame(std::uint64_t rootId, std::coroutine_handle<> leaf);
  void suspendSignal(std::uint64_t rootId, std::coroutine_handle<> leaf);
  void advanceTo(double target);
  // Puts an event delay seconds from now into the queue, or parks it for the
  // next frame when the delay is 0 or less and a frame is running.
  bool enqueue(Kind kind, std::uint64_t id, double due, bool zeroDelay, Key& keyOut);
  // The queue is a binary heap on (due, seq), earliest on top; its top is
  // always a live entry (stale ones are dropped as they come up).
  bool isLive(const Timed& t) const;
  void popTimed();
  void forgetTimed();  // a queued entry has just gone stale
  // The entry the timed loop is acting on stays at the top of the queue while
  // its call or routine runs (held_), as if it were gone: it is never live,
  // and no entry goes above it. The first entry queued meanwhile (most often
  // the same call or routine's next time) takes that place, sifted down once
  // rather than popped and pushed; else the loop pops it after the run. Held
  // only while no entry is stale (one going stale pops it first), so the
  // entries under it are live.
  void releaseHeld();  // pops the held entry now
  void dropStaleTop();
  void runCall(std::uint64_t id);
  void resumeRoutine(std::uint64_t id);
  // After a routine ran: ends it when it is done or was stopped meanwhile.
  void finishIfDone(std::uint64_t id);
  void endRoutine(std::uint64_t id, const RoutineRecord& rec);
  void destroyRoutine(std::uint64_t id);
  void eraseCall(std::uint64_t id);
  bool parkedWork() const;
  void queueParked(double start);
  void runFrameCallbacks(double dt);

  Clock clock_;
  std::uint64_t frames_ = 0;
  FrameCallbackId lastCallbackId_ = 0;
  std::uint64_t lastSeq_ = 0;
  bool inFrame_ = false;
  bool walkingCallbacks_ = false;
  bool removedWhileWalking_ = false;  // some frameCallbacks_ are marked removed
  bool destroying_ = false;
  // The routine the timed loop is resuming now (0: none, or it was stopped)
  // and the time the frame ends at: see suspendWait.
  std::uint64_t loopRoutine_ = 0;
  double loopTarget_ = 0;
  bool held_ = false;  // queue_[0] is the held entry

  std::vector<Timed> queue_;
  std::size_t staleTimed_ = 0;  // stale entries still in queue_
  std::vector<Entry> parked_;   // zero-delay events made during a frame
  std::vector<std::uint64_t> frameWaiters_;
  // the lists a frame works through, kept for the next frame
  std::vector<Entry> parkedNow_;
  std::vector<std::uint64_t> waitersNow_;
  std::vector<std::uint64_t> stopIds_;  // stopAll's list (calls may nest)
  detail::Slots<Call> calls_;
  detail::Slots<RoutineRecord> routines_;
  std::vector<FrameCallback> frameCallbacks_;  // in the order they were added
};

inline bool WaitAwaiter::await_suspend(Routine::Handle h) {
  Routine::promise_type& p = h.promise();
  assert(p.scheduler && "a routine waits only once it has been started");
  return p.scheduler->suspendWait(p.rootId, h, seconds);
}

}  // namespace platform
