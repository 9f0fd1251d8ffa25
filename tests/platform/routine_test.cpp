#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/scheduler.h"

using platform::nextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::Scheduler;
using platform::wait;

namespace {

// Counts live instances, so a test sees that a destroyed frame ran its locals' destructors.
struct Probe {
  static inline int alive = 0;
  Probe() { ++alive; }
  ~Probe() { --alive; }
};

using Trace = std::vector<std::string>;

std::string at(const Scheduler& s, const char* what) {
  return std::string(what) + "@" + std::to_string(s.now()).substr(0, 4);
}

Routine chiaBai(Scheduler& s, Trace& t, int cards, double gap) {
  Probe p;
  for (int i = 0; i < cards; ++i) {
    t.push_back(at(s, "card"));
    co_await wait(gap);
  }
  t.push_back(at(s, "dealt"));
}

Routine child(Scheduler& s, Trace& t) {
  Probe p;
  t.push_back(at(s, "child"));
  co_await wait(1);
  t.push_back(at(s, "child-end"));
}

Routine parent(Scheduler& s, Trace& t) {
  Probe p;
  t.push_back(at(s, "parent"));
  co_await child(s, t);
  t.push_back(at(s, "parent-after"));
  co_await nextFrame();
  t.push_back(at(s, "parent-frame"));
}

Routine thrower(Scheduler& s) {
  co_await wait(1);
  (void)s;
  throw std::runtime_error("vo bai");
}

Routine catcher(Scheduler& s, Trace& t) {
  try {
    co_await thrower(s);
  } catch (const std::exception& e) {
    t.push_back(std::string("caught ") + e.what());
  }
}

}  // namespace

TEST(Routine, WaitsVirtualSecondsAndRunsToItsFirstWaitOnStart) {
  Scheduler s;
  Trace t;
  RoutineHandle h = s.start(&s, chiaBai(s, t, 3, 0.5));
  EXPECT_EQ(t, Trace{"card@0.00"});  // ran at once up to the first wait
  EXPECT_TRUE(s.isRunning(h));
  s.runUntil(10);
  EXPECT_EQ(t, (Trace{"card@0.00", "card@0.50", "card@1.00", "dealt@1.50"}));
  EXPECT_FALSE(s.isRunning(h));
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_EQ(s.runningRoutines(), 0u);
}

TEST(Routine, WaitsInterleaveWithCallsInTimeOrder) {
  Scheduler s;
  Trace t;
  s.start(nullptr, chiaBai(s, t, 2, 1.0));
  s.invoke(nullptr, "x", 0.5, [&] { t.push_back(at(s, "call")); });
  s.invoke(nullptr, "y", 1.0, [&] { t.push_back(at(s, "call")); });  // after the wake made earlier
  s.frame(3);
  EXPECT_EQ(t, (Trace{"card@0.00", "call@0.50", "card@1.00", "call@1.00", "dealt@2.00"}));
}

TEST(Routine, ChildRoutineRunsInPlaceAndNextFrameWaitsOneFrame) {
  Scheduler s;
  Trace t;
  s.start(nullptr, parent(s, t));
  EXPECT_EQ(t, (Trace{"parent@0.00", "child@0.00"}));
  s.frame(1.0);
  EXPECT_EQ(t.back(), "parent-after@1.00");
  s.frame(0.25);
  EXPECT_EQ(t.back(), "parent-frame@1.25");
  EXPECT_EQ(Probe::alive, 0);
}

TEST(Routine, AStoppedRoutineNeverResumesAndItsLocalsAreDestroyed) {
  Scheduler s;
  Trace t;
  RoutineHandle deal = s.start(nullptr, chiaBai(s, t, 5, 1));
  RoutineHandle fam = s.start(nullptr, parent(s, t));  // stopped while its child waits
  EXPECT_EQ(Probe::alive, 3);
  s.frame(0.5);
  s.stop(deal);
  s.stop(fam);
  EXPECT_EQ(Probe::alive, 0);  // parent, child and the dealer's locals
  EXPECT_FALSE(s.isRunning(deal));
  s.runUntil(20);
  EXPECT_EQ(t, (Trace{"card@0.00", "parent@0.00", "child@0.00"}));
  s.stop(deal);  // stopping again is harmless
  EXPECT_FALSE(s.fastForward());
}

