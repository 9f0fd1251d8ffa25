// Whole Phỏm games on the virtual clock with fixed deals: ù by eating, by
// drawing and by sending, the ranking at the end of the pile, the eat at the
// fourth turn, the pot, the transfer of a discard after an eat, and pause.
#include <gtest/gtest.h>

#include "ban_fixture.h"
#include "ban_ve.h"
#include "phom/sap_xep.h"

using namespace Phom;
using phom_test::BanPhom;
using veBai::chu;

namespace {
void lap(std::deque<std::string>& k, int lan) {
  for (int i = 0; i < lan; ++i) {
    k.push_back("boc");
    k.push_back("danh-boc");
  }
}
std::vector<int> loaiTien(const table::SoCai& s) {
  std::vector<int> v;
  for (const table::KhoanTien& k : s.cacKhoan()) v.push_back(k.loai);
  return v;
}
}  // namespace

// Everyone draws and lets the drawn card go; the four lay down at their
// fourth discards in the order 0, 1, 2, 3. The person and seat 3 end on 12
// points: the person laid down first and wins.
TEST_F(BanPhom, ThePileEndsAndEqualPointsGoToTheEarlierLayDown) {
  tay = {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 13b 12b 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
         "5r 6r 7r 9t 9r 9c 6c 5c 1r"};
  nguoi.kichBan = {"danh 13r"};
  lap(nguoi.kichBan, 3);  // the first seat's fourth discard is at its fourth turn
  nguoi.kichBan.push_back("ha");
  for (int g = 1; g < 4; ++g) lap(may.kichBan[g], 4);
  datBan(100);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_TRUE(nguoi.biTuChoi.empty());
  EXPECT_EQ(ban->van.soNoc(), 0);
  const int stt[] = {0, 1, 2, 3}, diem[] = {12, 36, 26, 12};
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(ban->van.ghe[g].sttHa, stt[g]) << g;
    EXPECT_EQ(ban->van.ghe[g].soDiem(), diem[g]) << g;
    EXPECT_EQ(ban->van.ghe[g].phomHa.size(), 2u) << g;
  }
  EXPECT_EQ(ban->nhatVanTruoc, 0);
  const int thuTu[] = {0, 3, 2, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ban->listNguoiChoi[i].ghe, thuTu[i]);
  EXPECT_EQ(tien(0), 100000 + 540);
  EXPECT_EQ(tien(3), 100000 - 100);
  EXPECT_EQ(tien(2), 100000 - 200);
  EXPECT_EQ(tien(1), 100000 - 300);
  EXPECT_EQ(ban->soCai.quy(), 60);
  EXPECT_EQ(ban->tienThang, 600);
  EXPECT_EQ(ban->hangCuoi, (std::array<int, 4>{HANG_NHAT, HANG_BET, HANG_BA, HANG_NHI}));
  EXPECT_EQ(ghi->loai(SuKienPhom::KET_THUC).size(), 1u);
  EXPECT_EQ(ban->soCai.kiemTra(), "");
  // The hands open 0.2 s after the last discard (seat 3's, which lays down with it).
  double danhCuoi = -1;
  for (const auto& [t, e] : ghi->da)
    if (e.loai == SuKienPhom::DANH) danhCuoi = t;
  EXPECT_NEAR(ghi->luc(SuKienPhom::HA_BAI) - danhCuoi, BanChoiPhom::DOI_HA_BAI, 1e-9);
  // The next game starts with the winner.
  EXPECT_EQ(engine->store().getInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0), 1);
  ban->vanMoi();
  EXPECT_EQ(ban->van.caiDau, 0);
}

