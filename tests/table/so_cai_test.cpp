// The chip ledger: the payment rule (the payer stops at 0, the receiver is
// paid in full, the part the payer could not cover is recorded), the game's
// start, the change notices, and the checks that catch chips moved outside it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "table/so_cai.h"

namespace {

struct TraCase {
  const char* ten;
  std::int64_t coTra, coNhan;  // the payer's and the receiver's chips before
  std::int64_t soTien;         // what is asked
  std::int64_t traSau, nhanSau, ghiSo, thieu;
};

class TraTien : public ::testing::TestWithParam<TraCase> {};

TEST_P(TraTien, PaymentRule) {
  const TraCase& c = GetParam();
  table::SoCai so;
  so.datTien(1, c.coTra);
  so.datTien(2, c.coNhan);
  so.vanMoi();
  const table::KhoanTien& k = so.tra(1, 2, c.soTien, 7, 2.5);
  EXPECT_EQ(so.tien(1), c.traSau);
  EXPECT_EQ(so.tien(2), c.nhanSau);
  EXPECT_EQ(k.soTien, c.ghiSo);
  EXPECT_EQ(k.thieu, c.thieu);
  EXPECT_EQ(k.loai, 7);
  EXPECT_EQ(k.luc, 2.5);
  EXPECT_EQ(so.kiemTra(), "");
}

INSTANTIATE_TEST_SUITE_P(SoCai, TraTien,
                         ::testing::Values(TraCase{"covered", 1000, 50, 600, 400, 650, 600, 0},
                                           TraCase{"exactly", 600, 0, 600, 0, 600, 600, 0},
                                           TraCase{"payerClampedAt0", 250, 100, 600, 0, 700, 600, 350},
                                           TraCase{"payerHasNothing", 0, 100, 600, 0, 700, 600, 600},
                                           TraCase{"negativeIsNothing", 500, 100, -40, 500, 100, 0, 0}),
                         [](const ::testing::TestParamInfo<TraCase>& i) { return std::string(i.param.ten); });

TEST(SoCai, SetChipsClampAndEveryChangeIsNoticed) {
  table::SoCai so;
  std::vector<std::string> doi;
  so.khiDoi = [&doi](int g, std::int64_t t) { doi.push_back(std::to_string(g) + "=" + std::to_string(t)); };
  so.datTien(0, -40);
  so.datTien(3, 900);
  so.vanMoi();
  so.tra(3, 0, 1000, 0);
  EXPECT_EQ(so.tien(0), 1000);
  EXPECT_EQ(so.tien(3), 0);
  EXPECT_EQ(doi, (std::vector<std::string>{"0=0", "3=900", "3=0", "0=1000"}));
  EXPECT_EQ(so.tienDauVan(), (std::array<std::int64_t, 4>{0, 0, 0, 900}));
  ASSERT_EQ(so.cacKhoan().size(), 1u);
  EXPECT_EQ(so.cacKhoan()[0].thieu, 100);
  EXPECT_EQ(so.kiemTra(), "") << "the 100 the clamp left unpaid is what the chips grew by";
  // A new game drops the payments and starts from the chips now.
  so.vanMoi();
  EXPECT_TRUE(so.cacKhoan().empty());
  EXPECT_EQ(so.tienDauVan(), so.tatCa());
}

// The checks name what broke: chips set outside a payment in the middle of a
// game, a payment whose chips were put back.
TEST(SoCai, TheChecksCatchChipsMovedOutsideAPayment) {
  table::SoCai so;
  for (int g = 0; g < 4; ++g) so.datTien(g, 1000);
  so.vanMoi();
  so.tra(1, 0, 600, 0);
  so.tra(2, 1, 300, 1);
  ASSERT_EQ(so.kiemTra(), "");

  so.datTien(2, so.tien(2) + 50);
  EXPECT_EQ(so.kiemTra(), "seat 2 ends with 750 chips, the payments give 700");
  so.datTien(2, 700);
  ASSERT_EQ(so.kiemTra(), "");

  // The payment stays in the ledger, its chips go back: the chips do not show it.
  so.tra(3, 2, 200, 0);
  so.datTien(3, 1000);
  so.datTien(2, 700);
  EXPECT_EQ(so.kiemTra(), "seat 2 ends with 700 chips, the payments give 900");
}

}  // namespace