namespace {
Routine selfStopper(Scheduler& s, Trace& t, RoutineHandle& me) {
  Probe p;
  co_await wait(1);
  s.stop(me);
  t.push_back("after stop, before the next wait");
  co_await wait(1);
  t.push_back("resumed after stop");
}
}  // namespace

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Scheduler s;
  Trace t;
  RoutineHandle me;
  me = s.start(nullptr, selfStopper(s, t, me));
  s.runUntil(5);
  EXPECT_EQ(t, Trace{"after stop, before the next wait"});
  EXPECT_FALSE(s.isRunning(me));
  EXPECT_EQ(Probe::alive, 0);
}

TEST(Routine, ExceptionsAreLoggedOrRethrownInTheAwaitingParent) {
  Scheduler s;
  Trace t;
  platform::log::Capture cap;
  s.start(nullptr, thrower(s));
  s.start(nullptr, catcher(s, t));
  s.runUntil(2);
  EXPECT_EQ(t, Trace{"caught vo bai"});
  EXPECT_EQ(cap.count("routine stopped by an exception: vo bai"), 1);
  EXPECT_EQ(s.runningRoutines(), 0u);
}

namespace {
struct Scene {
  Scheduler& s;
  Trace t;
  Routine loop() {
    Probe p;
    for (;;) {
      co_await wait(0.5);
      t.push_back("loop");
    }
  }
};
}  // namespace

TEST(Routine, RemovingAnOwnerStopsItsCallsAndRoutinesOnly) {
  Scheduler s;
  Scene a{s, {}}, b{s, {}};
  for (Scene* sc : {&a, &b}) {
    s.start(sc, sc->loop());
    s.invokeRepeating(sc, "poll", 0.25, 0.25, [sc] { sc->t.push_back("poll"); });
    s.onFrame(sc, [sc](double) { sc->t.push_back("frame"); });
  }
  s.frame(0.5);
  EXPECT_EQ(s.routineCount(&a), 1u);
  s.removeOwner(&a);  // the scene is unloaded
  EXPECT_EQ(s.routineCount(&a), 0u);
  EXPECT_FALSE(s.isInvoking(&a));
  EXPECT_EQ(Probe::alive, 1);
  const std::size_t before = a.t.size();
  s.runUntil(5);
  EXPECT_EQ(a.t.size(), before);
  EXPECT_GT(b.t.size(), before + 10);
  s.stopAll(&b);
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_TRUE(s.isInvoking(&b, "poll"));  // stopAll is for routines only
}

namespace {
Routine napper(Scheduler& s, Trace& t, std::vector<double> gaps) {
  Probe p;
  for (double g : gaps) {
    co_await wait(g);
    t.push_back(at(s, "nap"));
  }
}
Routine napperWithChild(Scheduler& s, Trace& t) {
  co_await wait(1);
  t.push_back(at(s, "parent"));
  std::vector<double> gaps{0.25, 0.25};  // (built first: see routine.h)
  co_await napper(s, t, std::move(gaps));
  t.push_back(at(s, "parent"));
  co_await wait(0.25);
  t.push_back(at(s, "parent-end"));
}
Routine startsAnother(Scheduler& s, Trace& t) {
  co_await wait(2);
  s.start(nullptr, napper(s, t, {0.5}));  // due after this one's next wait, before the one after
  t.push_back(at(s, "starter"));
  co_await wait(0.25);
  t.push_back(at(s, "starter"));
  co_await wait(0.5);
  t.push_back(at(s, "starter"));
}
Routine stopsItselfSoon(Scheduler& s, Trace& t, RoutineHandle& me) {
  Probe p;
  co_await wait(1);
  t.push_back(at(s, "stopping"));
  s.stop(me);
  co_await wait(0.5);  // would be the next event of the frame
  t.push_back("resumed after stop");
}
}  // namespace

