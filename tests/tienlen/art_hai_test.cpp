// The 2s' crest is round: it never reads as a diamond pip between the two
// pips of a black 2 (a diamond leaves the corners of its box white).
#include <gtest/gtest.h>

#include "platform/ui/atlas.h"
#include "table/art_bai.h"

namespace {

TEST(ArtHai, TheCrestOfTheTwosIsRound) {
  table::dangKyHinhBai();
  for (int chat = 0; chat < 4; ++chat) {
    const platform::ui::Canvas c = platform::ui::Atlas::instance().render(table::sName(13, chat));
    const int cx = c.width() / 2, cy = c.height() / 2;
    for (const auto& [dx, dy] : {std::pair{8, 8}, {-8, 8}, {8, -8}, {-8, -8}, {0, 13}, {13, 0}}) {
      const platform::ui::Color p = c.at(cx + dx, cy + dy);
      // gold: strong red and green, weaker blue (the card's white has all three high)
      EXPECT_GT(p.r, 180) << chat << " at " << dx << "," << dy;
      EXPECT_LT(p.b, 150) << chat << " at " << dx << "," << dy;
    }
  }
}

}  // namespace
