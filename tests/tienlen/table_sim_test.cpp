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
    s += " " + std::to_string(k.loai) + ":" + std::to_string(k.tra) + ">" + std::to_string(k.nhan) +
         "=" + std::to_string(k.soTien);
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
  }
  EXPECT_NEAR(nhanh.thoiGianAo, day.thoiGianAo, 1.0);
}

}  // namespace