// Seat 3 makes the discard that empties the pile, lays down and sends its
// last three cards: ù, and the end of the pile settles nothing more.
TEST_F(BanPhom, UByTheLastSendIsTheOneSettlementWhenThePileEnds) {
  tay = {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 13b 12r 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
         "5r 6r 7r 9t 9r 9c 4b 12b 8c"};
  nguoi.kichBan = {"danh 13r"};
  lap(nguoi.kichBan, 3);  // the first seat's fourth discard is at its fourth turn
  nguoi.kichBan.push_back("ha");
  for (int g = 1; g < 4; ++g) lap(may.kichBan[g], 4);
  datBan(100);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(ban->van.nguoiU, 3);
  EXPECT_EQ(ban->van.ghe[3].soBai(), 0);
  // the four of spades onto the person's fours (no neighbour in the hand:
  // the first meld that takes it), the eight onto seat 1's, the queen onto seat 2's run
  const std::vector<SuKienPhom> gui = ghi->loai(SuKienPhom::GUI);
  ASSERT_EQ(gui.size(), 3u);
  const char* card[] = {"4b", "8c", "12b"};
  const char* hang[] = {"4b 4t 4r 4c", "8b 8t 8r 8c", "9b 10b 11b 12b"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gui[i].ghe, 3);
    EXPECT_EQ(gui[i].ghe2, i);
    EXPECT_EQ(gui[i].bai.tenAnh(), card[i]);
    const DanhSach& row = ban->van.ghe[i].phomHa[gui[i].hang];
    EXPECT_EQ(chu(row), hang[i]);
    for (const BC& c : row) EXPECT_EQ(c.isCayGui, c.tenAnh() == card[i]) << c.tenAnh();
  }
  EXPECT_EQ(ghi->loai(SuKienPhom::KET_THUC).size(), 1u);
  EXPECT_EQ(loaiTien(ban->soCai), (std::vector<int>{TIEN_U, TIEN_U, TIEN_U}));
  // a pending end of the pile would have come 0.2 s later: nothing does
  const double ketThuc = ban->thoiGianVan();
  engine->scheduler().runUntil(engine->scheduler().now() + 5);
  EXPECT_EQ(ghi->loai(SuKienPhom::KET_THUC).size(), 1u);
  EXPECT_EQ(ban->thoiGianVan(), ketThuc);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(tien(g), 100000 - 500) << g;
  EXPECT_EQ(tien(3), 100000 + 1500);
  EXPECT_EQ(ban->nhatVanTruoc, 3);
  EXPECT_TRUE(ghi->loai(SuKienPhom::AN_GA).empty());  // an empty pot: no toast
  EXPECT_EQ(engine->store().getInt(shell::HangSo::KEY_SO_VAN, 0), 1);
}

// Seat 1 eats the person's first discard into its third meld, lets its
// loose king go and has its whole hand in melds.
TEST_F(BanPhom, UByEatingTakesThePot) {
  tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
         "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
  nguoi.kichBan = {"danh 11c"};
  may.kichBan[1] = {"an", "danh 13b"};
  datBan(1000);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(ban->van.nguoiU, 1);
  EXPECT_DOUBLE_EQ(ghi->luc(SuKienPhom::AN), 0.5 + 2.0);
  EXPECT_DOUBLE_EQ(ghi->luc(SuKienPhom::U), 0.5 + 2.0 + 1.0);
  EXPECT_EQ(loaiTien(ban->soCai), (std::vector<int>{TIEN_AN, TIEN_VAO_GA, TIEN_U, TIEN_U, TIEN_U, TIEN_GA}));
  EXPECT_EQ(tien(1), 100000 + 900 + 15000 + 100);
  EXPECT_EQ(tien(0), 100000 - 1000 - 5000);
  EXPECT_EQ(tien(2), 100000 - 5000);
  EXPECT_EQ(ban->soCai.quy(), 0);
  ASSERT_EQ(ghi->loai(SuKienPhom::AN_GA).size(), 1u);
  EXPECT_EQ(ghi->loai(SuKienPhom::AN_GA)[0].soTien, 100);
  EXPECT_EQ(ban->hangCuoi, (std::array<int, 4>{HANG_BET, HANG_U, HANG_BET, HANG_BET}));
  EXPECT_EQ(ban->soCai.kiemTra(), "");
}

// Seat 1 draws the jack of hearts into its run and holds ten cards in melds:
// the computer player lays them down without a discard.
TEST_F(BanPhom, UByDrawing) {
  tay = {"1t 2t 4t 6b 7b 8r 12r 13r 3c 4b", "1b 2b 3b 5t 5r 5c 9c 10c 12c", "9b 6t 7t 8t 10b 11t 12t 4r 6r",
         "5b 7r 9r 10r 11r 12b 13t 1r 8b"};
  noc = "11c 2c 3r 13c";
  nguoi.kichBan = {"danh 13r"};
  may.kichBan[1] = {"boc"};
  datBan(500);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_EQ(ban->van.nguoiU, 1);
  EXPECT_TRUE(ban->van.ghe[1].lBaiDanh.empty());
  EXPECT_EQ(ban->van.ghe[1].phomHa.size(), 3u);
  EXPECT_EQ(loaiTien(ban->soCai), (std::vector<int>{TIEN_U, TIEN_U, TIEN_U}));
  EXPECT_EQ(tien(1), 100000 + 7500);
  EXPECT_EQ(tien(3), 100000 - 2500);
}

