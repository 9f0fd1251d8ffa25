#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scheduler.h"

using platform::Scheduler;

namespace {

struct Fired {
  std::string name;
  double at;
  bool operator==(const Fired&) const = default;
};
void PrintTo(const Fired& f, std::ostream* os) {
  *os << f.name << "@" << f.at;
}

struct Recorder {
  Scheduler& s;
  std::vector<Fired> fired;
  std::function<void()> note(std::string name) {
    return [this, name] { fired.push_back({name, s.now()}); };
  }
};

}  // namespace

TEST(Scheduler, DelayedAndRepeatedCallsFireAtTheirVirtualTimesInOrder) {
  Scheduler s;
  Recorder r{s, {}};
  int owner = 0;
  s.invoke(&owner, "A", 1.0, r.note("A"));
  s.invoke(&owner, "B", 0.5, r.note("B"));
  s.invoke(&owner, "C", 1.0, r.note("C"));  // same time as A: after A
  s.invokeRepeating(&owner, "R", 0.25, 0.5, r.note("R"));
  EXPECT_TRUE(s.isInvoking(&owner, "R"));
  EXPECT_DOUBLE_EQ(s.nextDue(), 0.25);

  s.frame(0.2);
  EXPECT_TRUE(r.fired.empty());
  s.frame(1.6);  // one long frame still runs each call at its own time
  const std::vector<Fired> want = {{"R", 0.25}, {"B", 0.5},  {"R", 0.75}, {"A", 1.0},
                                   {"C", 1.0},  {"R", 1.25}, {"R", 1.75}};
  EXPECT_EQ(r.fired, want);
  EXPECT_DOUBLE_EQ(s.now(), 1.8);
  EXPECT_FALSE(s.isInvoking(&owner, "A"));

  s.cancel(&owner, "R");
  EXPECT_FALSE(s.isInvoking(&owner, "R"));
  s.frame(10);
  EXPECT_EQ(r.fired.size(), want.size());
  EXPECT_FALSE(s.fastForward());
}

TEST(Scheduler, TimeScaleStretchesVirtualTime) {
  Scheduler s;
  Recorder r{s, {}};
  s.invoke(nullptr, "x", 1.0, r.note("x"));
  s.setTimeScale(2);
  s.frame(0.4);
  EXPECT_DOUBLE_EQ(s.now(), 0.8);
  s.frame(0.1);
  ASSERT_EQ(r.fired.size(), 1u);
  EXPECT_DOUBLE_EQ(r.fired[0].at, 1.0);
  s.setTimeScale(0);  // paused
  s.frame(5);
  EXPECT_DOUBLE_EQ(s.now(), 1.0);
  s.setTimeScale(-3);
  EXPECT_EQ(s.timeScale(), 0);
}

TEST(Scheduler, CancelByNameTouchesOnlyThatOwnersCallsOfThatName) {
  Scheduler s;
  Recorder r{s, {}};
  int a = 0, b = 0;
  s.invoke(&a, "batDau", 1, r.note("a.batDau1"));
  s.invoke(&a, "batDau", 2, r.note("a.batDau2"));
  s.invoke(&a, "chiaBai", 1, r.note("a.chiaBai"));
  s.invoke(&b, "batDau", 1, r.note("b.batDau"));
  s.onFrame(&a, [&](double) { r.fired.push_back({"a.frame", s.now()}); });
  s.cancel(&a, "batDau");
  s.runUntil(3);
  std::vector<std::string> names;
  for (auto& f : r.fired)
    if (f.name != "a.frame") names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a.chiaBai", "b.batDau"}));

  r.fired.clear();
  s.invoke(&a, "x", 1, r.note("a.x"));
  s.invokeRepeating(&a, "y", 1, 1, r.note("a.y"));
  s.invoke(&b, "x", 1, r.note("b.x"));
  s.cancelAll(&a);  // calls and per-frame callbacks
  EXPECT_FALSE(s.isInvoking(&a));
  s.runUntil(10);
  ASSERT_EQ(r.fired.size(), 1u);
  EXPECT_EQ(r.fired[0].name, "b.x");
}

