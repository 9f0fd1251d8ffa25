// Whole Sâm games on fixed hands, the person playing through its controls:
// each of the four endings, a declared Sâm won and lost by the person and by
// a computer seat, the instant win, and the counters and amounts they leave.
#include <gtest/gtest.h>

#include "ban_fixture.h"
#include "samloc/luat_ban_sam.h"

namespace {

using namespace sam_test;
using SamLoc::KieuKetThuc;
using SamLoc::SuKienSam;

// The person: a straight 3..9 and three kings; nobody can beat either.
const char* NGUOI_SANH = "3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr";
const char* MAY1 = "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b";
const char* MAY2 = "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t";
const char* MAY3 = "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2c";

int kieu(KieuKetThuc k) { return static_cast<int>(k); }

TEST_F(BanSam, ThePersonGoesOutAndTheOthersAreCong) {
  datBai(NGUOI_SANH, MAY1, MAY2, MAY3, 0);
  batDau();
  const int thang0 = soThang();
  huySam();
  danh("3b,4b,5b,6b,7b,8b,9b");
  danh("Kb,Kr,Kc");
  denHetVan();
  EXPECT_EQ(ban->ketQua.kieu, kieu(KieuKetThuc::HET_VAN));
  EXPECT_EQ(ban->van.listHetBai, (std::vector<int>{0, 1, 2, 3}));
  for (int id = 1; id < 4; ++id) EXPECT_TRUE(ghe(id).isCong) << id;
  // each pays 15 (cóng) + 5 for its 2, times 100
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"1>0:2000", "2>0:2000", "3>0:2000"}));
  EXPECT_EQ(tien(0), 106000);
  EXPECT_EQ(ban->tienThang, 6000);
  EXPECT_EQ(soThang(), thang0 + 1);
  EXPECT_EQ(ban->nhatVanTruoc, 0);
  EXPECT_EQ(engine->store().getString("key_tien_nguoi_choi_moi"), "106000");
}

TEST_F(BanSam, GoingOutOnATwoPaysEveryOtherSeat) {
  datBai("3b,4b,5b,6b,7b,8b,9b,2b,2c,2t", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,Kb", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,Kc",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2r", 0);
  batDau();
  const int thang0 = soThang();
  huySam();
  danh("3b,4b,5b,6b,7b,8b,9b");
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_TRUE(dk().cham(C("2b")));  // the completion brings the other 2s
  EXPECT_EQ(T(dk().chon), "2b,2t,2c");
  ASSERT_TRUE(dk().bamDanh());
  denHetVan();
  EXPECT_EQ(ban->ketQua.kieu, kieu(KieuKetThuc::THOI_HAI));
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"0>1:1000", "0>2:1000", "0>3:1000"}));
  EXPECT_EQ(tien(0), 97000);
  // the person won nothing: no video reward, no win counted
  EXPECT_EQ(ban->tienThang, 0);
  EXPECT_FALSE(ban->ketQua.tien.nguoiChoiDuocThuong());
  EXPECT_EQ(soThang(), thang0);
  const auto tb = suKien->loai(SuKienSam::THONG_BAO);
  ASSERT_FALSE(tb.empty());
  EXPECT_EQ(tb[0].kieu, SamLoc::TB_THOI_HAI);
  EXPECT_EQ(tb[0].ghe, 0);
}

TEST_F(BanSam, ThePersonDeclaresAndGoesOutUnbeaten) {
  datBai(NGUOI_SANH, MAY1, MAY2, MAY3, 2);
  batDau();
  baoSam();
  EXPECT_FALSE(dk().hienBaoSam);
  EXPECT_FALSE(dk().bamBaoSam()) << "declared once per game";
  EXPECT_EQ(ban->van.chBaoSam, 0);
  EXPECT_EQ(ban->van.cai, 0) << "the declarer leads";
  danh("3b,4b,5b,6b,7b,8b,9b");
  danh("Kb,Kr,Kc");
  denHetVan();
  EXPECT_EQ(ban->ketQua.kieu, kieu(KieuKetThuc::SAM_THANH_CONG));
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"1>0:2000", "2>0:2000", "3>0:2000"}));
  EXPECT_EQ(ban->tienThang, 6000);
  EXPECT_EQ(suKien->loai(SuKienSam::BAO_SAM).size(), 1u);
}

TEST_F(BanSam, ThePersonDeclaresAndSeatOneBeatsTheFirstPlay) {
  datBai("3b,5b,7b,9b,Jb,Qb,Kb,Tt,Kc,Kr", MAY1, MAY2, MAY3, 1);
  batDau();
  baoSam();
  danh("3b");
  denHetVan();
  EXPECT_EQ(ban->ketQua.kieu, kieu(KieuKetThuc::SAM_THAT_BAI));
  EXPECT_EQ(ban->van.nguoiChan, 1);
  EXPECT_EQ(ban->van.listHetBai.front(), 0);
  EXPECT_EQ(ban->van.listHetBai.size(), 4u);
  // paid once, to the seat that beat it; the other two pay nothing
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"0>1:6000"}));
  EXPECT_EQ(ban->tienThang, 0);
}

