// The frame pacer: a frame is drawn when what it would draw changed (a move,
// a text, a picture, a button's state, a node shown or hidden) or when forced;
// an unchanged frame is skipped, and the loop may then sleep until the next
// timed event (at most kMaxWait), or briefly while a download is polled.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine.h"
#include "platform/ui/frame_pacer.h"
#include "platform/ui/node.h"

namespace {

namespace ui = platform::ui;

TEST(FramePacer, DrawsWhatChangedOnly) {
  ui::Node root("root");
  auto& s = root.add<ui::Sprite>("s", "pixel");
  auto& l = root.add<ui::Label>("l", "a", 20);
  auto& b = root.add<ui::Button>("b", "nut", ui::Vec2{10, 10});
  ui::FramePacer p;
  EXPECT_TRUE(p.shouldDraw(root, false)) << "the first frame";
  EXPECT_FALSE(p.shouldDraw(root, false));
  const std::function<void()> doi[] = {
      [&] { s.position.x += 1; }, [&] { l.setText("b"); },     [&] { s.sprite = "other"; },
      [&] { b.hovered = true; },  [&] { b.enabled = false; }, [&] { l.color = ui::rgb(0xff0000); },
      [&] { s.alpha = 0.5f; },    [&] { s.depth = 3; },        [&] { l.active = false; }};
  for (const auto& f : doi) {
    f();
    EXPECT_TRUE(p.shouldDraw(root, false));
    EXPECT_FALSE(p.shouldDraw(root, false)) << "and not again while it stays";
  }
  l.setText("hidden");
  EXPECT_FALSE(p.shouldDraw(root, false)) << "a hidden label's text is not drawn";
  EXPECT_TRUE(p.shouldDraw(root, true)) << "forced";
  EXPECT_EQ(p.drawn(), 11u);
  EXPECT_EQ(p.skipped(), 11u);
}

TEST(FramePacer, SleepsUntilTheNextTimedEvent) {
  auto engine = platform::makeHeadlessEngine();
  ui::Node root("root");
  ui::FramePacer p;
  p.shouldDraw(root, false);
  EXPECT_DOUBLE_EQ(p.idleWait(*engine), 0.0) << "after a drawn frame";
  p.shouldDraw(root, false);
  EXPECT_DOUBLE_EQ(p.idleWait(*engine), ui::FramePacer::kMaxWait) << "nothing is due";
  int n = 0;
  engine->scheduler().invoke(&n, "x", 0.2, [&n] { ++n; });
  EXPECT_NEAR(p.idleWait(*engine), 0.2, 1e-9);
  engine->scheduler().setTimeScale(2);
  EXPECT_NEAR(p.idleWait(*engine), 0.1, 1e-9) << "virtual seconds run twice as fast";
  engine->scheduler().cancelAll(&n);
}

}  // namespace
