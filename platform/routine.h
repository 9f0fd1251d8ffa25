#pragma once
// Routines: C++20 coroutines that run on the Scheduler's virtual clock.
//
//   platform::Routine chiaBai(Table& t, int n) {       // parameters by value or
//     for (int i = 0; i < n; ++i) {                     // reference, not captures
//       t.dealOne();
//       co_await platform::wait(0.1);                   // 0.1 virtual seconds
//     }
//     co_await platform::nextFrame();
//     co_await otherRoutine(t);                         // a child routine
//   }
//   RoutineHandle h = scheduler.start(&owner, chiaBai(table, 13));
//
// A routine does nothing until it is started; start() runs it at once up to its
// first wait. Stopping a routine destroys its frame (its locals and any child it
// is awaiting), so it never resumes. An exception escaping a routine is logged
// and ends that routine only; an exception escaping a child is rethrown in the
// parent at its co_await.
//
// g++ 12: write co_await only as a whole statement or as `auto v = co_await ...;`,
// never inside ?:, &&, || or a braced initializer list. A lambda coroutine must
// take what it needs as parameters (captures are not kept in the frame).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace platform {

class Scheduler;

namespace detail {
// Routine frames come from free lists by size (one set per thread, given back
// to the heap when the thread ends): a game starts and ends a routine every
// turn, and the frame sizes repeat.
void* takeFrame(std::size_t bytes);
void giveFrame(void* p, std::size_t bytes) noexcept;
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    std::uint64_t rootId = 0;              // the started routine this frame belongs to
    std::coroutine_handle<> continuation;  // the parent awaiting this child, if any
    bool inlineStart = false;              // running inside the parent's co_await
    std::exception_ptr exception;

    static void* operator new(std::size_t bytes) { return detail::takeFrame(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { detail::giveFrame(p, bytes); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        // A child that ends before its first wait returns into its parent's
        // co_await; one that waited hands control back to the parent here.
        promise_type& p = h.promise();
        if (p.continuation && !p.inlineStart) return p.continuation;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  // Gives up ownership of the frame (the scheduler takes it in start()).
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // `co_await child(...)` inside a routine: the child runs in the parent's
  // place; the parent goes on when the child ends. The child is owned by the
  // parent's frame, so stopping the parent destroys the child too.
  struct ChildAwaiter {
    Handle child;
    ~ChildAwaiter();
    ChildAwaiter(Handle h) : child(h) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : child(o.child) { o.child = {}; }
    ChildAwaiter(const ChildAwaiter&) = delete;
    bool await_ready() const noexcept { return !child || child.done(); }
    // Runs the child at once; the parent stays suspended only if the child
    // waits. (Running it inline rather than by symmetric transfer keeps the
    // stack flat for loops of children that end at once, even at -O0.)
    bool await_suspend(Handle parent);
    void await_resume();
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter(release()); }

 private:
  Handle h_;
};

// `co_await wait(seconds)`: resumes after that many virtual seconds (in time
// order with the delayed calls). A wait of 0 or less resumes in the next frame.
struct WaitAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  // (Defined in scheduler.h: false when the routine goes on at once, its
  // wake-up being the very next event of the frame.)
  inline bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline WaitAwaiter wait(double seconds) {
  return WaitAwaiter{seconds};
}

// `co_await nextFrame()`: resumes in the next frame, after its per-frame callbacks.
struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline NextFrameAwaiter nextFrame() {
  return {};
}

// Identifies a started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform

// The awaiters' inline parts need the whole scheduler.
#include "platform/scheduler.h"
