#include "platform/scheduler.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "platform/log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace platform {
namespace {

std::string describe(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown exception";
  }
}

template <typename Fn>
void guarded(const char* what, const std::string& name, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    log::error(std::string(what) + " '" + name + "' threw: " + describe(std::current_exception()));
  }
}

}  // namespace

// ---------------------------------------------------------------- frames

namespace detail {
namespace {

// Frames are kept in classes of kStep bytes up to kClasses * kStep; bigger
// ones go straight to the heap. A class keeps at most kKeep free frames.
constexpr std::size_t kStep = 64, kClasses = 32, kKeep = 64;

struct FreeFrame {
  FreeFrame* next;
};

// Plain data, so it is never destroyed and stays usable to the very end of
// the thread (a frame may be freed by a destructor that runs late).
struct FrameLists {
  FreeFrame* head[kClasses];
  std::uint16_t count[kClasses];
  bool armed;   // the releaser below is set up for this thread
  bool closed;  // the thread is ending: frames go back to the heap at once
};
thread_local FrameLists frameLists;

void releaseFrames() {
  for (std::size_t c = 0; c < kClasses; ++c) {
    while (FreeFrame* f = frameLists.head[c]) {
      ASAN_UNPOISON_MEMORY_REGION(f, (c + 1) * kStep);
      frameLists.head[c] = f->next;
      ::operator delete(f);
    }
    frameLists.count[c] = 0;
  }
}

struct FrameListsReleaser {
  ~FrameListsReleaser() {
    releaseFrames();
    frameLists.closed = true;
  }
};
thread_local FrameListsReleaser frameListsReleaser;

}  // namespace

void* takeFrame(std::size_t bytes) {
  const std::size_t c = bytes == 0 ? 0 : (bytes - 1) / kStep;
  if (c >= kClasses) return ::operator new(bytes);
  if (FreeFrame* f = frameLists.head[c]) {
    ASAN_UNPOISON_MEMORY_REGION(f, (c + 1) * kStep);
    frameLists.head[c] = f->next;
    --frameLists.count[c];
    return f;
  }
  if (!frameLists.armed) {
    frameLists.armed = true;
    (void)&frameListsReleaser;  // its destructor empties the lists when the thread ends
  }
  return ::operator new((c + 1) * kStep);
}

void giveFrame(void* p, std::size_t bytes) noexcept {
  const std::size_t c = bytes == 0 ? 0 : (bytes - 1) / kStep;
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  if (frameLists.closed || frameLists.count[c] >= kKeep) {
    ::operator delete(p);
    return;
  }
  FreeFrame* f = static_cast<FreeFrame*>(p);
  f->next = frameLists.head[c];
  frameLists.head[c] = f;
  ++frameLists.count[c];
  ASAN_POISON_MEMORY_REGION(f, (c + 1) * kStep);  // a freed frame is not to be touched
}

}  // namespace detail

// ---------------------------------------------------------------- Routine

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

Routine::ChildAwaiter::~ChildAwaiter() {
  if (child) child.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  promise_type& c = child.promise();
  c.scheduler = parent.promise().scheduler;
  c.rootId = parent.promise().rootId;
  c.continuation = parent;
  c.inlineStart = true;
  child.resume();  // up to its first wait, or to its end
  c.inlineStart = false;
  return !child.done();
}

void Routine::ChildAwaiter::await_resume() {
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

void NextFrameAwaiter::await_suspend(Routine::Handle h) {
  Routine::promise_type& p = h.promise();
  assert(p.scheduler && "a routine waits only once it has been started");
  p.scheduler->suspendFrame(p.rootId, h);
}

// ---------------------------------------------------------------- Scheduler

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  destroying_ = true;
  // (no routine can start from here on, so the list is complete)
  std::vector<std::uint64_t> ids;
  routines_.forEach([&](std::uint64_t id, const RoutineRecord&) { ids.push_back(id); });
  for (std::uint64_t id : ids) destroyRoutine(id);
  calls_.clear();
  queue_.clear();
  frameCallbacks_.clear();
}