// A frame long enough for many waits: each wake-up still comes up in time
// order with everything else queued, after the events queued before it for
// the same time, and a wait past the frame's end waits for a later frame.
TEST(Routine, ManyWaitsInOneLongFrameKeepTheirPlaceInTimeOrder) {
  Scheduler s;
  Trace t;
  s.invoke(nullptr, "same time, queued first", 1.5, [&] { t.push_back(at(s, "call")); });
  s.invoke(nullptr, "later", 2.25, [&] { t.push_back(at(s, "call")); });
  s.onFrame(nullptr, [&](double dt) { t.push_back(at(s, "frame") + "+" + std::to_string(dt).substr(0, 4)); });
  s.start(nullptr, napper(s, t, {1, 0.5, 0.25, 0.25, 0.5, 0.5, 2}));
  s.frame(3);
  EXPECT_EQ(t, (Trace{"nap@1.00", "call@1.50", "nap@1.50", "nap@1.75", "nap@2.00", "call@2.25", "nap@2.50",
                      "nap@3.00", "frame@3.00+3.00"}));
  EXPECT_EQ(s.nextDue(), 5);
  s.frame(1.5);
  EXPECT_EQ(t.back(), "frame@4.50+1.50");
  s.frame(1);
  EXPECT_EQ(t[t.size() - 2], "nap@5.00");
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_EQ(s.runningRoutines(), 0u);

  // a child's waits, and a routine started from one that runs in the frame
  Trace u;
  s.start(nullptr, napperWithChild(s, u));
  s.start(nullptr, startsAnother(s, u));
  s.frame(5);
  EXPECT_EQ(u, (Trace{"parent@6.50", "nap@6.75", "nap@7.00", "parent@7.00", "parent-end@7.25", "starter@7.50",
                      "starter@7.75", "nap@8.00", "starter@8.25"}));
  EXPECT_EQ(s.runningRoutines(), 0u);
}

TEST(Routine, ARoutineThatStopsItselfInALongFrameEndsAtItsNextWait) {
  Scheduler s;
  Trace t;
  RoutineHandle me;
  me = s.start(nullptr, stopsItselfSoon(s, t, me));
  s.invoke(nullptr, "after", 2, [&] { t.push_back(at(s, "call")); });
  s.frame(5);
  EXPECT_EQ(t, (Trace{"stopping@1.00", "call@2.00"}));
  EXPECT_FALSE(s.isRunning(me));
  EXPECT_EQ(Probe::alive, 0);
  EXPECT_EQ(s.runningRoutines(), 0u);
}

namespace {
Routine looksAtTheQueue(Scheduler& s, Trace& t, RoutineHandle& victim) {
  co_await wait(1);
  t.push_back(at(s, "looks") + " next " + std::to_string(s.nextDue()).substr(0, 4));
  s.cancel(nullptr, "x");  // a queued call and a waiting routine go stale
  s.stop(victim);
  t.push_back(at(s, "after cancel") + " next " + std::to_string(s.nextDue()).substr(0, 4));
  co_await wait(5);
  t.push_back(at(s, "looks again"));
}
}  // namespace

