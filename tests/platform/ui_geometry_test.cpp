#include <gtest/gtest.h>

#include "platform/ui/geometry.h"

namespace ui = platform::ui;

TEST(UiLetterbox, DesignSpaceFitsTheWindowWithBars) {
  struct Case {
    int w, h;
    float scale, offX, offY;
  };
  for (const Case& c :
       {Case{1280, 720, 1, 0, 0}, Case{1920, 1080, 1.5f, 0, 0}, Case{640, 360, 0.5f, 0, 0},
        Case{1000, 1000, 1000 / 1280.0f, 0, (1000 - 720 * 1000 / 1280.0f) / 2}, Case{2000, 720, 1, 360, 0}}) {
    const ui::Letterbox lb = ui::Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(lb.offsetX, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(lb.offsetY, c.offY) << c.w << "x" << c.h;
    // the corners of the design space land on the corners of the picture area
    const ui::Vec2 tl = lb.toWindow({-640, 360}), br = lb.toWindow({640, -360});
    EXPECT_NEAR(tl.x, c.offX, 1e-3);
    EXPECT_NEAR(tl.y, c.offY, 1e-3);
    EXPECT_NEAR(br.x, c.w - c.offX, 1e-3);
    EXPECT_NEAR(br.y, c.h - c.offY, 1e-3);
    // and back
    const ui::Vec2 p = lb.toDesign(lb.toWindow({123, -45}));
    EXPECT_NEAR(p.x, 123, 1e-3);
    EXPECT_NEAR(p.y, -45, 1e-3);
  }
}

TEST(UiLetterbox, WindowPointsMapToDesignAndBarsAreOutside) {
  const ui::Letterbox lb = ui::Letterbox::fit(2000, 720);  // 360-pixel bars left and right
  const ui::Vec2 centre = lb.toDesign({1000, 360});
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  const ui::Vec2 top = lb.toDesign({1000, 0});  // y grows up in design space
  EXPECT_NEAR(top.y, 360, 1e-4);
  EXPECT_TRUE(lb.inside({1000, 360}));
  EXPECT_FALSE(lb.inside({100, 360}));   // on the left bar
  EXPECT_FALSE(lb.inside({1900, 360}));  // on the right bar
  // a zero-sized window (minimised) does not divide by zero
  const ui::Letterbox none = ui::Letterbox::fit(0, 0);
  EXPECT_FLOAT_EQ(none.scale, 1);
}

TEST(UiAffine, InverseUndoesTheTransform) {
  const ui::Affine m = ui::Affine::make({30, -20}, 37, {2, 0.5f});
  ui::Affine inv;
  ASSERT_TRUE(m.inverse(inv));
  const ui::Vec2 p = inv.apply(m.apply({7, 11}));
  EXPECT_NEAR(p.x, 7, 1e-4);
  EXPECT_NEAR(p.y, 11, 1e-4);
  EXPECT_NEAR(m.rotationDeg(), 37, 1e-4);
  EXPECT_FALSE(ui::Affine::make({0, 0}, 0, {0, 1}).inverse(inv));  // squashed flat
}