namespace {
// The heap's order: the entry that runs later sinks.
struct RunsLater {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return b.key < a.key;
  }
};
}  // namespace

bool Scheduler::enqueue(Kind kind, std::uint64_t id, double due, bool zeroDelay, Key& keyOut) {
  if (zeroDelay && inFrame_) {
    parked_.push_back({kind, id});
    return false;
  }
  keyOut = Key{due, ++lastSeq_};
  queue_.push_back({keyOut, Entry{kind, id}});
  if (held_) {
    // In the held entry's place: popping that from the heap puts this one in.
    held_ = false;
    std::pop_heap(queue_.begin(), queue_.end(), RunsLater{});
    queue_.pop_back();
  } else if (queue_.size() > 1) {
    std::push_heap(queue_.begin(), queue_.end(), RunsLater{});  // one entry is a heap
  }
  return true;
}

bool Scheduler::isLive(const Timed& t) const {
  if (t.entry.kind == Kind::Call) {
    const Call* c = calls_.find(t.entry.id);
    return c && c->queued && c->key.seq == t.key.seq;
  }
  const RoutineRecord* r = routines_.find(t.entry.id);
  return r && r->waiting == Waiting::Timed && r->key.seq == t.key.seq;
}

inline void Scheduler::popTimed() {
  if (queue_.size() > 1) std::pop_heap(queue_.begin(), queue_.end(), RunsLater{});
  queue_.pop_back();
  if (staleTimed_ > 0) dropStaleTop();
}

void Scheduler::releaseHeld() {
  held_ = false;
  popTimed();
}

void Scheduler::forgetTimed() {
  if (held_) releaseHeld();
  ++staleTimed_;
  // Many stale entries and few live ones (calls cancelled again and again
  // while time stands still): sweep them out rather than let the queue grow.
  if (staleTimed_ > 64 && staleTimed_ > queue_.size() / 2) {
    std::erase_if(queue_, [this](const Timed& t) { return !isLive(t); });
    std::make_heap(queue_.begin(), queue_.end(), RunsLater{});
    staleTimed_ = 0;
    return;
  }
  dropStaleTop();
}

void Scheduler::dropStaleTop() {
  while (staleTimed_ > 0 && !queue_.empty() && !isLive(queue_.front())) {
    std::pop_heap(queue_.begin(), queue_.end(), RunsLater{});
    queue_.pop_back();
    --staleTimed_;
  }
}

void Scheduler::frame(double realDt) {
  advanceTo(now() + clock_.scaled(realDt));
}

void Scheduler::advanceTo(double target) {
  if (inFrame_) {
    log::error("Scheduler: a frame was started inside a frame; ignored");
    return;
  }
  if (destroying_) return;
  inFrame_ = true;
  ++frames_;
  const double start = clock_.now_;
  if (target < start) target = start;

  // Zero-delay events of the last frame come first in this one.
  if (!parked_.empty()) queueParked(start);
  // Routines that asked for the next frame before this one began. (The list
  // of a frame is kept between frames so a frame allocates nothing.)
  std::vector<std::uint64_t>& waiters = waitersNow_;
  if (!frameWaiters_.empty()) waiters.swap(frameWaiters_);

  while (!queue_.empty() && queue_.front().key.due <= target) {
    const Timed next = queue_.front();
    if (next.key.due > clock_.now_) clock_.now_ = next.key.due;
    if (staleTimed_ == 0) {
      held_ = true;
    } else {
      popTimed();
    }
    if (next.entry.kind == Kind::Call) {
      runCall(next.entry.id);
    } else {
      loopRoutine_ = next.entry.id;
      loopTarget_ = target;
      resumeRoutine(next.entry.id);
      loopRoutine_ = 0;
    }
    if (held_) releaseHeld();  // nothing was queued meanwhile
  }
  clock_.now_ = target;

  runFrameCallbacks(target - start);

  if (!waiters.empty()) {
    for (std::uint64_t id : waiters) {
      const RoutineRecord* r = routines_.find(id);
      if (!r || r->waiting != Waiting::Frame) continue;
      resumeRoutine(id);
    }
    waiters.clear();
  }
  inFrame_ = false;
}

