#include "platform/scheduler.h"

#include <cassert>
#include <limits>
#include <stdexcept>

#include "platform/log.h"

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

void WaitAwaiter::await_suspend(Routine::Handle h) {
  Routine::promise_type& p = h.promise();
  assert(p.scheduler && "a routine waits only once it has been started");
  p.scheduler->suspendWait(p.rootId, h, seconds);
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
  while (!routines_.empty()) destroyRoutine(routines_.begin()->first);
  calls_.clear();
  queue_.clear();
  frameCallbacks_.clear();
}

bool Scheduler::enqueue(Kind kind, std::uint64_t id, double due, bool zeroDelay, Key& keyOut) {
  if (zeroDelay && inFrame_) {
    parked_.push_back({kind, id});
    return false;
  }
  keyOut = Key{due, ++lastSeq_};
  queue_.emplace(keyOut, Entry{kind, id});
  return true;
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

  // Zero-delay events of the last frame come first in this one. (The lists
  // of a frame are kept between frames so a frame allocates nothing.)
  std::vector<Entry>& parked = parkedNow_;
  parked.clear();
  parked.swap(parked_);
  for (const Entry& e : parked) {
    if (e.kind == Kind::Call) {
      auto it = calls_.find(e.id);
      if (it == calls_.end() || it->second.queued) continue;
      it->second.queued = enqueue(Kind::Call, e.id, start, false, it->second.key);
    } else {
      auto it = routines_.find(e.id);
      if (it == routines_.end() || it->second.waiting != Waiting::Parked) continue;
      enqueue(Kind::Wake, e.id, start, false, it->second.key);
      it->second.waiting = Waiting::Timed;
    }
  }
  parked.clear();
  // Routines that asked for the next frame before this one began.
  std::vector<std::uint64_t>& waiters = waitersNow_;
  waiters.clear();
  waiters.swap(frameWaiters_);

  while (!queue_.empty() && queue_.begin()->first.due <= target) {
    auto it = queue_.begin();
    const Key key = it->first;
    const Entry entry = it->second;
    queue_.erase(it);
    if (key.due > clock_.now_) clock_.now_ = key.due;
    if (entry.kind == Kind::Call)
      runCall(entry.id);
    else
      resumeRoutine(entry.id);
  }
  clock_.now_ = target;

  const double dt = target - start;
  std::vector<FrameCallbackId>& ids = callbackIdsNow_;
  ids.clear();
  for (auto& [id, cb] : frameCallbacks_) ids.push_back(id);
  for (FrameCallbackId id : ids) {
    auto it = frameCallbacks_.find(id);
    if (it == frameCallbacks_.end()) continue;
    std::shared_ptr<std::function<void(double)>> fn = it->second.fn;  // survives its removal
    try {
      (*fn)(dt);
    } catch (...) {
      log::error("per-frame callback '" + std::to_string(id) +
                 "' threw: " + describe(std::current_exception()));
    }
  }

  for (std::uint64_t id : waiters) {
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.waiting != Waiting::Frame) continue;
    resumeRoutine(id);
  }
  waiters.clear();
  inFrame_ = false;
}

bool Scheduler::parkedWork() const {
  for (const Entry& e : parked_) {
    if (e.kind == Kind::Wake) {
      if (routines_.count(e.id)) return true;
    } else {
      auto it = calls_.find(e.id);
      if (it != calls_.end() && !it->second.repeating) return true;
    }
  }
  return false;
}

double Scheduler::nextDue() const {
  if (parkedWork()) return now();
  if (queue_.empty()) return std::numeric_limits<double>::infinity();
  return queue_.begin()->first.due;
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
  while (!queue_.empty() && queue_.begin()->first.due <= t) advanceTo(queue_.begin()->first.due);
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
  const std::uint64_t id = ++lastId_;
  Call& c = calls_
                .emplace(id, Call{owner, std::move(name),
                                  std::make_shared<std::function<void()>>(std::move(fn)), 0, false})
                .first->second;
  c.queued = enqueue(Kind::Call, id, now() + (delay > 0 ? delay : 0), !(delay > 0), c.key);
}

void Scheduler::invokeRepeating(const void* owner, std::string name, double delay, double interval,
                                std::function<void()> fn) {
  if (!fn || destroying_) return;
  const std::uint64_t id = ++lastId_;
  Call& c = calls_
                .emplace(id, Call{owner, std::move(name),
                                  std::make_shared<std::function<void()>>(std::move(fn)), interval, true})
                .first->second;
  c.queued = enqueue(Kind::Call, id, now() + (delay > 0 ? delay : 0), !(delay > 0), c.key);
}

void Scheduler::runCall(std::uint64_t id) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  Call& c = it->second;
  c.queued = false;
  std::shared_ptr<std::function<void()>> fn = c.fn;  // survives a cancel from inside
  const std::string name = c.name;
  if (c.repeating) {
    // The next time is set before the call, so the call may cancel it.
    if (c.interval > 0)
      c.queued = enqueue(Kind::Call, id, c.key.due + c.interval, false, c.key);
    else
      c.queued = enqueue(Kind::Call, id, now(), true, c.key);
  } else {
    eraseCall(id);
  }
  guarded("call", name, [&] { (*fn)(); });
}

