/*
 * Runs tweens on a bare scheduler, without engine or scene, and compares node values with ones
 * worked out for chosen virtual times. Advancing the scheduler by a frame or a fast-forward moves
 * the nodes and fires the completion callbacks, so the tests step time first and read the node
 * afterwards. Linear easing is chosen where values in the middle of a tween are checked, because
 * they can then be computed by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scheduler.h"
#include "platform/ui/tween.h"

namespace ui = platform::ui;

namespace {
struct Fixture {
  // Declared first because the tweens object refers to it and has to be destroyed before it.
  platform::Scheduler sched;
  ui::Tweens tweens{sched};
};
}  // namespace

TEST(UiTween, MoveReachesItsEndAtTheRightVirtualTimeAndFiresOnce) {
  Fixture f;
  ui::Node n("Card");
  n.position = {0, 0};
  std::vector<double> doneAt;
  f.tweens.moveTo(n, {100, -50}, 0.5,
                  ui::TweenOptions().easing(ui::Ease::Linear).then([&] { doneAt.push_back(f.sched.now()); }));
  f.sched.frame(0.25);
  EXPECT_NEAR(n.position.x, 50, 1e-3);  // half way, linear
  EXPECT_NEAR(n.position.y, -25, 1e-3);
  EXPECT_TRUE(doneAt.empty());
  // a long frame jumps past the end: the end still falls at 0.5
  f.sched.frame(1.0);
  ASSERT_EQ(doneAt.size(), 1u);
  // The callback sees the moment the tween was due, not 1.25, where this frame ends.
  EXPECT_DOUBLE_EQ(doneAt[0], 0.5);
  EXPECT_EQ(n.position, (ui::Vec2{100, -50}));
  EXPECT_EQ(f.tweens.running(), 0u);
  f.sched.frame(1.0);
  EXPECT_EQ(doneAt.size(), 1u);
}

TEST(UiTween, FastForwardLandsOnTheEndOfADelayedTween) {
  Fixture f;
  ui::Node n;
  bool done = false;
  // The delay of 1 s comes before the 2 s of turning, which puts the end at 3 s.
  f.tweens.rotateTo(n, 90, 2, ui::TweenOptions().after(1).then([&] { done = true; }));
  f.sched.frame(0.5);
  EXPECT_FLOAT_EQ(n.rotation, 0);  // still waiting for its delay
  // Also stops when nothing timed is left, so a lost callback fails the check below instead of
  // looping for ever.
  while (!done && f.sched.fastForward()) {
  }
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(f.sched.now(), 3.0);
  EXPECT_FLOAT_EQ(n.rotation, 90);
}

TEST(UiTween, PingPongGoesBackAndForth) {
  Fixture f;
  ui::Node n;
  n.scale = {1, 1};
  int completions = 0;
  f.tweens.scaleTo(n, {2, 2}, 1,
                   ui::TweenOptions().easing(ui::Ease::Linear).pingPong(3).then([&] { ++completions; }));
  // Each dt counts from the previous step, so the checks fall at 0.5, 1, 1.25, 1.75, 2.25 and 2.5
  // s. The value 1.25 appears twice: on the way back at 1.75 s and on the way out at 2.25 s.
  struct Step {
    double dt;
    float expected;
  };
  // out 0..1 s, back 1..2 s, out again 2..3 s, then it ends at the target
  for (const Step& s : {Step{0.5, 1.5f}, Step{0.5, 2}, Step{0.25, 1.75f}, Step{0.5, 1.25f}, Step{0.5, 1.25f},
                        Step{0.25, 1.5f}}) {
    f.sched.frame(s.dt);
    EXPECT_NEAR(n.scale.x, s.expected, 1e-3) << "at " << f.sched.now();
  }
  EXPECT_EQ(completions, 0);
  f.sched.frame(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(n.scale.x, 2);

  // legs = 0: forever, until stopped
  ui::Node m;
  const ui::TweenId id =
      f.tweens.moveTo(m, {10, 0}, 1, ui::TweenOptions().easing(ui::Ease::Linear).pingPong());
  // Both start at the opposite extreme, so the checks pass only if the node really visits 0 and
  // 10.
  float lowest = 10, highest = 0;
  // Forty steps of 0.25 s cover ten legs of 1 s and land exactly on the turning points.
  for (int i = 0; i < 40; ++i) {
    f.sched.frame(0.25);
    lowest = std::min(lowest, m.position.x);
    highest = std::max(highest, m.position.x);
  }
  EXPECT_TRUE(f.tweens.isRunning(id));
  EXPECT_NEAR(lowest, 0, 1e-3);
  EXPECT_NEAR(highest, 10, 1e-3);
  f.tweens.stop(id);
  const float at = m.position.x;
  // A tween still running would move the node by 3 here.
  f.sched.frame(0.3);
  EXPECT_FLOAT_EQ(m.position.x, at);
}

TEST(UiTween, ShakeSwingsThenPutsTheNodeBack) {
  Fixture f;
  ui::Node n;
  n.position = {40, 30};
  bool done = false;
  f.tweens.shake(n, 8, 0.4, ui::TweenOptions().then([&] { done = true; }));
  float far = 0;
  // Ten steps of 0.03 s reach 0.3 s, still inside the 0.4 s shake; the frame of 0.2 after the loop
  // passes its end.
  for (int i = 0; i < 10; ++i) {
    f.sched.frame(0.03);
    far = std::max(far, std::abs(n.position.x - 40));
    EXPECT_LE(std::abs(n.position.x - 40), 8.001f);
  }
  // Without this, a shake that never moved the node would satisfy the upper bound.
  EXPECT_GT(far, 1);
  f.sched.frame(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(n.position, (ui::Vec2{40, 30}));
}

TEST(UiTween, ADestroyedNodeOrTweensObjectStopsItsTweensQuietly) {
  // Outlives the tweens object in the block, so it can be checked for leftovers afterwards.
  platform::Scheduler sched;
  bool done = false;
  {
    ui::Tweens tweens(sched);
    auto n = std::make_unique<ui::Node>();
    tweens.fadeTo(*n, 0, 1, ui::TweenOptions().then([&] { done = true; }));
    sched.frame(0.2);
    n.reset();       // the node goes mid-tween
    sched.frame(2);  // no touch of the dead node (ASan would tell), no callback
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens.running(), 0u);
    ui::Node m;
    tweens.moveBy(m, {5, 5}, 1);
  }  // the Tweens object goes with a tween running
  EXPECT_EQ(sched.pendingCalls(), 0u);
  sched.frame(2);
}