TEST(Scheduler, CallbacksMayCancelThemselvesAndOthersWhileRunning) {
  Scheduler s;
  Recorder r{s, {}};
  int owner = 0;
  int ticks = 0;
  s.invokeRepeating(&owner, "poll", 1, 1, [&] {
    if (++ticks == 3) s.cancel(&owner, "poll");  // the repeat stops itself
  });
  s.invoke(&owner, "first", 5, [&] {
    r.fired.push_back({"first", s.now()});
    s.cancel(&owner, "second");  // due at the same time, after this one
    s.invoke(&owner, "later", 0.5, r.note("later"));
  });
  s.invoke(&owner, "second", 5, r.note("second"));
  s.runUntil(20);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(r.fired, (std::vector<Fired>{{"first", 5}, {"later", 5.5}}));
  EXPECT_EQ(s.pendingCalls(), 0u);
}

TEST(Scheduler, ZeroDelayRunsInTheNextFrameAndFramesDoNotNest) {
  Scheduler s;
  Recorder r{s, {}};
  int frames = 0;
  s.onFrame(nullptr, [&](double) {
    ++frames;
    if (frames == 1) s.invoke(nullptr, "soon", 0, r.note("soon"));
  });
  s.invokeRepeating(nullptr, "everyFrame", 0, 0, [&] { r.fired.push_back({"every", double(frames)}); });
  s.frame(0.1);
  s.frame(0.1);
  s.frame(0.1);
  // "every" runs once per frame, before that frame's callbacks; "soon" one frame later.
  EXPECT_EQ(r.fired, (std::vector<Fired>{{"every", 0}, {"every", 1}, {"soon", 0.1}, {"every", 2}}));

  platform::log::Capture cap;
  s.cancelAll(nullptr);
  s.invoke(nullptr, "nested", 1, [&] { s.frame(1); });
  s.runUntil(2);
  EXPECT_TRUE(cap.contains("inside a frame"));
  EXPECT_DOUBLE_EQ(s.now(), 2);
}

TEST(Scheduler, PerFrameCallbacksRunOnceAFrameWithTheVirtualDt) {
  Scheduler s;
  std::vector<double> dts;
  int owner = 0;
  platform::FrameCallbackId second = 0;
  s.onFrame(&owner, [&](double dt) {
    dts.push_back(dt);
    s.removeFrameCallback(second);  // removed before its turn in this frame
  });
  second = s.onFrame(&owner, [&](double) { dts.push_back(-1); });
  s.setTimeScale(0.5);
  s.frame(0.5);
  s.frame(1.0);
  EXPECT_EQ(dts, (std::vector<double>{0.25, 0.5}));
  s.cancelAll(&owner);
  s.frame(1);
  EXPECT_EQ(dts.size(), 2u);
}

TEST(Scheduler, FastForwardJumpsToTheNextDueEvent) {
  Scheduler s;
  Recorder r{s, {}};
  s.invoke(nullptr, "far", 42.5, r.note("far"));
  s.invoke(nullptr, "farther", 100, r.note("farther"));
  ASSERT_TRUE(s.fastForward());
  EXPECT_DOUBLE_EQ(s.now(), 42.5);
  ASSERT_TRUE(s.fastForward());
  EXPECT_DOUBLE_EQ(s.now(), 100);
  EXPECT_FALSE(s.fastForward());
  EXPECT_EQ(r.fired, (std::vector<Fired>{{"far", 42.5}, {"farther", 100}}));
}

TEST(Scheduler, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
  Scheduler s;
  Recorder r{s, {}};
  platform::log::Capture cap;
  s.invoke(nullptr, "boom", 1, [] { throw std::runtime_error("hong"); });
  s.invoke(nullptr, "after", 1, r.note("after"));
  s.runUntil(2);
  EXPECT_EQ(cap.count("'boom' threw: hong"), 1);
  EXPECT_EQ(r.fired.size(), 1u);
}

