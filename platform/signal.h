#pragma once
// An awaitable signal: a routine waits for a value that some other code (a
// button, an automatic player, a test) sends later.
//
//   platform::Signal<NuocDi> quyetDinh;
//   // in a routine:
//   NuocDi n = co_await quyetDinh.wait();   // suspends until send()
//   // from a button handler:
//   quyetDinh.send(NuocDi{...});            // the routine runs on at once
//
// At most one routine waits at a time. send() resumes it at once, on the
// caller's stack, up to its next wait; a value sent while nobody waits is
// dropped (send() says so). A routine stopped while it waits just goes: the
// signal forgets it. A signal destroyed while a routine waits leaves that
// routine waiting for good (stop it with its owner).
//
// g++ 12: `auto v = co_await s.wait();` as a whole statement, as for every await.
#include <cassert>
#include <optional>
#include <utility>

#include "platform/routine.h"
#include "platform/scheduler.h"

namespace platform {

// The scheduler's side of a wait on a signal.
struct SignalWait {
  Scheduler* scheduler = nullptr;
  std::uint64_t rootId = 0;
  void suspend(Routine::Handle h) {
    Routine::promise_type& p = h.promise();
    assert(p.scheduler && "a routine waits only once it has been started");
    scheduler = p.scheduler;
    rootId = p.rootId;
    scheduler->suspendSignal(rootId, h);
  }
  bool wake() const { return scheduler && scheduler->wakeSignalled(rootId); }
};

template <class T>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    if (waiter_) waiter_->signal = nullptr;
  }

  class Awaiter {
   public:
    explicit Awaiter(Signal* s) : signal(s) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {
      if (signal && signal->waiter_ == this) signal->waiter_ = nullptr;
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
      assert(signal && !signal->waiter_ && "one routine waits for a signal at a time");
      signal->waiter_ = this;
      wait.suspend(h);
    }
    T await_resume() {
      assert(value.has_value());
      return std::move(*value);
    }

    Signal* signal;
    SignalWait wait;
    std::optional<T> value;
  };

  Awaiter wait() { return Awaiter(this); }
  bool waiting() const { return waiter_ != nullptr; }

  // Hands v to the waiting routine and runs it on; false, dropping v, when no
  // routine waits (or the one that waits is the one sending).
  bool send(T v) {
    Awaiter* a = waiter_;
    if (!a) return false;
    a->value = std::move(v);
    waiter_ = nullptr;
    if (a->wait.wake()) return true;
    // Not woken (it is running, or stopped): it still waits.
    waiter_ = a;
    a->value.reset();
    return false;
  }

 private:
  Awaiter* waiter_ = nullptr;
};

}  // namespace platform
