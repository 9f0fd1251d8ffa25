#include <gtest/gtest.h>

#include <map>

#include "platform/random.h"

TEST(Random, SameSeedSameSequenceAndHalfOpenRange) {
  platform::Random a(42), b(42), c(43);
  bool differs = false;
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) {
    int x = a.range(3, 7);
    EXPECT_EQ(x, b.range(3, 7));
    differs |= x != c.range(3, 7);
    ASSERT_GE(x, 3);
    ASSERT_LT(x, 7);
    ++seen[x];
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(seen.size(), 4u);  // every value of [3,7) is drawn, 7 never
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(5, 2), 5);
}
