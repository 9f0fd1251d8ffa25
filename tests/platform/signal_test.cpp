// A routine that waits for a decision: it goes on at once when the value is
// sent, at the sender's virtual time; nobody waiting drops the value; a
// routine stopped while it waits (or its child) leaves the signal clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "platform/signal.h"

using platform::Routine;
using platform::Scheduler;
using platform::Signal;
using platform::wait;

namespace {

struct Probe {
  static inline int alive = 0;
  Probe() { ++alive; }
  ~Probe() { --alive; }
};

Routine hoi(Scheduler& s, Signal<int>& sig, std::vector<std::string>& log, int lan) {
  Probe p;
  for (int i = 0; i < lan; ++i) {
    co_await wait(0.5);
    log.push_back("ask@" + std::to_string(s.now()).substr(0, 3));
    const int v = co_await sig.wait();
    log.push_back("got " + std::to_string(v) + "@" + std::to_string(s.now()).substr(0, 3));
  }
  log.push_back("done");
}

Routine con(Signal<int>& sig, int& out) {
  Probe p;
  const int v = co_await sig.wait();
  out = v;
}

Routine cha(Signal<int>& sig, int& out) {
  co_await con(sig, out);
  co_await wait(1.0);
  out += 100;
}

TEST(Signal, RoutineGoesOnAtOnceWithTheSentValue) {
  Scheduler s;
  Signal<int> sig;
  std::vector<std::string> log;
  s.start(&s, hoi(s, sig, log, 2));
  EXPECT_FALSE(sig.send(1)) << "nobody waits yet: dropped";
  s.runUntil(0.5);
  ASSERT_TRUE(sig.waiting());
  s.runUntil(3.0);  // time passes; the routine still waits
  EXPECT_TRUE(sig.waiting());
  EXPECT_TRUE(sig.send(7));
  EXPECT_FALSE(sig.waiting()) << "it went on to its next timed wait";
  s.runUntil(3.5);
  EXPECT_TRUE(sig.send(8));
  EXPECT_EQ(log, (std::vector<std::string>{"ask@0.5", "got 7@3.0", "ask@3.5", "got 8@3.5", "done"}));
  EXPECT_EQ(s.runningRoutines(), 0u);
  EXPECT_EQ(Probe::alive, 0);
}

// Woken by a call in the middle of a long frame: the routine runs on to its
// next wait, which comes up after the call has ended, in its turn.
TEST(Signal, WokenByACallInALongFrameItsNextWaitWaitsItsTurn) {
  Scheduler s;
  Signal<int> sig;
  std::vector<std::string> log;
  s.start(&s, hoi(s, sig, log, 2));
  s.invoke(&s, "send", 1.0, [&] {
    EXPECT_TRUE(sig.send(7));
    log.push_back("sent@" + std::to_string(s.now()).substr(0, 3));
  });
  s.frame(5);
  EXPECT_EQ(log, (std::vector<std::string>{"ask@0.5", "got 7@1.0", "sent@1.0", "ask@1.5"}));
  s.removeOwner(&s);
  EXPECT_EQ(Probe::alive, 0);
}

TEST(Signal, StoppedWhileWaitingIsForgotten) {
  Scheduler s;
  Signal<int> sig;
  int out = 0;
  auto h = s.start(&s, cha(sig, out));
  ASSERT_TRUE(sig.waiting()) << "the child waits for the signal";
  s.stop(h);
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_FALSE(sig.waiting());
  EXPECT_FALSE(sig.send(3));
  EXPECT_EQ(out, 0);

  // A child's wait hands the value to the parent's chain, which goes on.
  s.start(&s, cha(sig, out));
  EXPECT_TRUE(sig.send(5));
  EXPECT_EQ(out, 5);
  s.runUntil(s.now() + 1.0);
  EXPECT_EQ(out, 105);
  EXPECT_EQ(s.runningRoutines(), 0u);
}

TEST(Signal, DestroyedSignalLeavesTheRoutineToItsOwner) {
  Scheduler s;
  int out = 0;
  {
    Signal<int> sig;
    s.start(&s, con(sig, out));
    EXPECT_EQ(Probe::alive, 1);
  }
  s.removeOwner(&s);  // its awaiter must not reach the gone signal
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_EQ(out, 0);
}

}  // namespace
