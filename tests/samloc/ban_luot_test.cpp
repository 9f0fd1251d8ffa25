// Rounds of the Sâm table on fixed hands: the chop chain and its doubling,
// the lone 2 handing the lead on, pause and resume in a computer's turn, and
// the declare prompt against a deal again.
#include <gtest/gtest.h>

#include "ban_fixture.h"

namespace {

using namespace sam_test;
using SamLoc::SuKienSam;

// The person leads a 2; seat 1 chops it with four 5s, seat 2 with four 9s.
const char* NGUOI_HAI = "2b,3b,4t,6b,7t,Tb,Jt,Qb,Kt,Ab";
const char* MAY1_5 = "5b,5c,5r,5t,3c,6c,8c,Tc,Qc,Ac";
const char* MAY2_9 = "9b,9c,9r,9t,3r,6r,8r,Tr,Qr,Ar";
const char* MAY3_0 = "3t,4c,4r,6t,7c,7r,8t,Jc,Jr,Kc";

TEST_F(BanSam, AChopOfAChopDoublesAndIsPaidWhenTheRoundEnds) {
  datBai(NGUOI_HAI, MAY1_5, MAY2_9, MAY3_0, 0);
  batDau();
  huySam();
  danh("2b");
  EXPECT_EQ(ban->van.mangCacBaiDaDanh[0][12], 1) << "the 2 of spades marked at [suit][rank - 1]";
  bo();  // after 5555 and 9999 (seat 3 cannot answer)
  EXPECT_EQ(ban->van.mangCacBaiDaDanh[3][6], 1) << "the 9 of hearts";
  // seat 1 cannot beat four 9s either: the round ends at seat 2
  ASSERT_TRUE(denLuotNguoi() || ban->ketThuc());
  const std::vector<std::string> nuoc = suKien->nuoc();
  ASSERT_GE(nuoc.size(), 5u);
  EXPECT_EQ((std::vector<std::string>(nuoc.begin(), nuoc.begin() + 5)),
            (std::vector<std::string>{"0:2b", "1:5b,5t,5r,5c", "2:9b,9t,9r,9c", "3:bo", "0:bo"}));
  // 15 for the 2, doubled by the second four: 30 x 100 from seat 1 to seat 2
  EXPECT_EQ(khoan(SamLoc::TIEN_TRAT), (std::vector<std::string>{"1>2:3000"}));
}

TEST_F(BanSam, AFourOfAKindChoppedWithNothingPendingCountsTen) {
  datBai("5b,5c,5r,5t,3b,4t,6b,7t,Tb,Jt", "9b,9c,9r,9t,3c,6c,8c,Tc,Qc,Ac", "2b,3r,6r,8r,Tr,Qr,Ar,Kb,Kr,Qb",
         MAY3_0, 0);
  batDau();
  huySam();
  danh("5b,5t,5r,5c");
  bo();  // after seat 1's four 9s; seats 2 and 3 passed
  lich().runUntil(lich().now() + 1.5);
  const std::vector<std::string> nuoc = suKien->nuoc();
  ASSERT_GE(nuoc.size(), 5u);
  EXPECT_EQ((std::vector<std::string>(nuoc.begin(), nuoc.begin() + 5)),
            (std::vector<std::string>{"0:5b,5t,5r,5c", "1:9b,9t,9r,9c", "2:bo", "3:bo", "0:bo"}));
  EXPECT_EQ(khoan(SamLoc::TIEN_TRAT), (std::vector<std::string>{"0>1:1000"}));
}

TEST_F(BanSam, ALoneTwoHandsTheLeadOn) {
  // the person plays a straight of nine and keeps only a 2; nobody beats it
  datBai("3b,4b,5b,6b,7b,8b,9b,Tb,Jb,2c", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,Kb", 0);
  batDau();
  huySam();
  danh("3b,4b,5b,6b,7b,8b,9b,Tb,Jb");
  // the three passes, then a new round led by seat 1, not by the person
  lich().runUntil(lich().now() + 8);
  const auto luot = suKien->loai(SuKienSam::DEN_LUOT);
  ASSERT_GE(luot.size(), 5u);
  EXPECT_EQ(luot[4].ghe, 1);
  EXPECT_FALSE(suKien->loai(SuKienSam::LUOT_MOI).empty());
  EXPECT_EQ(suKien->loai(SuKienSam::BAO_MOT_CAY).front().ghe, 0);
  const std::vector<std::string> nuoc = suKien->nuoc();
  ASSERT_GE(nuoc.size(), 5u);
  EXPECT_EQ(nuoc[4].substr(0, 2), "1:") << "seat 1 leads the new round";
}

TEST_F(BanSam, PauseInAComputersTurnHoldsTheGameUntilResumed) {
  datBai("3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2c", 1);
  batDau();
  huySam();
  // seat 1's turn comes after the 1 s wait; pause while it thinks
  lich().runUntil(lich().now() + 1.2);
  ASSERT_EQ(ban->van.nguoiDangDanh, 1);
  ASSERT_TRUE(suKien->nuoc().empty());
  ban->tamDung();
  lich().runUntil(lich().now() + 60);
  EXPECT_TRUE(suKien->nuoc().empty()) << "nothing is played while paused";
  EXPECT_TRUE(ban->dangTamDung());
  ban->tiepTuc();
  lich().runUntil(lich().now() + 0.01);
  EXPECT_EQ(suKien->nuoc().size(), 1u) << "the turn goes on at once";
  EXPECT_TRUE(denLuotNguoi());
}

TEST_F(BanSam, DealAgainDuringTheDeclarePromptStartsAFreshPrompt) {
  datBai("3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2c", 0);
  batDau();
  ASSERT_TRUE(denHoiSam());
  EXPECT_TRUE(ban->coTheChiaLai());
  vanMoi();  // the room's deal again
  // the buttons go with the reset, and nothing is accepted before the next prompt
  EXPECT_FALSE(dk().hienBaoSam);
  EXPECT_FALSE(dk().bamBaoSam());
  EXPECT_FALSE(dk().bamHuySam());
  EXPECT_FALSE(ban->coTheChiaLai()) << "no deal again while the deal is on";
  ASSERT_TRUE(denHoiSam());
  EXPECT_EQ(suKien->loai(SuKienSam::HOI_BAO_SAM).size(), 1u);
  ASSERT_TRUE(dk().bamBaoSam());
  EXPECT_FALSE(dk().bamHuySam()) << "one answer per game";
  lich().runUntil(lich().now() + 3);
  EXPECT_EQ(suKien->loai(SuKienSam::BAO_SAM).size(), 1u);
  EXPECT_EQ(suKien->loai(SuKienSam::DEN_LUOT).size(), 1u) << "one turn routine";
}

TEST_F(BanSam, AnUnplayableSelectionIsRefusedWithTheToast) {
  datBai("3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2c", 0);
  batDau();
  huySam();
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_TRUE(dk().cham(C("3b")));
  ASSERT_TRUE(dk().cham(C("9b")));  // leading: taps pile up in tap order
  EXPECT_EQ(T(dk().chon), "3b,9b");
  EXPECT_FALSE(dk().danhDuoc);
  EXPECT_FALSE(dk().bamDanh());
  const auto tb = suKien->loai(SuKienSam::THONG_BAO);
  ASSERT_EQ(tb.size(), 1u);
  EXPECT_EQ(tb[0].kieu, SamLoc::TB_CHON_CAY_DANH);
  EXPECT_TRUE(dk().hienNut) << "the turn goes on";
}

}  // namespace