// What runs in a frame sees the queue without its own entry: the next due
// time is that of the next event, and the events that go stale meanwhile
// leave the others in their order.
TEST(Routine, WhatRunsInAFrameSeesTheQueueWithoutItsOwnEntry) {
  Scheduler s;
  Trace t;
  auto next = [&](const char* what) {
    t.push_back(at(s, what) + " next " + std::to_string(s.nextDue()).substr(0, 4));
  };
  RoutineHandle victim;
  s.invoke(nullptr, "once", 0.25, [&] { next("once"); });
  s.invokeRepeating(nullptr, "poll", 0.5, 10, [&] { next("poll"); });
  s.start(nullptr, looksAtTheQueue(s, t, victim));
  s.start(nullptr, napper(s, t, {2}));
  victim = s.start(nullptr, napper(s, t, {4}));
  s.invoke(nullptr, "x", 3, [&] { t.push_back("x ran"); });
  s.frame(10);
  EXPECT_EQ(t, (Trace{"once@0.25 next 0.50", "poll@0.50 next 1.00", "looks@1.00 next 2.00",
                      "after cancel@1.00 next 2.00", "nap@2.00", "looks again@6.00"}));
  EXPECT_EQ(s.nextDue(), 10.5);

  // a call cancelled before the frame, due after the first event of the
  // frame and before its end: it neither runs nor holds up the next due time
  Scheduler s2;
  Trace u;
  s2.start(nullptr, napper(s2, u, {1, 5}));
  s2.start(nullptr, napper(s2, u, {2}));
  s2.invoke(nullptr, "y", 1.5, [&] { u.push_back("y ran"); });
  s2.cancel(nullptr, "y");
  s2.frame(1.25);
  EXPECT_EQ(s2.nextDue(), 2);
  s2.frame(10);
  EXPECT_EQ(u, (Trace{"nap@1.00", "nap@2.00", "nap@6.00"}));
}

namespace {
Routine stopsOthers(Scheduler& s, Trace& t, const void* victims) {
  co_await wait(1);
  s.stopAll(victims);  // one of them is due at this very time, after this one
  s.invoke(victims, "late", 0, [&t] { t.push_back("late call"); });
  t.push_back("stopper done");
}
Routine victim(Trace& t) {
  co_await wait(1);
  t.push_back("victim resumed");
}
Routine starter(Scheduler& s, Trace& t) {
  co_await wait(1);
  s.start(&t, victim(t));  // started from inside a routine
  t.push_back("started");
}
}  // namespace

TEST(Routine, RoutinesMayStopAndStartOthersWhileRunning) {
  Scheduler s;
  Trace t;
  int victims = 0;
  s.start(nullptr, stopsOthers(s, t, &victims));
  s.start(&victims, victim(t));
  s.start(nullptr, starter(s, t));
  s.runUntil(1);
  EXPECT_EQ(t, (Trace{"stopper done", "started"}));
  s.runUntil(3);
  EXPECT_EQ(t, (Trace{"stopper done", "started", "late call", "victim resumed"}));
}

namespace {
Routine ticker(int& count, double gap) {
  for (;;) {
    co_await wait(gap);
    ++count;
  }
}
}  // namespace

// A busy scene: hundreds of timers and routines; a minute of virtual time by
// fast-forward. Intervals are multiples of 1/8 s so every due time is exact.
TEST(Routine, FastForwardRunsAMinuteOfABusySceneAndCountsEveryEvent) {
  Scheduler s;
  int scene = 0;
  long calls = 0;
  int routineTicks = 0;
  long expectedCalls = 0;
  long expectedTicks = 0;
  for (int i = 0; i < 400; ++i) {
    const double interval = 0.125 * (1 + i % 16);
    const double delay = 0.125 * (i % 5);
    s.invokeRepeating(&scene, "t" + std::to_string(i), delay, interval, [&calls] { ++calls; });
    expectedCalls += static_cast<long>((60 - delay) / interval) + 1;
  }
  for (int i = 0; i < 200; ++i) {
    const double gap = 0.25 * (1 + i % 8);
    s.start(&scene, ticker(routineTicks, gap));
    expectedTicks += static_cast<long>(60 / gap);
  }
  int frames = 0;
  while (s.nextDue() <= 60 && s.fastForward()) ++frames;
  EXPECT_DOUBLE_EQ(s.now(), 60);
  EXPECT_EQ(calls, expectedCalls);
  EXPECT_EQ(routineTicks, expectedTicks);
  EXPECT_EQ(frames, 60 * 8 + 1);  // one frame for each 1/8 s, and one at 0

  s.removeOwner(&scene);
  EXPECT_EQ(s.pendingCalls(), 0u);
  EXPECT_EQ(s.runningRoutines(), 0u);
  EXPECT_FALSE(s.fastForward());
}

