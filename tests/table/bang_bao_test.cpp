// The announcement banner fits its text in whole even units: a band of a
// fractional width shows a seam where its middle meets its end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table/bang_bao.h"

namespace {

TEST(BangBao, TheBandFitsTheTextInWholeEvenUnits) {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine(5);
  platform::ui::Node goc("goc");
  platform::ui::Tweens tweens(engine->scheduler());
  table::BangBao bao(*engine, goc, tweens);
  float truoc = 0;
  for (const std::string text : {"A", "CPU 1 chops!", "CPU 2 breaks CPU 1's Sâm!",
                                 "You're stuck with 2s or bombs (thối) and pay for them!"}) {
    for (float co : {32.0f, 41.0f, 42.0f}) {
      bao.chu->fontSize = co;
      bao.hien(text, "", 2.0);
      const float w = bao.nen->size.x;
      EXPECT_EQ(w, std::round(w / 2) * 2) << text << " at " << co;
      EXPECT_GE(w, 360.0f);
      EXPECT_LE(w, 1180.0f);
    }
    EXPECT_GE(bao.nen->size.x, truoc) << "a longer text has a band at least as wide";
    truoc = bao.nen->size.x;
  }
}

}  // namespace
