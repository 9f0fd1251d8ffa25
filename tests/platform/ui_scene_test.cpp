/*
 * Drives a scene manager on a headless engine in virtual time and checks what reaches a scene's
 * behaviours and widgets. The fixture registers scene A, whose behaviour keeps the scheduler busy,
 * and scene B, which holds only a label. A load call merely queues the switch, so a frame or a
 * fast-forward has to run before the new scene can be used. Counts, events and clicks are recorded
 * in the fixture, where they can still be read after a switch has destroyed the scene that
 * produced them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/scene.h"

namespace ui = platform::ui;

namespace {
struct Counters {
  int calls = 0, routineSteps = 0, updates = 0, destroyed = 0, started = 0;
  std::vector<std::string> events;
};

// Counts before it waits, so the first step happens at start and n elapsed waits give n + 1 steps.
// The coroutine keeps a reference to the counters, not a copy.
platform::Routine loop(Counters& c) {
  for (;;) {
    ++c.routineSteps;
    co_await platform::wait(0.1);
  }
}

// a busy behaviour: a repeated call, a routine, a delayed call and a tween
class Busy : public ui::Behaviour {
 public:
  explicit Busy(Counters& c) : c_(c) {}
  void start() override {
    ++c_.started;
    // First call at 0.1 s and then every 0.1 s, so ten frames of 0.1 give ten calls, one fewer
    // than the routine's steps.
    invokeRepeating("poll", 0.1, 0.1, [this] { ++c_.calls; });
    invoke("later", 5, [this] { c_.events.push_back("later"); });
    startRoutine(loop(c_));
    // The find result is dereferenced unchecked, so the scene must contain a node named Card by
    // the time start runs.
    tweens().moveTo(*root().find("Card"), {300, 0}, 10);
  }
  void update(double) override { ++c_.updates; }
  void onDestroy() override { ++c_.destroyed; }
  void onFocusLost() override { c_.events.push_back("focusLost"); }
  void onFocusRegained() override { c_.events.push_back("focusRegained"); }
  void onPause() override { c_.events.push_back("pause"); }
  void onResume() override { c_.events.push_back("resume"); }
  bool onBack() override {
    c_.events.push_back("back");
    return true;
  }

 private:
  Counters& c_;
};

struct Fixture {
  // Declared before the manager, which takes the engine by reference: it is built first and
  // destroyed last.
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine();
  ui::SceneManager scenes{*engine};
  Counters a;
  std::vector<std::string> clicks;
  Fixture() {
    scenes.add("A", [this](ui::Scene& s) {
      s.root().add<ui::Sprite>("Card", "mat_sau");
      auto& b = s.root().add<ui::Button>("Choi", "nut_vang", ui::Vec2{200, 80});
      // The pointer tests press around this point and move or release at y 200 or 300, well clear
      // of a button 80 high.
      b.position = {0, -200};
      b.onClick = [this] { clicks.push_back("Choi"); };
      s.addBehaviour<Busy>(a);
    });
    scenes.add("B", [](ui::Scene& s) { s.root().add<ui::Label>("Title", "B"); });
  }
};
}  // namespace

TEST(UiScene, LoadingAnotherSceneStopsTheOldOnesCallsAndRoutines) {
  Fixture f;
  platform::Scheduler& sched = f.engine->scheduler();
  ASSERT_TRUE(f.scenes.load("A"));
  EXPECT_EQ(f.scenes.current(), nullptr);  // loads happen between frames
  f.scenes.frame(0);
  ASSERT_NE(f.scenes.current(), nullptr);
  EXPECT_EQ(f.a.started, 1);
  EXPECT_EQ(f.a.routineSteps, 1);  // ran up to its first wait at start
  for (int i = 0; i < 10; ++i) f.scenes.frame(0.1);
  EXPECT_EQ(f.a.calls, 10);
  EXPECT_EQ(f.a.routineSteps, 11);
  // One update from the frame of 0 s that performed the load, plus the ten frames of 0.1 s.
  EXPECT_EQ(f.a.updates, 11);
  // The scheduler looks up calls and routines by their owner's address, so a raw pointer to the
  // behaviour is enough to ask about it.
  const void* busy = f.scenes.current()->behaviours()[0].get();
  EXPECT_TRUE(sched.isInvoking(busy));
  EXPECT_EQ(sched.routineCount(busy), 1u);

  ASSERT_TRUE(f.scenes.load("B"));
  f.scenes.frame(0.1);  // the switch runs first, then the frame: nothing of A runs in it
  EXPECT_EQ(f.scenes.current()->name(), "B");
  EXPECT_EQ(f.a.destroyed, 1);
  // A copy by value, so anything that still increments the live counters shows up as a difference.
  const Counters frozen = f.a;
  for (int i = 0; i < 100; ++i) f.scenes.frame(0.1);  // past "later" at 5 s
  EXPECT_EQ(f.a.calls, frozen.calls);
  EXPECT_EQ(f.a.routineSteps, frozen.routineSteps);
  EXPECT_EQ(f.a.updates, frozen.updates);
  EXPECT_TRUE(f.a.events.empty());
  // These totals take no owner, so work that A left behind under any owner would show here.
  EXPECT_EQ(sched.pendingCalls(), 0u);
  EXPECT_EQ(sched.runningRoutines(), 0u);
  EXPECT_FALSE(sched.fastForward());  // nothing timed is left
}

TEST(UiScene, UnknownSceneIsRefusedAndTheCurrentOneStays) {
  Fixture f;
  // Has to exist before the refused load, or the message would be missed.
  platform::log::Capture logs;
  f.scenes.load("A");
  f.scenes.frame(0);
  EXPECT_FALSE(f.scenes.load("KhongCo"));
  EXPECT_TRUE(logs.contains("KhongCo"));
  f.scenes.frame(0.1);
  EXPECT_EQ(f.scenes.current()->name(), "A");
  EXPECT_EQ(f.scenes.names(), (std::vector<std::string>{"A", "B"}));
}

TEST(UiScene, WindowEventsReachTheBehaviours) {
  Fixture f;
  f.scenes.load("A");
  f.scenes.frame(0);
  f.scenes.focusLost();
  EXPECT_FALSE(f.scenes.focused());
  f.scenes.focusRegained();
  f.scenes.pause();
  f.scenes.resume();
  f.scenes.back();
  // The exact comparison also proves that each event arrives once, in call order, and that losing
  // focus does not bring a pause of its own.
  EXPECT_EQ(f.a.events, (std::vector<std::string>{"focusLost", "focusRegained", "pause", "resume", "back"}));
}

TEST(UiScene, APointerPressedAndReleasedOnAButtonClicksIt) {
  Fixture f;
  f.scenes.load("A");
  f.scenes.frame(0);
  auto* b = f.scenes.current()->root().findAs<ui::Button>("Choi");
  f.scenes.pointerDown({10, -200});
  EXPECT_TRUE(b->pressedDown);
  // The release is ten units off the press in both directions: a click needs both ends on the
  // button, not the same point.
  f.scenes.pointerUp({20, -210});
  EXPECT_FALSE(b->pressedDown);
  EXPECT_EQ(f.clicks.size(), 1u);
  // released off the button: no click
  f.scenes.pointerDown({0, -200});
  f.scenes.pointerUp({0, 200});
  EXPECT_EQ(f.clicks.size(), 1u);
  // disabled: no click
  b->enabled = false;
  f.scenes.pointerDown({0, -200});
  f.scenes.pointerUp({0, -200});
  EXPECT_EQ(f.clicks.size(), 1u);
  // the scene goes between press and release: nothing is touched
  b->enabled = true;
  f.scenes.pointerDown({0, -200});
  f.scenes.load("B");
  f.scenes.frame(0);
  // The button pointer belongs to scene A, which is gone by now, so only the click record may be
  // read.
  f.scenes.pointerUp({0, -200});
  EXPECT_EQ(f.clicks.size(), 1u);
}

TEST(UiScene, LabelsFollowTheLanguage) {
  Fixture f;
  f.engine->text().setLanguage("English");
  // The lookup is static, shared by all labels, and this lambda refers to the local fixture.
  ui::Label::setLookup(
      [&f](const std::string& k, const std::vector<std::string>&) { return f.engine->text().get(k); });
  f.scenes.add("T", [](ui::Scene& s) { s.root().add<ui::Label>("Title").setKey("SanhCho_TieuDe"); });
  f.scenes.load("T");
  f.scenes.frame(0);
  auto* title = f.scenes.current()->root().findAs<ui::Label>("Title");
  const std::string en = title->text;
  f.engine->text().setLanguage("Vietnamese");
  // No frame has run since the language changed, so the label must already have taken the new
  // text.
  EXPECT_NE(title->text, en);
  EXPECT_EQ(title->text, f.engine->text().get("SanhCho_TieuDe"));
  // Clears the shared lookup before the fixture goes, or later labels would call through a
  // dangling reference.
  ui::Label::setLookup({});
}

TEST(UiScene, FastForwardRunsABusySceneThroughAMinuteOfVirtualTime) {
  Fixture f;
  // No frame follows, so the fast-forward has to carry out the queued switch itself. The loop
  // stops a hair before 60 because repeated steps of 0.1 need not add up to it exactly.
  f.scenes.load("A");
  while (f.engine->scheduler().now() < 60 - 1e-9) ASSERT_TRUE(f.scenes.fastForward());
  EXPECT_EQ(f.scenes.current()->name(), "A");
  EXPECT_EQ(f.a.calls, 600);         // every 0.1 s from 0.1 to 60
  EXPECT_EQ(f.a.routineSteps, 601);  // once at start, then every 0.1 s
  EXPECT_EQ(f.a.events, std::vector<std::string>{"later"});
  EXPECT_FLOAT_EQ(f.scenes.current()->root().find("Card")->position.x, 300);  // its 10 s tween is done
}

TEST(UiScene, CancellingABehavioursCallsKeepsItsUpdates) {
  Fixture f;
  f.scenes.load("A");
  f.scenes.frame(0);
  f.scenes.frame(0.1);
  auto* busy = f.scenes.current()->findBehaviour<Busy>();
  ASSERT_NE(busy, nullptr);
  busy->cancelAllInvokes();
  // Read after the cancel, so the five frames below must add nothing to the calls and exactly 5 to
  // the updates.
  const int calls = f.a.calls, updates = f.a.updates;
  for (int i = 0; i < 5; ++i) f.scenes.frame(0.1);
  EXPECT_EQ(f.a.calls, calls);
  EXPECT_EQ(f.a.updates, updates + 5);
}

TEST(UiScene, TheMouseMarksTheEnabledButtonUnderItAsHovered) {
  Fixture f;
  f.scenes.load("A");
  f.scenes.frame(0);
  auto* b = f.scenes.current()->root().findAs<ui::Button>("Choi");
  EXPECT_TRUE(f.scenes.pointerMove({0, -200}));
  EXPECT_TRUE(b->hovered);
  EXPECT_FALSE(f.scenes.pointerMove({0, 300}));
  EXPECT_FALSE(b->hovered);
  b->enabled = false;
  // The pointer is on the button again, but a disabled one is neither marked nor reported as hit.
  EXPECT_FALSE(f.scenes.pointerMove({0, -200}));
  EXPECT_FALSE(b->hovered);
  b->enabled = true;
  f.scenes.pointerMove({0, -200});
  f.scenes.load("B");  // the hovered button goes with its scene
  f.scenes.frame(0);
  // B has no button, so the same point hits nothing; a remembered pointer to the old button would
  // be touched here after its destruction.
  EXPECT_FALSE(f.scenes.pointerMove({0, -200}));
}
