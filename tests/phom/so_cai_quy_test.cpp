// The ledger's pot, as the Phỏm table uses it: paid into and out of by the
// payment rule, carried from game to game, and part of the ledger's checks.
#include <gtest/gtest.h>

#include "table/so_cai.h"

using table::SoCai;

TEST(PhomSoCaiQuy, ThePotIsOneMoreAccount) {
  SoCai s;
  for (int g = 0; g < 4; ++g) s.datTien(g, 1000);
  s.vanMoi();
  // an eat of 1000 by a payer holding 500: the eater gets 900, the pot 100
  s.datTien(0, 500);
  s.vanMoi();
  s.tra(0, 1, 900, 0);
  s.tra(0, SoCai::QUY, 100, 0);
  EXPECT_EQ(s.tien(0), 0);
  EXPECT_EQ(s.tien(1), 1900);
  EXPECT_EQ(s.quy(), 100);
  EXPECT_EQ(s.cacKhoan()[0].thieu, 400);
  EXPECT_EQ(s.cacKhoan()[1].thieu, 100);
  EXPECT_EQ(s.kiemTra(), "");
  // the next game starts with the pot as it was, and ù takes it
  s.vanMoi();
  EXPECT_EQ(s.quyDauVan(), 100);
  s.tra(SoCai::QUY, 2, s.quy(), 0);
  EXPECT_EQ(s.quy(), 0);
  EXPECT_EQ(s.tien(2), 1100);
  EXPECT_EQ(s.kiemTra(), "");
  // a pot changed outside the payments breaks the checks
  s.datTien(SoCai::QUY, 5);
  EXPECT_NE(s.kiemTra(), "");
}