void Scheduler::queueParked(double start) {
  std::vector<Entry>& parked = parkedNow_;  // kept between frames, as parked_
  parked.swap(parked_);
  for (const Entry& e : parked) {
    if (e.kind == Kind::Call) {
      Call* c = calls_.find(e.id);
      if (!c || c->queued) continue;
      c->queued = enqueue(Kind::Call, e.id, start, false, c->key);
    } else {
      RoutineRecord* r = routines_.find(e.id);
      if (!r || r->waiting != Waiting::Parked) continue;
      enqueue(Kind::Wake, e.id, start, false, r->key);
      r->waiting = Waiting::Timed;
    }
  }
  parked.clear();
}

// The callbacks there when the walk begins run once each, in the order they
// were added; one removed during the walk is only marked (it may be the one
// running) and taken out of the list when the walk ends.
void Scheduler::runFrameCallbacks(double dt) {
  walkingCallbacks_ = true;
  const std::size_t n = frameCallbacks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (frameCallbacks_[i].removed) continue;
    const FrameCallbackId id = frameCallbacks_[i].id;
    std::function<void(double)>& fn = *frameCallbacks_[i].fn;
    try {
      fn(dt);
    } catch (...) {
      log::error("per-frame callback '" + std::to_string(id) +
                 "' threw: " + describe(std::current_exception()));
    }
  }
  walkingCallbacks_ = false;
  if (removedWhileWalking_) {
    removedWhileWalking_ = false;
    std::erase_if(frameCallbacks_, [](const FrameCallback& cb) { return cb.removed; });
  }
}

bool Scheduler::parkedWork() const {
  for (const Entry& e : parked_) {
    if (e.kind == Kind::Wake) {
      if (routines_.find(e.id)) return true;
    } else {
      const Call* c = calls_.find(e.id);
      if (c && !c->repeating) return true;
    }
  }
  return false;
}

double Scheduler::nextDue() const {
  if (parkedWork()) return now();
  const std::size_t n = queue_.size();
  if (!held_) return n == 0 ? std::numeric_limits<double>::infinity() : queue_[0].key.due;
  double due = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < 3 && i < n; ++i)
    if (queue_[i].key.due < due) due = queue_[i].key.due;
  return due;
}

bool Scheduler::fastForward() {
  if (inFrame_ || destroying_) return false;
  const double due = nextDue();
  if (due == std::numeric_limits<double>::infinity()) return false;
  advanceTo(due);
  return true;
}

void Scheduler::advanceToNext(double maxDt) {
  const double limit = now() + (maxDt > 0 ? maxDt : 0);
  const double due = nextDue();
  advanceTo(due < limit ? due : limit);
}

void Scheduler::runUntil(double t) {
  if (inFrame_) {
    log::error("Scheduler: runUntil inside a frame; ignored");
    return;
  }
  // Only timed events count here: each jump either moves time on or empties
  // the queue at the current time, so the loop always ends.
  while (!queue_.empty() && queue_.front().key.due <= t) advanceTo(queue_.front().key.due);
  if (now() < t) advanceTo(t);
}

void Scheduler::runFrames(double t, double step) {
  if (step <= 0) {
    log::error("Scheduler: runFrames needs a positive step");
    return;
  }
  while (now() < t && !inFrame_) {
    const double next = now() + step;
    advanceTo(next < t ? next : t);
  }
}

// ---------------------------------------------------------------- calls

void Scheduler::invoke(const void* owner, std::string name, double delay, std::function<void()> fn) {
  if (!fn || destroying_) return;
  const std::uint64_t id = calls_.add(Call{owner, std::move(name), std::move(fn), 0, false});
  Call& c = *calls_.find(id);
  c.queued = enqueue(Kind::Call, id, now() + (delay > 0 ? delay : 0), !(delay > 0), c.key);
}

void Scheduler::invokeRepeating(const void* owner, std::string name, double delay, double interval,
                                std::function<void()> fn) {
  if (!fn || destroying_) return;
  const std::uint64_t id = calls_.add(Call{owner, std::move(name), std::move(fn), interval, true});
  Call& c = *calls_.find(id);
  c.queued = enqueue(Kind::Call, id, now() + (delay > 0 ? delay : 0), !(delay > 0), c.key);
}