TEST_F(BanSam, AComputerSeatDeclaresAndWins) {
  datBai("3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b", NGUOI_SANH, MAY2, MAY3, 0, /*baoSam=*/1);
  batDau();
  huySam();
  EXPECT_EQ(ban->van.chBaoSam, 1);
  bo();  // the straight 3..9 of seat 1 cannot be beaten
  denHetVan();
  EXPECT_EQ(suKien->nuoc().front(), "1:3b,4b,5b,6b,7b,8b,9b");
  EXPECT_EQ(ban->ketQua.kieu, kieu(KieuKetThuc::SAM_THANH_CONG));
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"0>1:2000", "2>1:2000", "3>1:2000"}));
  EXPECT_EQ(ban->tienThang, 0);
}

TEST_F(BanSam, ThePersonBeatsADeclaringComputerSeat) {
  // seat 3 leads its lowest single, the 7; the person, next, answers with an 8
  datBai("3b,4b,5b,6b,8b,Tb,Qb,Kb,Kc,Kr", MAY2, MAY3, MAY1, 0, 3);
  batDau();
  const int thang0 = soThang();
  huySam();
  danh("8b");
  denHetVan();
  EXPECT_EQ(ban->ketQua.kieu, kieu(KieuKetThuc::SAM_THAT_BAI));
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"3>0:6000"}));
  EXPECT_EQ(ban->tienThang, 6000);
  EXPECT_EQ(soThang(), thang0 + 1) << "beating a declarer is a win";
  EXPECT_EQ(ban->nhatVanTruoc, -1) << "a failed Sâm leaves the last winner as it was";
}

TEST_F(BanSam, AnInstantWinIsPaidAtTheDealAndCountedOnce) {
  datBai("3b,3c,3r,6b,6c,6r,9b,9c,9r,Kt", MAY1, MAY2, MAY3, 1);
  batDau();
  const int thang0 = soThang();
  denHetVan(5);
  EXPECT_EQ(ban->ketQua.kieu, SamLoc::KET_THUC_THANG_TRANG);
  EXPECT_FALSE(dk().hienBaoSam) << "no prompt after an instant win";
  // looking round from the leader, seat 1: the person is last in the order it makes
  EXPECT_EQ(ban->van.listHetBai, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(khoan(SamLoc::TIEN_THANG_TRANG), (std::vector<std::string>{"1>0:2500", "2>0:2500", "3>0:2500"}));
  EXPECT_EQ(ban->tienThang, 7500);
  EXPECT_EQ(soThang(), thang0 + 1);
  // the next deal does not count it again
  vanMoi();
  lich().runUntil(lich().now() + 3);
  EXPECT_EQ(soThang(), thang0 + 1);
}

TEST_F(BanSam, TheLowPurseCheckLowersTheBetAfterAnEnd) {
  datBai("3b,5b,7b,9b,Jb,Qb,Kb,Tt,Kc,Kr", MAY1, MAY2, MAY3, 1);
  tl.cuoc = 1000;
  batDau();
  ban->soCai.datTien(0, 50000);
  baoSam();
  danh("3b");
  denHetVan();
  // 60 x 1000 paid from 50,000: the person is at 0, below the bet
  EXPECT_EQ(tien(0), 0);
  EXPECT_EQ(ban->TienCuoc, 50);
  EXPECT_EQ(engine->store().getInt("key_tien_cuoc", 0), 50);
  const auto tb = suKien->loai(SuKienSam::THONG_BAO);
  ASSERT_FALSE(tb.empty());
  EXPECT_EQ(tb.back().kieu, SamLoc::TB_KHONG_DU_TIEN);
  EXPECT_EQ(tb.back().soTien, 1000);
  EXPECT_EQ(tb.back().soTien2, 50);
}

}  // namespace

namespace {

using namespace sam_test;

// The declarer plays a straight of nine and keeps a lone 2: the lead goes on
// to seat 1, whose first play fails the Sâm, paid once.
TEST_F(BanSam, ADeclarerLeftWithALoneTwoHandsOnTheLeadAndLosesTheSam) {
  datBai("3b,4b,5b,6b,7b,8b,9b,Tb,Jb,2c", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,Kb", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,Kc",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2r", 2);
  batDau();
  baoSam();
  danh("3b,4b,5b,6b,7b,8b,9b,Tb,Jb");
  denHetVan();
  EXPECT_EQ(ban->ketQua.kieu, static_cast<int>(SamLoc::KieuKetThuc::SAM_THAT_BAI));
  EXPECT_EQ(ban->van.nguoiChan, 1);
  EXPECT_EQ(ban->van.listHetBai.size(), 4u);
  EXPECT_EQ(khoan(SamLoc::TIEN_KET_THUC), (std::vector<std::string>{"0>1:6000"}));
  EXPECT_EQ(tien(0), 94000);
}

}  // namespace
