// The Chắn table on the virtual clock with fixed decks: the deal, the turn
// (eat, draw, pass, discard), the person's rule errors, wins of a computer and
// of the person, the end of the stock, pause and resume.
#include "ban_fixture.h"
#include "chan/cuoc_sac.h"
#include "chan/kiem_tra_u.h"

namespace Chan::test {
namespace {

using SK = SuKienChan;

TEST_F(BanChan, DealGivesTwentyToTheDealerChosenByTheDealerCard) {
  ban->thietLap.seed = 42;
  ban->thietLap.thangVanTruoc = 3;
  batDau();
  ASSERT_FALSE(suKien->da.empty());
  const SK chia = suKien->da.front();
  ASSERT_EQ(chia.loai, SK::CHIA_BAI);
  EXPECT_EQ(chia.ghe, chonCai(3, chia.bai));
  EXPECT_EQ(chia.so, 23);
  for (int g = 0; g < 4; ++g) EXPECT_EQ(ghe(g).soBai(), g == chia.ghe ? 20 : 19) << "seat " << g;
  EXPECT_EQ(van().soNoc(), 23);
  // the dealer holds a card identical to the dealer card
  EXPECT_GE(KiemTra::coChan(chia.bai, ghe(chia.ghe).lBaiTrenTay), 1);
  EXPECT_EQ(van().kiemTra(), "");
  // the dealer plays first: its turn comes, asking for a discard
  lich().advanceToNext(1);
  ASSERT_GE(suKien->tim(SK::DEN_LUOT), 0);
  EXPECT_EQ(suKien->da[suKien->tim(SK::DEN_LUOT)].ghe, chia.ghe);
}

TEST_F(BanChan, PersonsRankCountsComputersScoringAsMuch) {
  ban->thietLap.seed = 1;
  ban->thietLap.diem = std::array<std::int32_t, 4>{5, 7, 5, -2};
  batDau();
  EXPECT_EQ(van().iThuTu, 3);
  EXPECT_FALSE(van().demDaThay);  // the computers do not remember the cards seen
}

TEST_F(BanChan, FairPlayRemembersWhateverTheRankAndNeverLooksIntoTheStock) {
  ban->thietLap.seed = 1;
  ban->thietLap.diem = std::array<std::int32_t, 4>{50, 0, 0, 0};  // the person leads
  batDau();
  ASSERT_EQ(van().iThuTu, 1);
  EXPECT_TRUE(van().demDaThay);
  EXPECT_NE(ban->banTinhDanh(1).noc, nullptr);  // against a leader the computers look
  ban->thietLap.seed = 1;
  ban->thietLap.congBang = true;
  ban->thietLap.diem = std::array<std::int32_t, 4>{-5, 0, 0, 0};  // the person last
  vanMoi();
  EXPECT_EQ(van().iThuTu, 4);
  EXPECT_TRUE(van().demDaThay);
  EXPECT_EQ(ban->banTinhDanh(1).noc, nullptr);
  ban->thietLap.seed = 1;
  ban->thietLap.congBang = true;
  ban->thietLap.diem = std::array<std::int32_t, 4>{50, 0, 0, 0};
  vanMoi();
  EXPECT_EQ(ban->banTinhDanh(1).noc, nullptr);
}

TEST_F(BanChan, ComputerEatsThePersonsDiscardAsAChan) {
  datBai({"9-van", "9-van", "", ""}, 0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  EXPECT_TRUE(dk().hienDanh);
  EXPECT_FALSE(dk().hienBoc);  // the dealer's first turn: only the discard
  chamVaBam("9-van", &DieuKhienChan::bamDanh);
  lich().advanceToNext(10);
  while (suKien->tim(SK::AN) < 0 && !ban->ketThuc()) lich().advanceToNext(1);
  const int i = suKien->tim(SK::AN);
  ASSERT_GE(i, 0);
  const SK an = suKien->da[i];
  EXPECT_EQ(an.ghe, 1);
  EXPECT_EQ(an.ghe2, 0);
  EXPECT_EQ(an.bai, mot("9-van"));
  EXPECT_EQ(an.bai2, mot("9-van"));
  EXPECT_EQ(KiemTra::coChan(mot("9-van"), ghe(1).lBaiAn), 2);
  EXPECT_TRUE(ghe(0).LBDanh.empty());  // the eaten card left the person's row
  // the eater draws nothing: it discards after its eat
  while (suKien->tim(SK::DANH, 1) < 0 && !ban->ketThuc()) lich().advanceToNext(1);
  EXPECT_EQ(suKien->tim(SK::BOC, 1), -1);
  EXPECT_GT(suKien->tim(SK::DANH, 1), i);
  EXPECT_EQ(van().kiemTra(), "");
}

TEST_F(BanChan, PersonDrawsAndPassesAndTheCardLiesForTheNextSeat) {
  datBai({"", "", "", CAI_DANH_2_VANJ}, 3, "2-sach");
  batDau();
  EXPECT_FALSE(ban->coTheChiaLai());  // a computer's turn
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  EXPECT_TRUE(ban->coTheChiaLai());   // the person's turn: a new game may be dealt
  EXPECT_TRUE(dk().hienBoc);
  EXPECT_TRUE(dk().hienAn);  // seat 3's discard lies on the table
  ASSERT_TRUE(dk().bamBoc());
  ASSERT_TRUE(denHoi(HoiChan::SAU_BOC));
  EXPECT_TRUE(dk().hienDuoi);
  EXPECT_EQ(van().baiBoc, mot("2-sach"));
  EXPECT_TRUE(van().baiBoc->isNoc);
  ASSERT_TRUE(dk().bamDuoi());
  const auto duoi = suKien->loai(SK::DUOI);
  ASSERT_EQ(duoi.size(), 1u);
  EXPECT_EQ(duoi[0].ghe, 0);
  EXPECT_EQ(ghe(0).lBaiDuoi, bai("2-sach"));
  EXPECT_EQ(ghe(0).LBDanh, bai("2-sach"));
  EXPECT_EQ(van().baiCuaTren, mot("2-sach"));
  EXPECT_EQ(van().soNoc(), 22);
  lich().advanceToNext(1);
  EXPECT_EQ(van().nguoiDangDanh, 1);
}

// The person draws 7 Văn, eats it with its own 7 Văn and then discards the
// 2 Vạn that lies in seat 3's row: "Bỏ chắn đánh chắn".
struct LoiDanh : BanChan {
  void denLoi() {
    datBai({"2-vanj 7-van", "", "", CAI_DANH_2_VANJ}, 3, "7-van");
    batDau();
    ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
    ASSERT_TRUE(dk().bamBoc());
    ASSERT_TRUE(denHoi(HoiChan::SAU_BOC));
    chamVaBam("7-van", &DieuKhienChan::bamAn);
    ASSERT_TRUE(denHoi(HoiChan::DANH));
    ASSERT_EQ(van().loiDanh(0, mot("2-vanj")), Loi::BO_CHAN_DANH_CHAN);
    chamVaBam("2-vanj", &DieuKhienChan::bamDanh);
  }
};

TEST_F(LoiDanh, RefusedWithoutAdvancedRules) {
  denLoi();
  const auto loi = suKien->loai(SK::LOI);
  ASSERT_EQ(loi.size(), 1u);
  EXPECT_EQ(loi[0].kieu, Loi::BO_CHAN_DANH_CHAN);
  EXPECT_EQ(loi[0].so, 0);
  EXPECT_EQ(KiemTra::coChan(mot("2-vanj"), ghe(0).lBaiTrenTay), 1);
  EXPECT_FALSE(ghe(0).dau.isBao);
  // asked again
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  EXPECT_TRUE(dk().hienDanh);
}

TEST_F(LoiDanh, CarriedOutAndPenalisedWithAdvancedRules) {
  tuyChon(shell::HangSo::KEY_NANG_CAO, 1);
  denLoi();
  const auto loi = suKien->loai(SK::LOI);
  ASSERT_EQ(loi.size(), 1u);
  EXPECT_EQ(loi[0].so, 1);
  EXPECT_TRUE(ghe(0).dau.isBao);
  EXPECT_EQ(ghe(0).dau.sLoi, Loi::ten(Loi::BO_CHAN_DANH_CHAN));
  EXPECT_EQ(ghe(0).LBDanh.back(), mot("2-vanj"));
  // báo: no eating for the rest of the game
  ban->tuDongNguoiChoi();
  denHetVan();
  int doi0 = 0;
  for (const SK& e : suKien->loai(SK::DIEM))
    if (e.ghe == 0) doi0 += e.so;
  const int w = van().nguoiThang;
  if (w > 0) {
    EXPECT_EQ(doi0, -iDiem(ban->thongKeThang));  // the winner's points, without gà
  } else if (w == 0) {
    EXPECT_EQ(doi0, -iDiem(ban->thongKeThang));  // the person's own win is its penalty
  } else {
    EXPECT_EQ(doi0, 0);
  }
  EXPECT_EQ(suKien->tim(SK::AN, 0, suKien->tim(SK::LOI)), -1) << "the person ate after its báo";
}

TEST_F(BanChan, ComputerWinsOnTheCardItDraws) {
  datBai({"", TAY_CHO_U, "", ""}, 0, "5-vanj");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  dk().cham(ghe(0).lBaiTrenTay.back());
  ASSERT_TRUE(dk().bamDanh());
  denHetVan();
  ASSERT_EQ(van().nguoiThang, 1);
  EXPECT_EQ(suKien->tim(SK::AN, 1), -1);  // one pair from its win, it eats nothing
  EXPECT_EQ(ban->ketQua, "Chánh Tổng ù: Chì, Địa ù, 4 điểm");
  EXPECT_EQ(ghe(1).diem, 4);
  EXPECT_EQ(diemLuu(1), 4);
  EXPECT_EQ(ghe(0).diem, 0);
  EXPECT_TRUE(ghe(1).thongKe.isThong);
  EXPECT_EQ(ban->nguoiBocCai, 1);
  // the winning card went from the drawer's row into the eaten list
  EXPECT_TRUE(ghe(1).LBDanh.empty());
  EXPECT_EQ(van().kiemTra(), "");
  EXPECT_EQ(suKien->loai(SK::KET_THUC).size(), 1u);
}

// Seat 1 deals, discards its Chi chi and then waits on a 5 Văn; every card
// of the stock's first four wins it only 2 or 3 points (no Địa ù after a discard).
struct UNho : BanChan, ::testing::WithParamInterface<bool> {};

TEST_P(UNho, ComputerTakesASmallWinOnlyWithoutFourEleven) {
  const bool luat411 = GetParam();
  tuyChon(shell::HangSo::KEY_U_4_11, luat411 ? 1 : 0);
  datBai({"", std::string(TAY_CHO_U) + " 10-van", "", ""}, 1, "5-van 5-van 5-van 5-van");
  batDau();
  for (int k = 0; k < 400 && van().soNoc() > 19 && !ban->ketThuc(); ++k) {
    if (denHoi(HoiChan::KHONG, 30)) {
      if (dk().hienBoc) dk().bamBoc();
      else if (dk().hienDuoi) dk().bamDuoi();
      else if (dk().hienDanh) chamVaBam(vietDsBai({ghe(0).lBaiTrenTay.back()}), &DieuKhienChan::bamDanh);
    }
  }
  ASSERT_GE(suKien->tim(SK::DANH, 1), 0);
  EXPECT_EQ(suKien->da[suKien->tim(SK::DANH, 1)].bai, mot("10-van"));
  if (luat411) {
    EXPECT_EQ(suKien->tim(SK::U), -1);
    EXPECT_LE(van().soNoc(), 19);
    // the trial left the seat as it was
    EXPECT_EQ(ghe(1).soBai(), 19);
    EXPECT_FALSE(ghe(1).thongKe.isChi);
    EXPECT_TRUE(ghe(1).thongKe.listChan.empty());
  } else {
    denHetVan();
    EXPECT_EQ(van().nguoiThang, 1);
    EXPECT_LE(iDiem(ban->thongKeThang), 3);
  }
}
INSTANTIATE_TEST_SUITE_P(Luat411, UNho, ::testing::Bool());

TEST_F(BanChan, PersonWinsThroughUAndDeclares) {
  datBai({TAY_CHO_U, "", "", CAI_DANH_2_VANJ}, 3, "5-vanj");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  ASSERT_TRUE(dk().bamBoc());
  ASSERT_TRUE(denHoi(HoiChan::U));
  EXPECT_TRUE(dk().hienU);
  EXPECT_FALSE(dk().hienHuy);  // only under 4-11
  EXPECT_FALSE(dk().hienDanh);
  EXPECT_EQ(suKien->loai(SK::MOI_U).size(), 1u);
  ASSERT_TRUE(dk().bamU());
  ASSERT_TRUE(denHoi(HoiChan::XUONG));
  EXPECT_EQ(van().nguoiThang, 0);
  EXPECT_EQ(ban->nguoiBocCai, 0);
  EXPECT_EQ(dsCuoc(ghe(0).thongKe), (DsCuoc{CuocSac::CHI, CuocSac::DIA_U}));
  dk().xuong.chonCuoc(CuocSac::CHI);
  dk().xuong.chonCuoc(CuocSac::DIA_U);
  ASSERT_TRUE(dk().bamXuong());
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(ban->ketQua, "Chì, Địa ù, 4 điểm");
  EXPECT_EQ(ghe(0).diem, 4);
  EXPECT_EQ(diemLuu(0), 4);
  EXPECT_TRUE(ghe(0).thongKe.isThong);
}

TEST_F(BanChan, DrawnGameWhenTheStockRunsOut) {
  ban->thietLap.diem = std::array<std::int32_t, 4>{3, 1, 4, 1};
  datBai({"", "", "", ""}, 3);
  batDau();
  // the person only draws and passes
  for (int k = 0; k < 200 && !ban->ketThuc(); ++k) {
    if (!denHoi()) break;
    if (dk().hienBoc) dk().bamBoc();
    else if (dk().hienDuoi) dk().bamDuoi();
    else if (dk().hienHuy) dk().bamHuy();
    else if (dk().hienDanh) {
      dk().cham(ghe(0).lBaiTrenTay.back());
      dk().bamDanh();
    }
  }
  denHetVan();
  ASSERT_EQ(van().nguoiThang, -1) << ban->ketQua;
  EXPECT_EQ(suKien->loai(SK::HOA).size(), 1u);
  EXPECT_LE(van().soNoc(), 1);
  EXPECT_EQ(ban->nguoiBocCai, 0);
  EXPECT_TRUE(suKien->loai(SK::DIEM).empty());
  EXPECT_EQ(diemLuu(2), 4);
  EXPECT_EQ(van().kiemTra(), "");
}

// A win given up near the end of the stock: the chíu check and the stock
// test still run on that card, and nothing is ever drawn from an empty stock.
TEST_F(BanChan, DeclinedWinStillEndsTheStock) {
  tuyChon(shell::HangSo::KEY_U_4_11, 1);
  tuyChon(shell::HangSo::KEY_NANG_CAO, 1);
  // the 22nd card, which leaves one in the stock, wins for the person
  std::string noc;
  for (const char* c : {"2-vanj", "2-van", "2-sach", "3-vanj", "3-sach", "4-van", "6-sach", "7-van", "7-vanj", "8-vanj",
                        "8-van", "9-vanj", "9-van", "9-sach", "10-van", "2-vanj", "3-sach", "6-vanj", "7-van", "8-van",
                        "9-van", "5-van", "2-sach"})
    noc += std::string(c) + " ";
  datBai({TAY_CHO_U, "", "", ""}, 1, noc);
  batDau();
  int boU = 0;
  for (int k = 0; k < 300 && !ban->ketThuc(); ++k) {
    if (!denHoi()) break;
    if (dk().hienU) {
      ASSERT_TRUE(dk().hienHuy);
      ++boU;
      dk().bamHuy();
    } else if (dk().hienHuy) {
      dk().bamHuy();
    } else if (dk().hienBoc) {
      dk().bamBoc();
    } else if (dk().hienDuoi) {
      dk().bamDuoi();
    } else if (dk().hienDanh) {
      dk().cham(ghe(0).lBaiTrenTay.back());
      dk().bamDanh();
    }
  }
  denHetVan();
  EXPECT_GE(boU, 1);
  ASSERT_EQ(van().nguoiThang, -1) << ban->ketQua;
  const int cuoi = [&] {
    int i = -1;
    for (std::size_t k = 0; k < suKien->da.size(); ++k)
      if (suKien->da[k].loai == SK::BO_U) i = static_cast<int>(k);
    return i;
  }();
  ASSERT_GE(cuoi, 0);
  EXPECT_EQ(suKien->tim(SK::BOC, -2, cuoi), -1) << "a draw after the last win given up";
  EXPECT_GE(suKien->tim(SK::HOA, -2, cuoi), 0);
  EXPECT_EQ(van().soNoc(), 1);
  EXPECT_TRUE(ghe(0).dau.isBoU);
}

TEST_F(BanChan, PauseHoldsTheComputersUntilResumed) {
  ban->thietLap.seed = 5;
  ban->thietLap.nguoiDiDau = -1;
  datBai({"", "", "", ""}, 1);
  batDau();
  lich().advanceToNext(0.6);
  ban->tamDung();
  const std::size_t n = suKien->da.size();
  lich().runUntil(lich().now() + 120);
  EXPECT_EQ(suKien->da.size(), n);
  EXPECT_TRUE(ban->dangTamDung());
  ban->tiepTuc();
  lich().runUntil(lich().now() + 10);
  EXPECT_GT(suKien->da.size(), n);
}

}  // namespace
}  // namespace Chan::test

namespace Chan::test {
namespace {

// Without advanced rules a hand where no card may be discarded would be stuck:
// any card then goes, with the rule error shown as a warning and no penalty.
struct KhongDanhDuoc : BanChan {
  void denHoiDanh() {
    datBai({"", "", "", ""}, 0);
    batDau();
    ASSERT_TRUE(denHoi(HoiChan::DANH));
    // every card of the person's hand lies in the upper seat's row already
    DsBai& hang = ban->van.ghe[3].LBDanh;
    for (const Card& c : ghe(0).lBaiTrenTay) hang.push_back(c.clone());
    ASSERT_TRUE(van().khongDanhDuoc(0));
  }
};

TEST_F(KhongDanhDuoc, AnyCardGoesWithAWarning) {
  denHoiDanh();
  const Card c = ghe(0).lBaiTrenTay.front();
  dk().cham(c);
  ASSERT_TRUE(dk().bamDanh());
  const auto loi = suKien->loai(SuKienChan::LOI);
  ASSERT_EQ(loi.size(), 1u);
  EXPECT_EQ(loi[0].kieu, Loi::BO_CHAN_DANH_CHAN);
  EXPECT_EQ(loi[0].so, 2);
  EXPECT_EQ(ghe(0).soBai(), 19);
  EXPECT_EQ(ghe(0).LBDanh.back(), c);
  EXPECT_FALSE(ghe(0).dau.isBao);
}

TEST_F(KhongDanhDuoc, TheAutomaticDiscardTakesTheLowestSingle) {
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  denHoiDanh();
  const Card thap = ghe(0).lBaiTrenTay.back();
  lich().runUntil(lich().now() + 11.1);
  ASSERT_GE(suKien->tim(SuKienChan::DANH, 0), 0);
  EXPECT_EQ(suKien->da[suKien->tim(SuKienChan::DANH, 0)].bai, thap);
  EXPECT_FALSE(ghe(0).dau.isBao);
}

}  // namespace
}  // namespace Chan::test
