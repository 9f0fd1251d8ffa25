// Whole games headless: every per-game check holds over a run of seeds, a
// game replays from its seed alone, and the display steps change no game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "tienlen/ban_choi_mo_phong.h"

namespace {

// What a game came to: the finishing order, each seat's chips, the payments.
std::string tomTat(tlmn::MoPhongTlmn& sim) {
  tlmn::BanChoiTlmn& b = sim.ban();
  std::string s;
  for (const tlmn::ChoNgoi* g : b.listHetBai) s += std::to_string(g->ID);
  for (const tlmn::ChoNgoi* g : b.cacGhe) s += " " + std::to_string(g->Tien());
  for (const auto& k : b.cacKhoanTien)
    s += " " + std::to_string(k.loai) + ":" + std::to_string(k.tra) + ">" + std::to_string(k.nhan) + "=" +
         std::to_string(k.soTien);
  return s;
}

struct MoPhong : ::testing::Test {
  void SetUp() override {
    tlmn::BanChoiTlmn::vanThang = 1.0f;
    tlmn::BanChoiTlmn::vanThua = 1;
  }
  void TearDown() override { SetUp(); }
};

TEST_F(MoPhong, EveryCheckHoldsOverManyGames) {
  platform::log::Capture log;
  tlmn::MoPhongTlmn sim(100);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) ASSERT_EQ(sim.choiMotVan(seed), "") << "seed " << seed;
  EXPECT_EQ(sim.soVan, 200);
  std::int64_t thang = 0;
  for (const auto& g : sim.ghe) thang += g.thang;
  EXPECT_EQ(thang, 200) << "one first seat a game";
  EXPECT_GT(sim.soVanChoiXong, 170);
  EXPECT_GT(sim.tuDong().soLanDanh, 0);
  EXPECT_GT(sim.tuDong().soLanBo, 0);
  EXPECT_GT(sim.thoiGianAo / 200, 10.0) << "games take their virtual time";
  EXPECT_FALSE(log.contains("thoat khoi while"));
}

TEST_F(MoPhong, AGameReplaysFromItsSeedAlone) {
  tlmn::MoPhongTlmn chuoi(500);
  std::vector<std::string> ketQua;
  for (std::uint64_t seed = 40; seed < 52; ++seed) {
    ASSERT_EQ(chuoi.choiMotVan(seed), "");
    ketQua.push_back(tomTat(chuoi));
  }
  for (std::uint64_t seed : {40u, 45u, 51u}) {
    tlmn::MoPhongTlmn mot(500);
    ASSERT_EQ(mot.choiMotVan(seed), "");
    EXPECT_EQ(tomTat(mot), ketQua[seed - 40]) << "seed " << seed;
  }
}

TEST_F(MoPhong, TheDisplayStepsChangeNoGame) {
  tlmn::MoPhongTlmn nhanh(100, false), day(100, true);
  for (std::uint64_t seed = 7; seed < 27; ++seed) {
    ASSERT_EQ(nhanh.choiMotVan(seed), "");
    ASSERT_EQ(day.choiMotVan(seed), "");
    EXPECT_EQ(tomTat(nhanh), tomTat(day)) << "seed " << seed;
    // The end panel's settlement is the same; only the display makes its pictures.
    const tlmn::KetThucVanTlmn& a = *nhanh.ban().ktVan;
    const tlmn::KetThucVanTlmn& b = *day.ban().ktVan;
    EXPECT_EQ(a.phanXuCuoi.hang, b.phanXuCuoi.hang) << "seed " << seed;
    EXPECT_EQ(a.phanXuCuoi.soTien, b.phanXuCuoi.soTien) << "seed " << seed;
    EXPECT_TRUE(a.ketQua->children().empty()) << "seed " << seed;
    EXPECT_FALSE(b.ketQua->children().empty()) << "seed " << seed;
  }
  EXPECT_NEAR(nhanh.thoiGianAo, day.thoiGianAo, 1.0);
}

}  // namespace

namespace {

// The checks catch what they are there for: a card laid twice, a card lost,
// chips that moved outside a payment, a payment the chips do not show.
TEST_F(MoPhong, TheChecksNameWhatBroke) {
  tlmn::MoPhongTlmn sim(100);
  ASSERT_EQ(sim.choiMotVan(3), "");
  tlmn::BanChoiTlmn& b = sim.ban();
  ASSERT_EQ(sim.kiemTra(), "");

  b.demDanh[0][0] += 1;  // the 3 of spades counted once more
  EXPECT_NE(sim.kiemTra().find("card 3b is accounted for 2 times"), std::string::npos) << sim.kiemTra();
  b.demDanh[0][0] -= 1;

  tlmn::ChoNgoi* coBai = nullptr;
  for (tlmn::ChoNgoi* g : b.cacGhe)
    if (!g->lBaiTrenTay.empty()) coBai = g;
  if (coBai) {
    const tlmn::BC mat = coBai->lBaiTrenTay.back();
    coBai->lBaiTrenTay.pop_back();
    EXPECT_NE(sim.kiemTra().find("accounted for 0 times"), std::string::npos) << sim.kiemTra();
    coBai->lBaiTrenTay.push_back(mat);
    ASSERT_EQ(sim.kiemTra(), "");
  }

  b.may2.Tien(b.may2.Tien() + 50);
  EXPECT_NE(sim.kiemTra().find("May 2 ends with"), std::string::npos) << sim.kiemTra();
  b.may2.Tien(b.may2.Tien() - 50);
  ASSERT_EQ(sim.kiemTra(), "");

  const std::vector<tlmn::ChoNgoi*> thuTu = b.listHetBai;
  b.listHetBai[3] = b.listHetBai[0];  // a seat twice, one missing
  EXPECT_EQ(sim.kiemTra(), "the finishing order is not the four seats");
  b.listHetBai = thuTu;
  ASSERT_EQ(sim.kiemTra(), "");

  b.cacKhoanTien.push_back({tlmn::KhoanTien::VE, 1, 3, 100});
  EXPECT_FALSE(sim.kiemTra().empty());
}

}  // namespace