// Everyone draws and lets go until seat 1, at its fourth turn, eats the
// person's discard: three bets, a tenth of it to the pot; then ù with the
// eaten card, and the pot is seat 1's.
TEST_F(BanPhom, AnEatAtTheFourthTurnPaysThreeBets) {
  tay = {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 12c 13c 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
         "5r 6r 7r 9t 9r 9c 6c 5c 1r"};
  nguoi.kichBan = {"danh 13r"};
  lap(nguoi.kichBan, 3);  // the third draw is the jack of hearts
  nguoi.kichBan.push_back("ha");
  lap(may.kichBan[1], 3);
  may.kichBan[1].push_back("an");
  may.kichBan[1].push_back("danh 11r");
  for (int g = 2; g < 4; ++g) lap(may.kichBan[g], 3);
  datBan(1000);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_TRUE(nguoi.biTuChoi.empty());
  const std::vector<SuKienPhom> an = ghi->loai(SuKienPhom::AN);
  ASSERT_EQ(an.size(), 1u);
  EXPECT_EQ(an[0].bai.tenAnh(), "11c");
  EXPECT_EQ(an[0].ghe2, 0);
  const std::vector<table::KhoanTien>& k = ban->soCai.cacKhoan();
  ASSERT_GE(k.size(), 2u);
  EXPECT_EQ(k[0].soTien, 2700);
  EXPECT_EQ(k[1].soTien, 300);
  EXPECT_EQ(k[1].nhan, table::SoCai::QUY);
  EXPECT_EQ(ban->van.nguoiU, 1);
  EXPECT_EQ(tien(1), 100000 + 2700 + 15000 + 300);
  EXPECT_EQ(tien(0), 100000 - 3000 - 5000);
  EXPECT_EQ(ban->soCai.kiemTra(), "");
}

// The person eats seat 3's discard and lets a card go at once, before the
// transfer would have been shown: the discard moved is the first seat's, to
// seat 3, the seat eaten from.
TEST_F(BanPhom, AQuickPersonAfterAnEatDoesNotChangeTheTransfer) {
  tay = {"6b 7b 1t 2t 4t 8r 12r 13r 3c 11c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "9b 10b 6t 7t 8t 11t 12t 4r 6r",
         "5b 7r 9r 10r 11r 12b 13t 1r 4b"};
  nguoi.kichBan = {"danh 11c", "an", "danh 13r"};
  lap(may.kichBan[1], 1);
  lap(may.kichBan[2], 1);
  may.kichBan[3] = {"boc", "danh 5b"};
  datBan(100);
  choiDen(0.5 + 3 * 3.0 + 0.01);
  EXPECT_TRUE(nguoi.biTuChoi.empty());
  ASSERT_EQ(ghi->loai(SuKienPhom::AN).size(), 1u);
  EXPECT_EQ(chu(ban->van.ghe[3].lBaiDanh), "11c");
  EXPECT_EQ(chu(ban->van.ghe[0].lBaiDanh), "13r");
  const std::vector<SuKienPhom> chuyen = ghi->loai(SuKienPhom::CHUYEN_BAI);
  ASSERT_EQ(chuyen.size(), 1u);
  EXPECT_EQ(chuyen[0].ghe, 0);
  EXPECT_EQ(chuyen[0].ghe2, 3);
  EXPECT_EQ(ban->van.haDau, 1);
  EXPECT_EQ(tien(3), 100000 - 100);
  EXPECT_EQ(tien(0), 100000 + 90);
}

TEST_F(BanPhom, PauseHoldsAComputerTurnAndResumeGoesOn) {
  tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
         "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
  nguoi.kichBan = {"danh 11c"};
  may.kichBan[1] = {"an", "danh 13b"};
  datBan(1000);
  choiDen(1.5);  // seat 1 is waiting to eat
  ban->tamDung();
  choiDen(20);
  EXPECT_TRUE(ghi->loai(SuKienPhom::AN).empty());
  EXPECT_FALSE(ban->ketThuc());
  ban->tiepTuc();
  EXPECT_EQ(ghi->loai(SuKienPhom::AN).size(), 1u);  // at once: its wait was over
  choiDen(20.99);
  EXPECT_FALSE(ban->ketThuc());
  choiDen(21.01);
  EXPECT_TRUE(ban->ketThuc());
  EXPECT_EQ(ban->van.nguoiU, 1);
}

