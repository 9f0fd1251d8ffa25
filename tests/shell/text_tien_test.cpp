// Both forms of the money change label.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shell/text_tien.h"

namespace {

using shell::TextTien;

// The 32-bit amount selects the addText overload that writes digits in full with the "$" last.
// Commas start at 10000: 9999 stays bare, 10000 becomes "10,000". The smallest value checks that
// the sign is dropped without overflow, since 2,147,483,648 does not fit in an int32.
TEST(TextTien, DangNhomChuSo) {
  struct Ca {
    std::int32_t amount;
    bool isAm;
    const char* ra;
  };
  const Ca cases[] = {
      {500, true, "- 500$"},
      {500, false, "+ 500$"},
      {-100000, false, "+ 100,000$"},  // the sign comes from the label, not the amount
      {100000, true, "- 100,000$"},
      {9999, false, "+ 9999$"},
      {-9999, true, "- 9999$"},
      {10000, false, "+ 10,000$"},
      {0, false, "+ 0$"},
      {1234567, true, "- 1,234,567$"},
      {std::numeric_limits<std::int32_t>::min(), true, "- 2,147,483,648$"},
  };
  for (const auto& c : cases) {
    TextTien label("tienThua", c.isAm);
    label.addText(c.amount);
    EXPECT_EQ(label.text, c.ra) << c.amount;
  }
}

// Here the 64-bit type of amount selects the short form with "$" in front, so narrowing that field
// would test the other overload. 999999 is cut down to "999k", not rounded up to "1m".
TEST(TextTien, DangRutGon) {
  struct Ca {
    std::int64_t amount;
    bool isAm;
    const char* ra;
  };
  const Ca cases[] = {
      {12000, false, "+ $12k"},
      {-12000, false, "+ $12k"},
      {12000, true, "- $12k"},
      {9999, true, "- $9999"},
      {-500, true, "- $500"},
      {999999, false, "+ $999k"},
      {1000000, false, "+ $1m"},
      {std::numeric_limits<std::int64_t>::min(), true, "- $9223372036854m"},
  };
  for (const auto& c : cases) {
    TextTien label("tienThang", c.isAm);
    label.addText(c.amount);
    EXPECT_EQ(label.text, c.ra) << c.amount;
  }
}

TEST(TextTien, ThayChuCuVaQuenKhoa) {
  TextTien label("tien");
  // Set first, so that addText has a key to clear.
  label.setKey("ThongBao_NhanQua", {"5"});
  label.addText(std::int32_t{7});
  EXPECT_EQ(label.text, "+ 7$");
  EXPECT_TRUE(label.key().empty());  // a language change does not bring the key back
}

}  // namespace
