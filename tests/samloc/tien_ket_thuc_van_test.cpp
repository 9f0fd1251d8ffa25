// The money of each end of a Sâm game, with the payer clamped at 0.
#include <gtest/gtest.h>

#include "bai_chu.h"
#include "samloc/tien_ket_thuc_van.h"

namespace {

using namespace SamLoc::Cards;
using namespace sam_test;

GheKetThuc ghe(int id, const char* bai, std::int64_t tien = 100000, bool cong = false) {
  return GheKetThuc{id, S(bai), cong, tien};
}

struct Mong {
  std::array<std::int64_t, 4> soTien;
  std::array<std::int64_t, 4> tienSau;
  std::int64_t tienThang;
};

void kiem(const KetQuaTien& kq, const Mong& m, const char* ten) {
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(kq.soTien[i], m.soTien[i]) << ten << " seat " << i;
    EXPECT_EQ(kq.tienSau[i], m.tienSau[i]) << ten << " seat " << i;
  }
  EXPECT_EQ(kq.tienThang, m.tienThang) << ten;
  EXPECT_EQ(kq.nguoiChoiDuocThuong(), m.tienThang > 0) << ten;
}

TEST(SamTinhThoi, FiveForEachTwo) {
  EXPECT_EQ(TienKetThucVan::tinhThoi(S("")), 0);
  EXPECT_EQ(TienKetThucVan::tinhThoi(S("3b,5c,Kr,Ab")), 0);
  EXPECT_EQ(TienKetThucVan::tinhThoi(S("2b,5c")), 5);
  EXPECT_EQ(TienKetThucVan::tinhThoi(S("2b,2c,2r,2t,9b")), 20);  // a four of 2s still counts each 2
}

TEST(SamTienKetThucVan, EndByPlay) {
  // Bet 100: 3 cards; cóng with one 2; 5 cards with two 2s.
  const DanhSachGhe L = {ghe(1, ""), ghe(0, "3b,5c,9r"), ghe(2, "3c,4c,5b,6c,7c,8c,9c,Jc,Qc,2r", 100000, true),
                         ghe(3, "4b,6b,7b,2b,2t")};
  kiem(TienKetThucVan::HetVan(100, L),
       {{3800, -300, -2000, -1500}, {103800, 99700, 98000, 98500}, 0}, "computer first");
  // The person first, one payer short of chips: it ends at 0 and the person
  // still receives the full sum.
  const DanhSachGhe L2 = {ghe(0, "", 5000), ghe(1, "3b,5c,9r", 150), ghe(2, "Jb", 0), ghe(3, "Kb,Kc", 9000)};
  kiem(TienKetThucVan::HetVan(100, L2), {{600, -300, -100, -200}, {5600, 0, 0, 8800}, 600},
       "person first");
}

TEST(SamTienKetThucVan, GoingOutOnATwo) {
  const DanhSachGhe L = {ghe(1, ""), ghe(0, "3b,5c,9r"), ghe(2, "Jb"), ghe(3, "Kb,2c")};
  kiem(TienKetThucVan::ThoiHai(500, L), {{-15000, 5000, 5000, 5000}, {85000, 105000, 105000, 105000}, 5000},
       "a computer goes out on a 2");
  // The person going out on a 2 pays and wins nothing: no reward to offer.
  const DanhSachGhe L2 = {ghe(0, "", 4000), ghe(1, "3b"), ghe(2, "Jb"), ghe(3, "Kb")};
  kiem(TienKetThucVan::ThoiHai(500, L2), {{-15000, 5000, 5000, 5000}, {0, 105000, 105000, 105000}, 0},
       "the person goes out on a 2");
}

TEST(SamTienKetThucVan, InstantWin) {
  const DanhSachGhe L = {ghe(2, "3b,3c,3r,6b,6c,6r,9b,9c,9r,Kt"), ghe(3, "2b,4c,5c,6t,7c,8c,9t,Tc,Jc,Qc"),
                         ghe(0, "4b,5b,7b,8b,Tb,Jb,Qb,Kb,Ab,Ac", 3000), ghe(1, "4r,5r,7r,8r,Tr,Jr,Qr,Kr,Ar,At")};
  kiem(TienKetThucVan::thangTrang(1000, L),
       {{65000, -25000, -20000, -20000}, {165000, 75000, 0, 80000}, 0}, "seat 2 wins at the deal");
  // The person wins at the deal: tienThang is the whole sum.
  const DanhSachGhe L2 = {ghe(0, "3r,4r,5r,7r,8r,9r,Jr,Qr,Kr,Ar", 500), ghe(1, "2b,2c,4c,5c,6t,7c,8c,9t,Tc,Jc", 1000),
                          ghe(2, "4b,5b,7b,8b,Tb,Jb,Qb,Kb,Ab,Ac"), ghe(3, "3b,4t,5t,6b,7t,8t,9b,Tt,Jt,Qt")};
  kiem(TienKetThucVan::thangTrang(100, L2), {{7000, -3000, -2000, -2000}, {7500, 0, 98000, 98000}, 7000},
       "the person wins at the deal");
}

TEST(SamTienKetThucVan, SamDeclared) {
  const DanhSachGhe L = {ghe(0, "", 1000), ghe(1, "3b,5c"), ghe(2, "Jb,Qb,Kb", 1500), ghe(3, "Kc")};
  kiem(TienKetThucVan::SamThanhCong(100, L), {{6000, -2000, -2000, -2000}, {7000, 98000, 0, 98000}, 6000},
       "the person's Sâm succeeds");
  // A computer seat's Sâm succeeds: the person pays like the others and wins nothing.
  const DanhSachGhe L3 = {ghe(3, "", 700), ghe(0, "3b,5c", 1200), ghe(1, "Jb,Qb,Kb"), ghe(2, "Kc")};
  kiem(TienKetThucVan::SamThanhCong(100, L3), {{6000, -2000, -2000, -2000}, {6700, 0, 98000, 98000}, 0},
       "seat 3's Sâm succeeds");
  // Seat 2 declared; the person beat its first play.
  const DanhSachGhe L2 = {ghe(2, "3b,4b,5b,6b,7b,8b,9b,Tb,Jb", 5000), ghe(0, "3c,4c,5c,6c,7c,8c,9c,Tc,Jc,Qc"),
                          ghe(1, "3r,4r,5r,6r,7r,8r,9r,Tr,Jr,Qr"), ghe(3, "3t,4t,5t,6t,7t,8t,9t,Tt,Jt,Qt")};
  kiem(TienKetThucVan::SamThatBai(100, L2, 1), {{-6000, 6000, 0, 0}, {0, 106000, 100000, 100000}, 6000},
       "seat 2's Sâm fails");
  kiem(TienKetThucVan::SamThatBai(100, L2, 3), {{-6000, 0, 0, 6000}, {0, 100000, 100000, 106000}, 0},
       "seat 3 beats the declarer");
}

TEST(SamTienKetThucVan, LowPurse) {
  struct Ca { int cuoc; long long tien; int moi; };
  const Ca cases[] = {
      {50, 40, 0},  // a bet of 50 is never lowered
      {100, 100, 0},
      {100, 99, 50},
      {1000, 500, 100},
      {1000, 700, 50},
      {1000000, 100000, 10000},
      {100000, 10000, 1000},
  };
  for (const Ca& c : cases) {
    const auto moi = TienKetThucVan::kiemTraTien(c.cuoc, c.tien);
    EXPECT_EQ(moi.value_or(0), c.moi) << c.cuoc << " " << c.tien;
  }
}

}  // namespace
