#include <gtest/gtest.h>

#include <climits>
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

// range() is the plain rejection rule "draw again at or above the last whole
// multiple of the span", whatever shortcut it takes: the same draws from the
// same raw numbers, for small spans and for the widest one.
TEST(Random, RangeIsPlainRejectionOfTheRawDraws) {
  const std::pair<int, int> spans[] = {{0, 2}, {0, 3}, {1, 14}, {-120, 120}, {0, 52},
                                       {INT32_MIN, INT32_MAX}, {INT32_MIN + 1, INT32_MAX}};
  for (const auto& [lo, hi] : spans) {
    platform::Random r(7), raw(7);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    for (int i = 0; i < 500; ++i) {
      std::uint64_t v;
      do v = raw.next();
      while (v >= limit);
      ASSERT_EQ(r.range(lo, hi), static_cast<int>(lo + static_cast<std::int64_t>(v % span))) << lo << ".." << hi;
    }
  }
}