TEST(Routine, DestroyingTheSchedulerDestroysSuspendedFrames) {
  Trace t;
  {
    Scheduler s;
    s.start(nullptr, chiaBai(s, t, 10, 1));
    s.start(nullptr, parent(s, t));
    EXPECT_EQ(Probe::alive, 3);
  }
  EXPECT_EQ(Probe::alive, 0);
}

namespace {
Routine immediate(int& n) {
  ++n;
  co_return;
}
Routine manyChildren(int& n, int count) {
  for (int i = 0; i < count; ++i) co_await immediate(n);
  co_await wait(1);
  ++n;
}
Routine frameWaiter(Trace& t, const char* name) {
  co_await nextFrame();
  t.push_back(name);
}
}  // namespace

TEST(Routine, ChildrenThatEndAtOnceRunInPlace) {
  Scheduler s;
  int n = 0;
  s.start(nullptr, manyChildren(n, 1000000));
  EXPECT_EQ(n, 1000000);
  s.runUntil(1);
  EXPECT_EQ(n, 1000001);
}

TEST(Routine, NextFrameWaitersStoppedOrStartedDuringAFrame) {
  Scheduler s;
  Trace t;
  RoutineHandle doomed = s.start(nullptr, frameWaiter(t, "doomed"));
  s.start(nullptr, frameWaiter(t, "kept"));
  s.onFrame(nullptr, [&](double) {
    s.stop(doomed);  // before the next-frame waiters of this frame run
    if (s.frameCount() == 1) s.start(nullptr, frameWaiter(t, "late"));  // waits for frame 2
  });
  s.frame(0.1);
  EXPECT_EQ(t, Trace{"kept"});
  s.frame(0.1);
  EXPECT_EQ(t, (Trace{"kept", "late"}));
}

TEST(Routine, AnEndedRoutinesHandleNeverReachesALaterOne) {
  Scheduler s;
  Trace t;
  const RoutineHandle first = s.start(&s, chiaBai(s, t, 1, 0.5));
  s.runUntil(1);
  ASSERT_FALSE(s.isRunning(first));
  // later routines may take the ended one's record; its handle stays dead
  std::vector<RoutineHandle> later;
  for (int i = 0; i < 3; ++i) later.push_back(s.start(&s, chiaBai(s, t, 2, 1)));
  for (const RoutineHandle& h : later) EXPECT_NE(h, first);
  s.stop(first);
  for (const RoutineHandle& h : later) EXPECT_TRUE(s.isRunning(h));
  EXPECT_EQ(s.routineCount(&s), 3u);
  s.stop(later[1]);
  EXPECT_EQ(s.nextDue(), 2);  // the stopped one's wake-up is gone with it
  s.runUntil(10);
  EXPECT_EQ(std::count(t.begin(), t.end(), "dealt@3.00"), 2);
  EXPECT_EQ(s.runningRoutines(), 0u);
}

namespace {
// Frames of several sizes, one of them beyond what the frame lists keep.
template <std::size_t Bytes>
Routine holder(Scheduler& s, int& sum) {
  std::array<unsigned char, Bytes> local{};
  local[Bytes - 1] = 1;
  co_await wait(0.5);
  (void)s;
  sum += local[Bytes - 1];
}
}  // namespace

TEST(Routine, FramesOfEverySizeAreReusedAndGivenBackWhenTheirThreadEnds) {
  int sum = 0;
  // On a thread of its own: the leak check at exit finds any frame its lists
  // kept after the thread ended.
  std::thread t([&sum] {
    Scheduler s;
    for (int round = 0; round < 3; ++round) {
      s.start(&s, holder<8>(s, sum));
      s.start(&s, holder<500>(s, sum));
      s.start(&s, holder<5000>(s, sum));
      s.runUntil(s.now() + 1);
    }
  });
  t.join();
  EXPECT_EQ(sum, 9);
}
