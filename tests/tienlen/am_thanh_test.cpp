// The table's sounds are made by our own code: the files shipped under
// assets/sounds are what the generator makes (regenerate them with
// VN_GHI_AM_THANH=1 test_shell --gtest_filter=RoomsAmThanh.*).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tienlen/view/art_am_thanh.h"

namespace {

TEST(RoomsAmThanh, TepAmThanhDungNhuMaTao) {
  const std::string dir = std::string(VN_SOURCE_DIR) + "/assets/sounds";
  if (std::getenv("VN_GHI_AM_THANH")) {
    ASSERT_TRUE(tlmn::ghiAmThanh(dir));
  }
  for (const std::string& ten : tlmn::tenAmThanh()) {
    const std::vector<std::uint8_t> b = tlmn::taoAmThanh(ten);
    ASSERT_GT(b.size(), 44u + 2000u) << ten;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    std::ifstream f(dir + "/" + ten + ".wav", std::ios::binary);
    ASSERT_TRUE(f) << ten;
    const std::vector<std::uint8_t> tep{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // the header exactly; the samples within a few steps (another maths library
    // may round a sine differently)
    ASSERT_EQ(tep.size(), b.size()) << ten;
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + 44, tep.begin())) << ten;
    int lech = 0;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
      const int x = static_cast<std::int16_t>(b[i] | b[i + 1] << 8);
      const int y = static_cast<std::int16_t>(tep[i] | tep[i + 1] << 8);
      lech = std::max(lech, std::abs(x - y));
    }
    EXPECT_LE(lech, 4) << ten;
  }
  EXPECT_TRUE(tlmn::taoAmThanh("khong_co").empty());
}

}  // namespace
