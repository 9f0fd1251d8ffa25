// The turning light: half a turn in intTocdo seconds, evenly, from rest, and
// again from rest, on virtual time.
#include <gtest/gtest.h>

#include "platform/scheduler.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "shell/quay_tron.h"

namespace {

TEST(QuayTron, NuaVongDeuRoiLaiTuDau) {
  platform::Scheduler lich;
  platform::ui::Tweens tweens(lich);
  platform::ui::Node n;
  n.rotation = 30;  // its rest
  shell::QuayTron quay(n, tweens);
  quay.intTocdo = 4;
  quay.start();
  struct Ca {
    double luc;
    float goc;
  } cases[] = {{1, 75}, {2, 120}, {3, 165}, {4.5, 52.5f}, {6, 120}, {9, 75}};
  for (const Ca& c : cases) {
    lich.runUntil(c.luc);
    EXPECT_NEAR(n.rotation, c.goc, 0.01) << "at " << c.luc << " s";
  }
  quay.start();  // already turning: no change
  EXPECT_NEAR(n.rotation, 75, 0.01);
  quay.stop();
  EXPECT_FLOAT_EQ(n.rotation, 30);
  lich.runUntil(20);
  EXPECT_FLOAT_EQ(n.rotation, 30);
  EXPECT_FALSE(quay.dangQuay());
}

}  // namespace
