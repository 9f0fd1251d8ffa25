// Money texts at every threshold.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shell/ham_ve_string.h"

namespace {

using shell::HamVeString;

struct CaTien {
  std::int64_t tien;
  bool isDola;
  const char* ra;
};

// The unit changes at 10000 and at 1000000, and whole-number division drops the rest: 10999 gives
// "10k", 1999999 gives "1m".
TEST(HamVeString, sTienTaiMoiNguong) {
  const CaTien cases[] = {
      {0, false, "0"},
      {-5, false, "-5"},
      {-5, true, "$-5"},
      {-20000, false, "-20000"},  // negatives always plain
      {9999, false, "9999"},
      {9999, true, "$9999"},
      {10000, false, "10k"},
      {10000, true, "$10k"},
      {10999, false, "10k"},
      {999999, false, "999k"},  // truncated, not rounded
      {999999, true, "$999k"},
      {1000000, false, "1m"},
      {1999999, true, "$1m"},
      {25000000, false, "25m"},
      {std::numeric_limits<std::int64_t>::max(), false, "9223372036854m"},
  };
  for (const auto& c : cases) {
    // The message prints both inputs because an amount such as 9999 appears with and without the
    // dollar sign.
    EXPECT_EQ(HamVeString::sTien(c.tien, c.isDola), c.ra) << c.tien << " dola=" << c.isDola;
  }
}

// The steps sit a hundred times higher than for sTien: plain up to 999999, "k" from 1000000, "m"
// from 1000000000. So 1000000 reads "1000k" here but "1m" there.
TEST(HamVeString, sTienMTaiMoiNguong) {
  const CaTien cases[] = {
      {-5, false, "-5"},
      {9999, false, "9999"},
      {10000, false, "10000"},
      {999999, false, "999999"},
      {999999, true, "$999999"},
      {1000000, false, "1000k"},
      {999999999, false, "999999k"},
      {1000000000, false, "1000m"},
      {1000000000, true, "$1000m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HamVeString::sTienM(c.tien, c.isDola), c.ra) << c.tien << " dola=" << c.isDola;
  }
}

// Grouping starts at 1000, and the minus sign does not count as a digit: -999 gets no comma. The
// smallest 64-bit value has no positive counterpart, so a plain negation would overflow.
TEST(HamVeString, nhomSoTheoBaChuSo) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},       {999, "999"},         {1000, "1,000"},         {100000, "100,000"},
      {1234567, "1,234,567"}, {-1234, "-1,234"}, {-999, "-999"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (auto [n, ra] : cases) EXPECT_EQ(HamVeString::nhomSo(n), ra) << n;
}

}  // namespace