void Scheduler::eraseCall(std::uint64_t id) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  if (it->second.queued) queue_.erase(it->second.key);
  calls_.erase(it);
}

// A handful of calls are pending at a time, so an owner's are found by a look
// at all of them (cheaper than keeping an index per owner and name on every call).
void Scheduler::cancel(const void* owner, const std::string& name) {
  std::vector<std::uint64_t> ids;
  for (auto& [id, c] : calls_)
    if (c.owner == owner && c.name == name) ids.push_back(id);
  for (std::uint64_t id : ids) eraseCall(id);
}

void Scheduler::cancelAll(const void* owner) {
  std::vector<std::uint64_t> ids;
  for (auto& [id, c] : calls_)
    if (c.owner == owner) ids.push_back(id);
  for (std::uint64_t id : ids) eraseCall(id);
  for (auto it = frameCallbacks_.begin(); it != frameCallbacks_.end();) {
    if (it->second.owner == owner)
      it = frameCallbacks_.erase(it);
    else
      ++it;
  }
}

bool Scheduler::isInvoking(const void* owner, const std::string& name) const {
  for (auto& [id, c] : calls_)
    if (c.owner == owner && c.name == name) return true;
  return false;
}

bool Scheduler::isInvoking(const void* owner) const {
  for (auto& [id, c] : calls_)
    if (c.owner == owner) return true;
  return false;
}

FrameCallbackId Scheduler::onFrame(const void* owner, std::function<void(double dt)> fn) {
  if (!fn || destroying_) return 0;
  const FrameCallbackId id = ++lastId_;
  frameCallbacks_.emplace(id,
                          FrameCallback{owner, std::make_shared<std::function<void(double)>>(std::move(fn))});
  return id;
}

void Scheduler::removeFrameCallback(FrameCallbackId id) {
  frameCallbacks_.erase(id);
}

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::start(const void* owner, Routine r) {
  if (!r.valid() || destroying_) return {};
  Routine::Handle h = r.release();
  const std::uint64_t id = ++lastId_;
  h.promise().scheduler = this;
  h.promise().rootId = id;
  RoutineRecord& rec = routines_.emplace(id, RoutineRecord{owner, h, h}).first->second;
  rec.running = true;
  h.resume();
  finishIfDone(id);
  return RoutineHandle{id};
}

void Scheduler::suspendWait(std::uint64_t rootId, std::coroutine_handle<> leaf, double seconds) {
  auto it = routines_.find(rootId);
  assert(it != routines_.end());
  RoutineRecord& rec = it->second;
  rec.leaf = leaf;
  const bool zero = !(seconds > 0);  // NaN counts as zero
  if (enqueue(Kind::Wake, rootId, now() + (zero ? 0 : seconds), zero, rec.key))
    rec.waiting = Waiting::Timed;
  else
    rec.waiting = Waiting::Parked;
}

void Scheduler::suspendFrame(std::uint64_t rootId, std::coroutine_handle<> leaf) {
  auto it = routines_.find(rootId);
  assert(it != routines_.end());
  it->second.leaf = leaf;
  it->second.waiting = Waiting::Frame;
  frameWaiters_.push_back(rootId);
}

void Scheduler::resumeRoutine(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  RoutineRecord& rec = it->second;  // node-based map: stays valid while others come and go
  if (rec.stopped) return;
  rec.waiting = Waiting::None;
  rec.running = true;
  rec.leaf.resume();
  finishIfDone(id);
}

void Scheduler::finishIfDone(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  RoutineRecord& rec = it->second;
  rec.running = false;
  if (rec.root.done()) {
    if (rec.root.promise().exception)
      log::error("routine stopped by an exception: " + describe(rec.root.promise().exception));
    destroyRoutine(id);
  } else if (rec.stopped) {
    destroyRoutine(id);
  }
}

void Scheduler::destroyRoutine(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  const RoutineRecord rec = it->second;
  if (rec.waiting == Waiting::Timed) queue_.erase(rec.key);
  routines_.erase(it);
  // Last: the frame's destructors (locals, awaited children) may call back in.
  rec.root.destroy();
}

void Scheduler::stop(RoutineHandle h) {
  auto it = routines_.find(h.id);
  if (it == routines_.end()) return;
  if (it->second.running)
    it->second.stopped = true;  // destroyed when it reaches its next co_await
  else
    destroyRoutine(h.id);
}

// A handful of routines run at a time, so the owner's are found by a look at
// all of them (cheaper than keeping an index per owner on every start).
void Scheduler::stopAll(const void* owner) {
  std::vector<std::uint64_t> ids;
  for (auto& [id, rec] : routines_)
    if (rec.owner == owner) ids.push_back(id);
  for (std::uint64_t id : ids) stop(RoutineHandle{id});
}

bool Scheduler::isRunning(RoutineHandle h) const {
  auto it = routines_.find(h.id);
  return it != routines_.end() && !it->second.stopped;
}

std::size_t Scheduler::routineCount(const void* owner) const {
  std::size_t n = 0;
  for (auto& [id, rec] : routines_)
    if (rec.owner == owner && !rec.stopped) ++n;
  return n;
}

}  // namespace platform