void Scheduler::runCall(std::uint64_t id) {
  Call* c = calls_.find(id);
  if (!c) return;
  c->queued = false;
  // The function runs from here, out of the record, so a cancel from inside
  // cannot destroy it while it runs.
  std::function<void()> fn = std::move(c->fn);
  if (!c->repeating) {
    const std::string name = std::move(c->name);
    eraseCall(id);
    guarded("call", name, [&] { fn(); });
    return;
  }
  // The next time is set before the call, so the call may cancel it.
  if (c->interval > 0)
    c->queued = enqueue(Kind::Call, id, c->key.due + c->interval, false, c->key);
  else
    c->queued = enqueue(Kind::Call, id, now(), true, c->key);
  const std::string name = c->name;
  guarded("call", name, [&] { fn(); });
  if (Call* still = calls_.find(id)) still->fn = std::move(fn);  // back for its next time
}

void Scheduler::eraseCall(std::uint64_t id) {
  const Call* c = calls_.find(id);
  if (!c) return;
  const bool queued = c->queued;
  calls_.erase(id);
  if (queued) forgetTimed();
}

// A handful of calls are pending at a time, so an owner's are found by a look
// at all of them (cheaper than keeping an index per owner and name on every call).
void Scheduler::cancel(const void* owner, const std::string& name) {
  // erasing runs no code of the caller's, so the records go as they are found
  calls_.forEach([&](std::uint64_t id, const Call& c) {
    if (c.owner == owner && c.name == name) eraseCall(id);
  });
}

void Scheduler::cancelAll(const void* owner) {
  calls_.forEach([&](std::uint64_t id, const Call& c) {
    if (c.owner == owner) eraseCall(id);
  });
  if (walkingCallbacks_) {
    for (FrameCallback& cb : frameCallbacks_)
      if (cb.owner == owner && !cb.removed) cb.removed = removedWhileWalking_ = true;
  } else {
    std::erase_if(frameCallbacks_, [&](const FrameCallback& cb) { return cb.owner == owner; });
  }
}

bool Scheduler::isInvoking(const void* owner, const std::string& name) const {
  bool found = false;
  calls_.forEach([&](std::uint64_t, const Call& c) { found = found || (c.owner == owner && c.name == name); });
  return found;
}

bool Scheduler::isInvoking(const void* owner) const {
  bool found = false;
  calls_.forEach([&](std::uint64_t, const Call& c) { found = found || c.owner == owner; });
  return found;
}

FrameCallbackId Scheduler::onFrame(const void* owner, std::function<void(double dt)> fn) {
  if (!fn || destroying_) return 0;
  const FrameCallbackId id = ++lastCallbackId_;
  frameCallbacks_.push_back(
      FrameCallback{id, owner, std::make_unique<std::function<void(double)>>(std::move(fn))});
  return id;
}

void Scheduler::removeFrameCallback(FrameCallbackId id) {
  for (auto it = frameCallbacks_.begin(); it != frameCallbacks_.end(); ++it)
    if (it->id == id && !it->removed) {
      if (walkingCallbacks_)
        it->removed = removedWhileWalking_ = true;
      else
        frameCallbacks_.erase(it);
      return;
    }
}

// ---------------------------------------------------------------- routines

inline void Scheduler::finishIfDone(std::uint64_t id) {
  RoutineRecord* rec = routines_.find(id);
  if (!rec) return;
  rec->running = false;
  if (rec->root.done() || rec->stopped) endRoutine(id, *rec);
}

RoutineHandle Scheduler::start(const void* owner, Routine r) {
  if (!r.valid() || destroying_) return {};
  Routine::Handle h = r.release();
  RoutineRecord rec;
  rec.owner = owner;
  rec.root = h;
  rec.leaf = h;
  rec.running = true;
  const std::uint64_t id = routines_.add(rec);
  h.promise().scheduler = this;
  h.promise().rootId = id;
  h.resume();
  finishIfDone(id);
  return RoutineHandle{id};
}