TEST_F(BanPhom, ThePersonsButtonsShowOnlyWhatIsLegal) {
  tay = {"6b 7b 1t 2t 4t 8r 12r 13r 3c 11c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "9b 10b 6t 7t 8t 11t 12t 4r 6r",
         "5b 7r 9r 10r 11r 12b 13t 1r 4b"};
  lap(may.kichBan[1], 1);
  lap(may.kichBan[2], 1);
  may.kichBan[3] = {"boc", "danh 5b"};
  datBan(100);
  choiDen(0.6);
  DieuKhienPhom& dk = ban->dieuKhien;
  // The first game: the person holds ten cards and may only discard.
  EXPECT_TRUE(dk.hienDanh);
  EXPECT_FALSE(dk.hienBoc || dk.hienAn || dk.hienHa || dk.hienU);
  EXPECT_FALSE(dk.bamBoc());  // the pile is not pressable
  EXPECT_FALSE(dk.bamDanh());  // nothing selected: a toast
  ASSERT_EQ(ghi->loai(SuKienPhom::THONG_BAO).size(), 1u);
  EXPECT_EQ(ghi->loai(SuKienPhom::THONG_BAO)[0].kieu, TB_CHON_CAY_DANH);
  EXPECT_TRUE(dk.cham(*BC::tuTenAnh("11c")));
  EXPECT_TRUE(ban->coTheChiaLai());
  EXPECT_TRUE(dk.bamDanh());
  EXPECT_FALSE(ban->coTheChiaLai());
  choiDen(0.6 + 9.0);
  // seat 3's five of spades makes a run with the six and seven: Eat shows with Draw
  EXPECT_TRUE(dk.hienAn);
  EXPECT_TRUE(dk.hienBoc);
  EXPECT_FALSE(dk.hienDanh);
  EXPECT_TRUE(dk.bamAn());
  EXPECT_TRUE(dk.hienDanh);
  EXPECT_TRUE(dk.cham(*BC::tuTenAnh("6b")));
  EXPECT_FALSE(dk.bamDanh());  // it holds the eaten card's run together
  EXPECT_EQ(ghi->loai(SuKienPhom::THONG_BAO).back().kieu, TB_KHONG_DANH_CAY_AN);
  EXPECT_TRUE(dk.cham(*BC::tuTenAnh("13r")));
  EXPECT_TRUE(dk.bamDanh());
}

// A later lay-down is given only the eaten cards still in the hand.
TEST(PhomVan, ALaterLayDownFindsTheNewMelds) {
  VanPhom v;
  v.chia({veBai::bai("7b 8b 9b 13r"), {}, {}, {}}, {}, 0);
  BC an = *BC::tuTenAnh("5c");
  an.isCayAn = true;
  v.ghe[0].lBaiAn = {an};  // eaten and laid down earlier
  EXPECT_EQ(veBai::chu(v.tachBai(0).getListPhom()), "7b 8b 9b");
  DanhSach tay = v.ghe[0].lBaiTrenTay;
  // given the whole game's eaten list the split finds nothing
  EXPECT_EQ(SapXep::SapXepPhomCa(tay, v.ghe[0].lBaiAn, false, true, v.mangCacBaiDaDanh).SoBaiPhom(), 0);
}

// A seat's lay-down number is given once a game.
TEST(PhomVan, TheLayDownNumberIsGivenOnce) {
  VanPhom v;
  v.chia({veBai::bai("1b 2b 3b 7t 8t 9t 13r"), veBai::bai("4c"), {}, {}}, {}, 0);
  std::vector<SuKienPhom> out;
  v.ganSttHa(1);
  ASSERT_TRUE(v.haPhom(0, {veBai::bai("1b 2b 3b")}, out));
  ASSERT_TRUE(v.haPhom(0, {veBai::bai("7t 8t 9t")}, out));
  v.ganSttHa(0);
  v.ganSttHa(1);
  EXPECT_EQ(v.ghe[1].sttHa, 0);
  EXPECT_EQ(v.ghe[0].sttHa, 1);
  EXPECT_EQ(v.demNguoiHaphom, 2);
  EXPECT_EQ(v.listHaPhom, std::vector<int>{0});
  EXPECT_FALSE(v.haPhom(0, {veBai::bai("13r 1b 2b")}, out));  // not a meld, not all held
}

