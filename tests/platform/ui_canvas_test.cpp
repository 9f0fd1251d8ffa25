#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"
#include "platform/ui/canvas.h"

namespace ui = platform::ui;

TEST(UiCanvas, ShapesCoverExactlyTheirAntiAliasedArea) {
  // a large circle: every pixel's alpha is the coverage its centre's distance gives
  // (the fill steps over runs of pixels far from the edge; none may be missed)
  struct Case {
    float cx, cy, r;
  };
  for (const Case& c : {Case{50, 50, 40}, Case{33.3f, 61.7f, 17.25f}, Case{0, 0, 70}}) {
    ui::Canvas canvas(100, 100);
    canvas.fillCircle(c.cx, c.cy, c.r, ui::rgb(0xffffff));
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const float d = std::hypot(x + 0.5f - c.cx, y + 0.5f - c.cy) - c.r;
        const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        wrong += std::abs(canvas.at(x, y).a - cover * 255) > 1.5f;
      }
    EXPECT_EQ(wrong, 0) << c.cx << "," << c.cy << " r " << c.r;
  }
}

TEST(UiCanvas, GradientsRunFromTopToBottomAndBlendingIsOver) {
  ui::Canvas c(10, 100);
  c.fillRect(0, 0, 10, 100, ui::Paint(ui::rgb(0x000000), ui::rgb(0xffffff)));
  EXPECT_LT(c.at(5, 0).r, 5);
  EXPECT_GT(c.at(5, 99).r, 250);
  EXPECT_NEAR(c.at(5, 50).r, 128, 3);
  // half-transparent red over solid black gives dark red, still solid
  ui::Canvas d(1, 1);
  d.clear(ui::rgb(0x000000));
  d.blend(0, 0, ui::rgb(0xff0000, 128), 1);
  EXPECT_NEAR(d.at(0, 0).r, 128, 1);
  EXPECT_EQ(d.at(0, 0).a, 255);
  // over nothing: the colour stays, the alpha is the paint's
  ui::Canvas e(1, 1);
  e.blend(0, 0, ui::rgb(0xff0000, 128), 1);
  EXPECT_EQ(e.at(0, 0).r, 255);
  EXPECT_NEAR(e.at(0, 0).a, 128, 1);
  // outside the picture: nothing happens
  e.blend(-1, 5, ui::rgb(0xffffff), 1);
  EXPECT_EQ(e.at(-1, 5).a, 0);
}

TEST(UiCanvas, SuitPipsAreSolidInTheirMiddleAndClearAtTheirCorners) {
  for (ui::Suit s : {ui::Suit::Spade, ui::Suit::Club, ui::Suit::Diamond, ui::Suit::Heart}) {
    ui::Canvas c(60, 60);
    c.drawSuit(s, 30, 30, 50, ui::rgb(0xc62828));
    EXPECT_EQ(c.at(30, 30).a, 255) << static_cast<int>(s);
    EXPECT_EQ(c.at(2, 2).a, 0) << static_cast<int>(s);
    EXPECT_EQ(c.at(57, 57).a, 0) << static_cast<int>(s);
    int inked = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) inked += c.at(x, y).a > 128;
    EXPECT_GT(inked, 600) << static_cast<int>(s);   // a real shape, not a dot
    EXPECT_LT(inked, 2500) << static_cast<int>(s);  // and not the whole box
  }
}