TEST(Scheduler, AdvanceToNextGivesPerFrameCodeAFrameAtLeastEveryStep) {
  Scheduler s;
  int frames = 0;
  bool turnEnded = false;
  int turns = 0;
  // A turn driver: per-frame code starts the next delayed turn once one has ended.
  s.onFrame(nullptr, [&](double) {
    ++frames;
    if (turnEnded && turns < 3) {
      turnEnded = false;
      s.invoke(nullptr, "turn", 2, [&] {
        ++turns;
        turnEnded = true;
      });
    }
  });
  turnEnded = true;
  EXPECT_FALSE(s.fastForward());  // nothing timed is pending: fastForward alone would stall
  for (int i = 0; i < 20 && turns < 3; ++i) s.advanceToNext(0.5);
  EXPECT_EQ(turns, 3);
  // Frames every 0.5 s (0.5, 1.0, ... 6.5); each turn falls on its exact time
  // (2.5, 4.5, 6.5), two seconds after the frame that started it.
  EXPECT_DOUBLE_EQ(s.now(), 6.5);
  EXPECT_EQ(frames, 13);
}

TEST(Scheduler, CancelledCallsNeitherRunNorHoldUpTheNextDueTime) {
  Scheduler s;
  Recorder r{s, {}};
  int owner = 0;
  s.invoke(&owner, "early", 1, r.note("early"));
  s.invoke(&owner, "late", 3, r.note("late"));
  s.cancel(&owner, "early");
  EXPECT_DOUBLE_EQ(s.nextDue(), 3);  // not the cancelled call's time
  // Time standing still while a notice is put up and taken down again and
  // again: the order of what is left stays exact.
  for (int i = 0; i < 500; ++i) {
    s.invoke(&owner, "an", 2 + (i % 7) * 0.1, r.note("an"));
    s.cancel(&owner, "an");
  }
  s.invoke(&owner, "mid", 2, r.note("mid"));
  s.invoke(&owner, "same", 3, r.note("same"));  // same time as "late": after it
  EXPECT_EQ(s.pendingCalls(), 3u);
  ASSERT_TRUE(s.fastForward());
  EXPECT_DOUBLE_EQ(s.now(), 2);
  s.runUntil(10);
  EXPECT_EQ(r.fired, (std::vector<Fired>{{"mid", 2}, {"late", 3}, {"same", 3}}));
  EXPECT_EQ(s.frameCount(), 3u);  // at 2, at 3 and the last at 10: none at a cancelled time
}

TEST(Scheduler, ARepeatedCallThatCancelsItselfMayScheduleItsSuccessor) {
  Scheduler s;
  Recorder r{s, {}};
  int owner = 0;
  int ticks = 0;
  s.invokeRepeating(&owner, "poll", 1, 1, [&] {
    if (++ticks < 2) return;
    s.cancel(&owner, "poll");
    s.invokeRepeating(&owner, "poll", 1, 1, r.note("next"));  // takes the freed record's place
  });
  s.runUntil(4.5);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(r.fired, (std::vector<Fired>{{"next", 3}, {"next", 4}}));
  EXPECT_TRUE(s.isInvoking(&owner, "poll"));
}

TEST(Scheduler, PerFrameCallbacksAddedOrRemovedDuringAFrame) {
  Scheduler s;
  std::vector<std::string> ran;
  int owner = 0, other = 0;
  platform::FrameCallbackId self = 0;
  self = s.onFrame(&owner, [&](double) {
    ran.push_back("self");
    s.removeFrameCallback(self);  // removes itself while running
    s.onFrame(&other, [&](double) { ran.push_back("added"); });  // from the next frame on
  });
  s.onFrame(&owner, [&](double) {
    ran.push_back("second");
    s.cancelAll(&owner);  // itself too
  });
  s.frame(0.1);
  s.frame(0.1);
  s.frame(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"self", "second", "added", "added"}));
}