// The person plays last: it lays down at the discard that empties the pile
// and sends its two loose cards with the Send button: ù, the one settlement.
TEST_F(BanPhom, UByThePersonsLastSend) {
  cai = 1;
  tay = {"1b 2b 3b 4t 4r 4c 4b 12b 8c", "5t 6t 7t 8b 8t 8r 13b 12r 11r 13c", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
         "5r 6r 7r 9t 9r 9c 2r 3c 7c"};
  lap(nguoi.kichBan, 4);
  for (const char* b : {"ha", "gui 12b", "gui 8c"}) nguoi.kichBan.push_back(b);
  may.kichBan[1] = {"danh 13c"};
  lap(may.kichBan[1], 3);
  for (int g = 2; g < 4; ++g) lap(may.kichBan[g], 4);
  datBan(100);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_TRUE(nguoi.biTuChoi.empty());
  EXPECT_TRUE(nguoi.kichBan.empty());
  EXPECT_EQ(ban->van.soNoc(), 0);
  EXPECT_EQ(ban->van.nguoiU, 0);
  EXPECT_EQ(ban->van.ghe[0].soBai(), 0);
  const std::vector<SuKienPhom> gui = ghi->loai(SuKienPhom::GUI);
  ASSERT_EQ(gui.size(), 2u);
  EXPECT_EQ(gui[0].ghe2, 2);
  EXPECT_EQ(gui[1].ghe2, 1);
  EXPECT_EQ(ghi->loai(SuKienPhom::KET_THUC).size(), 1u);
  EXPECT_EQ(loaiTien(ban->soCai), (std::vector<int>{TIEN_U, TIEN_U, TIEN_U}));
  EXPECT_EQ(tien(0), 100000 + 1500);
  EXPECT_EQ(ban->tienThang, 1500);
  EXPECT_EQ(engine->store().getInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0), 1);
}

// The person plays last and lays down at the discard that empties the pile
// while nobody else has laid down: nothing to send, the hands open a second
// later (not the 0.2 s after a plain last discard).
TEST_F(BanPhom, ALayDownAloneAtThePilesEndOpensTheHandsASecondLater) {
  cai = 1;
  tay = {"1b 2b 3b 4b 4t 4r 4c 12b 8c", "5b 7b 9b 11b 13b 5t 7t 9t 11t 13t", "6b 8b 10b 6t 8t 10t 5r 7r 9r",
         "1t 3t 12t 1r 3r 6r 10r 12r 13r"};
  noc = "2t 2r 8r 11r 1c 2c 3c 5c 6c 7c 9c 10c 11c 12c 13c";
  lap(nguoi.kichBan, 4);
  nguoi.kichBan.push_back("ha");
  may.kichBan[1] = {"danh 13b"};
  lap(may.kichBan[1], 3);
  for (int g = 2; g < 4; ++g) lap(may.kichBan[g], 4);
  datBan(100);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_TRUE(nguoi.biTuChoi.empty());
  EXPECT_EQ(ban->van.soNoc(), 0);
  EXPECT_EQ(ban->van.listHaPhom, std::vector<int>{0});
  const double ha = ghi->luc(SuKienPhom::HA_PHOM);
  ASSERT_GE(ha, 0);
  EXPECT_NEAR(ghi->luc(SuKienPhom::HA_BAI) - ha, 1.0, 1e-9);
  EXPECT_EQ(ghi->loai(SuKienPhom::KET_THUC).size(), 1u);
}

// Sort hides while the person lays down and sends from the fourth discard on,
// and shows again at each turn to draw or eat and to discard.
TEST(PhomDieuKhien, SortShowsAtEachTurnAndHidesForTheLayDown) {
  auto engine = platform::makeHeadlessEngine(7);
  BanChoiPhom ban(*engine);
  ban.van.chia({veBai::bai("1b 2b 3b 7t 8t 9t 13r 12c 5r"), {}, {}, {}}, veBai::bai("4c"), 0);
  ban.van.nguoiDangDanh = 0;
  struct Case {
    int soBaiDanh;
    BuocPhom buoc;
    bool hienXep;
  };
  const Case cases[] = {
      {0, BuocPhom::DANH, true}, {3, BuocPhom::LAY, true}, {3, BuocPhom::HA, true},  {4, BuocPhom::HA, false},
      {4, BuocPhom::GUI, false}, {4, BuocPhom::U, false},  {4, BuocPhom::LAY, true}, {5, BuocPhom::DANH, true},
  };
  for (const Case& c : cases) {
    ban.van.ghe[0].lBaiDanh = DanhSach(c.soBaiDanh, *BC::tuTenAnh("10b"));
    ban.dieuKhien.hien(c.buoc);
    EXPECT_EQ(ban.dieuKhien.hienXep, c.hienXep) << c.soBaiDanh << " discards, step " << static_cast<int>(c.buoc);
  }
}