TEST(UiAtlas, BuiltInPicturesExistAtTheirSizesAndGamesCanAddMore) {
  ui::art::registerBuiltIns();
  ui::Atlas& a = ui::Atlas::instance();
  struct Case {
    const char* name;
    int w, h;
  };
  for (const Case& c : {Case{"nen_ban", 1280, 720}, Case{"nut_vang", 240, 84}, Case{"nut_do", 240, 84},
                        Case{"bang", 400, 300}, Case{"bang_toi", 200, 80}, Case{"avata1", 120, 120},
                        Case{"avata5", 120, 120}, Case{"chip_do", 64, 64}, Case{"mat_sau", 100, 140},
                        Case{"mat_sau_xanh", 100, 140}, Case{"pixel", 4, 4}}) {
    const ui::AtlasEntry* e = a.find(c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->width, c.w) << c.name;
    EXPECT_EQ(e->height, c.h) << c.name;
  }
  // a card back is opaque in its middle and transparent at its rounded corner
  const ui::Canvas back = a.render("mat_sau");
  EXPECT_EQ(back.at(50, 70).a, 255);
  EXPECT_EQ(back.at(0, 0).a, 0);

  const int before = a.version();
  a.add("test_face_3b", ui::art::kCardWidth, ui::art::kCardHeight,
        [](ui::Canvas& c) { ui::art::cardFace(c, "3", ui::Suit::Spade); });
  EXPECT_GT(a.version(), before);
  const ui::Canvas face = a.render("test_face_3b");
  EXPECT_EQ(face.width(), 100);
  EXPECT_EQ(face.at(50, 75).r, 29);  // the big spade pip in the middle, in ink
  EXPECT_EQ(a.render("no_such_picture").width(), 0);
}

TEST(UiCanvas, AScaledCanvasDrawsTheSameArtWithMorePixels) {
  ui::Canvas c(50, 40, 2);
  EXPECT_EQ(c.width(), 50);
  EXPECT_EQ(c.pixelWidth(), 100);
  EXPECT_EQ(c.pixelHeight(), 80);
  c.fillCircle(25, 20, 15, ui::rgb(0xffffff));
  // the edge is anti-aliased at the pixel, not at the unit
  int wrong = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      const float d = std::hypot((x + 0.5f) / 2 - 25, (y + 0.5f) / 2 - 20) * 2 - 30;
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      wrong += std::abs(c.pixels()[(y * 100 + x) * 4 + 3] - cover * 255) > 1.5f;
    }
  EXPECT_EQ(wrong, 0);
  // unit-wise access: blend fills the unit's 2 x 2 pixels, at() reads it back
  c.blend(1, 1, ui::rgb(0xff0000), 1);
  EXPECT_EQ(c.at(1, 1), ui::rgb(0xff0000));
  for (int i : {2, 3})
    for (int j : {2, 3}) EXPECT_EQ(c.pixels()[(j * 100 + i) * 4], 255);
  EXPECT_EQ(c.pixels()[(4 * 100 + 4) * 4 + 3], 0);
  // turning keeps every pixel
  const ui::Canvas t = c.turned180();
  EXPECT_EQ(t.pixels()[((79 - 2) * 100 + (99 - 2)) * 4], 255);
  const ui::Canvas q = c.turned90();
  EXPECT_EQ(q.width(), 40);
  EXPECT_EQ(q.pixelWidth(), 80);
  // canvases made under a Scale take it; a picture of another scale is resampled
  {
    ui::Canvas::Scale at(2);
    EXPECT_EQ(ui::Canvas(10, 10).pixelWidth(), 20);
  }
  EXPECT_EQ(ui::Canvas(10, 10).pixelWidth(), 10);
  ui::Canvas one(4, 4, 1);
  one.clear(ui::rgb(0x00ff00));
  ui::Canvas two(8, 8, 2);
  two.draw(one, 2, 2);
  EXPECT_EQ(two.at(3, 3), ui::rgb(0x00ff00));
  EXPECT_EQ(two.at(1, 1).a, 0);
  EXPECT_EQ(two.pixels()[(11 * 16 + 11) * 4 + 1], 255);  // unit (5, 5) is pixel (11, 11)
}

TEST(UiAtlas, PicturesRenderAtAResolutionScale) {
  ui::art::registerBuiltIns();
  const ui::Canvas one = ui::Atlas::instance().render("mat_sau", 1);
  const ui::Canvas two = ui::Atlas::instance().render("mat_sau", 2);
  EXPECT_EQ(two.width(), one.width());
  EXPECT_EQ(two.pixelWidth(), 2 * one.pixelWidth());
  // the same picture: the middle of each unit matches closely
  int far = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) far += std::abs(one.at(x, y).r - two.at(x, y).r) > 60;
  EXPECT_LT(far, one.width() * one.height() / 20);
  EXPECT_EQ(ui::Canvas::currentScale(), 1);  // the scale ends with the render
}
