// The bet rule 8 x bet < purse and the fallback bet.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/muc_cuoc.h"

namespace {

using shell::MucCuoc;

TEST(MucCuoc, CuocDuocKhiTamLanNhoHonTien) {
  struct Ca {
    std::int32_t cuoc;
    std::int64_t tien;
    bool duoc;
  };
  const Ca cases[] = {
      {50, 400, false},  // 8 x 50 = 400 is not below 400
      {50, 401, true},
      {1000, 8000, false},
      {1000, 8001, true},
      {1000000, 8000000, false},
      {1000000, 8000001, true},
      {50, 0, false},
      {50, -1, false},
      // the product is a 32-bit value: 8 x 2^28 wraps to -2^31, below any purse from 0 up
      {268435456, 0, true},
      {268435455, 2147483640, false},  // 2147483640 is not below itself
      {268435455, 2147483641, true},
      {-1, 0, true},  // 8 x -1 = -8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MucCuoc::duocCuoc(c.cuoc, c.tien), c.duoc) << c.cuoc << " vs " << c.tien;
  }
}

TEST(MucCuoc, mucCuocMoiChiHaMotBacKhiDungBac) {
  const std::pair<std::int64_t, std::int32_t> cases[] = {
      {1000000, 100000}, {100000, 10000}, {10000, 1000}, {1000, 500}, {500, 100},
      {100, 50},         {50, 50},        {700, 50},     {999, 50},   {1001, 50},
      {0, 50},           {-1000, 50},     {5000000, 50}, {10000000000LL, 50},
  };
  for (auto [tien, ra] : cases) EXPECT_EQ(MucCuoc::mucCuocMoi(tien), ra) << tien;
}

TEST(MucCuoc, BayBacTuThapLenCao) {
  EXPECT_EQ(MucCuoc::BAC.size(), 7u);
  for (std::size_t i = 0; i < MucCuoc::BAC.size(); ++i) EXPECT_EQ(MucCuoc::viTriBac(MucCuoc::BAC[i]), int(i));
  EXPECT_EQ(MucCuoc::viTriBac(200), -1);
  EXPECT_EQ(MucCuoc::viTriBac(0), -1);
}

}  // namespace