void Scheduler::queueWait(std::uint64_t rootId, std::coroutine_handle<> leaf, double seconds) {
  RoutineRecord* rec = routines_.find(rootId);
  assert(rec);
  rec->leaf = leaf;
  const bool zero = !(seconds > 0);  // NaN counts as zero
  if (enqueue(Kind::Wake, rootId, now() + (zero ? 0 : seconds), zero, rec->key))
    rec->waiting = Waiting::Timed;
  else
    rec->waiting = Waiting::Parked;
}

void Scheduler::suspendFrame(std::uint64_t rootId, std::coroutine_handle<> leaf) {
  RoutineRecord* rec = routines_.find(rootId);
  assert(rec);
  rec->leaf = leaf;
  rec->waiting = Waiting::Frame;
  frameWaiters_.push_back(rootId);
}

void Scheduler::suspendSignal(std::uint64_t rootId, std::coroutine_handle<> leaf) {
  RoutineRecord* rec = routines_.find(rootId);
  assert(rec);
  rec->leaf = leaf;
  rec->waiting = Waiting::Signal;
}

bool Scheduler::wakeSignalled(std::uint64_t rootId) {
  RoutineRecord* rec = routines_.find(rootId);
  // Only a routine parked on a signal: one that is running (it sent the
  // signal itself) or waits for time is not woken from outside.
  if (!rec || rec->waiting != Waiting::Signal || rec->running || rec->stopped) return false;
  resumeRoutine(rootId);
  return true;
}

void Scheduler::resumeRoutine(std::uint64_t id) {
  RoutineRecord* rec = routines_.find(id);
  if (!rec) return;
  rec->waiting = Waiting::None;  // its wake-up is off the queue
  if (rec->stopped) return;
  rec->running = true;
  std::coroutine_handle<> leaf = rec->leaf;  // not const: the browser build's library wants it so
  leaf.resume();  // may start others: rec is not to be used past here
  finishIfDone(id);
}

void Scheduler::endRoutine(std::uint64_t id, const RoutineRecord& rec) {
  if (rec.root.done() && rec.root.promise().exception)
    log::error("routine stopped by an exception: " + describe(rec.root.promise().exception));
  destroyRoutine(id);
}

void Scheduler::destroyRoutine(std::uint64_t id) {
  const RoutineRecord* found = routines_.find(id);
  if (!found) return;
  RoutineRecord rec = *found;
  routines_.erase(id);
  if (rec.waiting == Waiting::Timed) forgetTimed();
  // Last: the frame's destructors (locals, awaited children) may call back in.
  rec.root.destroy();
}

void Scheduler::stop(RoutineHandle h) {
  RoutineRecord* rec = routines_.find(h.id);
  if (!rec) return;
  if (rec->running) {
    // Destroyed when it reaches its next co_await, which it must not go past.
    rec->stopped = true;
    if (loopRoutine_ == h.id) loopRoutine_ = 0;
  } else {
    destroyRoutine(h.id);
  }
}

// A handful of routines run at a time, so the owner's are found by a look at
// all of them (cheaper than keeping an index per owner on every start).
void Scheduler::stopAll(const void* owner) {
  // Stopping runs the frames' destructors, which may start or stop routines:
  // the ids are gathered first.
  std::vector<std::uint64_t>& ids = stopIds_;
  const std::size_t from = ids.size();
  routines_.forEach([&](std::uint64_t id, const RoutineRecord& rec) {
    if (rec.owner == owner) ids.push_back(id);
  });
  for (std::size_t i = from; i < ids.size(); ++i) stop(RoutineHandle{ids[i]});
  ids.resize(from);
}

bool Scheduler::isRunning(RoutineHandle h) const {
  const RoutineRecord* rec = routines_.find(h.id);
  return rec && !rec->stopped;
}

std::size_t Scheduler::routineCount(const void* owner) const {
  std::size_t n = 0;
  routines_.forEach([&](std::uint64_t, const RoutineRecord& rec) { n += rec.owner == owner && !rec.stopped; });
  return n;
}

}  // namespace platform
