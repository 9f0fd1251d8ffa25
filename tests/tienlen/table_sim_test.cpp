// Whole games headless: every per-game check holds over a run of seeds, a
// game replays from its seed alone, the checks name what broke, and a
// headless game makes no screen object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/ui/node.h"
#include "table_fixture.h"
#include "tienlen/mo_phong_tlmn.h"

namespace {

using tlmn_test::T;

// What a game came to: the finishing order, each seat's chips, the payments.
std::string tomTat(tlmn::MoPhongTlmn& sim) {
  tlmn::BanChoiTlmn& b = sim.ban();
  std::string s;
  for (int g : b.van.listHetBai) s += std::to_string(g);
  for (std::int64_t t : b.soCai.tatCa()) s += " " + std::to_string(t);
  for (const auto& k : b.soCai.cacKhoan())
    s += " " + std::to_string(k.loai) + ":" + std::to_string(k.tra) + ">" + std::to_string(k.nhan) + "=" +
         std::to_string(k.soTien) + "@" + std::to_string(k.luc);
  return s;
}

TEST(MoPhong, EveryCheckHoldsOverManyGames) {
  platform::log::Capture log;
  tlmn::MoPhongTlmn sim(100);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) ASSERT_EQ(sim.choiMotVan(seed), "") << "seed " << seed;
  EXPECT_EQ(sim.soVan(), 200);
  std::int64_t thang = 0;
  for (const auto& g : sim.ghe) thang += g.thang;
  EXPECT_EQ(thang, 200) << "one first seat a game";
  EXPECT_GT(sim.soVanChoiXong, 170);
  EXPECT_GT(sim.tuDong().soLanDanh, 0);
  EXPECT_GT(sim.tuDong().soLanBo, 0);
  EXPECT_GT(sim.thoiGianAo / 200, 10.0) << "games take their virtual time";
  EXPECT_FALSE(log.contains("thoat khoi while"));
}

TEST(MoPhong, AGameReplaysFromItsSeedAlone) {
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

// The checks catch what they are there for: a card laid twice, a card lost,
// chips that moved outside a payment, a payment the chips do not show, a
// finishing order that is not the four seats, a purse out of step.
TEST(MoPhong, TheChecksNameWhatBroke) {
  tlmn::MoPhongTlmn sim(100);
  ASSERT_EQ(sim.choiMotVan(3), "");
  tlmn::BanChoiTlmn& b = sim.ban();
  ASSERT_EQ(sim.kiemTra(), "");

  b.van.demDanh[0][0] += 1;  // the 3 of spades counted once more
  EXPECT_EQ(sim.kiemTra(), "card 3b is accounted for 2 times");
  b.van.demDanh[0][0] -= 1;

  tlmn::GheTlmn* coBai = nullptr;
  for (tlmn::GheTlmn& g : b.van.ghe)
    if (!g.lBaiTrenTay.empty()) coBai = &g;
  ASSERT_NE(coBai, nullptr) << "seed 3 ends with cards in hand";
  // A card gone from a hand (regrouped, so the grouping agrees), then one
  // gone from the hand but not from its grouping.
  const tlmn::DanhSachBC tay = coBai->lBaiTrenTay;
  coBai->lBaiTrenTay.pop_back();
  coBai->xepLai();
  EXPECT_EQ(sim.kiemTra(), "card " + T({tay.back()}) + " is accounted for 0 times");
  coBai->lBaiTrenTay = tay;
  coBai->xepLai();
  ASSERT_EQ(sim.kiemTra(), "");
  coBai->lBaiTrenTay.pop_back();
  EXPECT_NE(sim.kiemTra().find("'s grouping holds " + std::to_string(tay.size()) + " cards of"),
            std::string::npos)
      << sim.kiemTra();
  coBai->lBaiTrenTay = tay;
  ASSERT_EQ(sim.kiemTra(), "");

  const std::int64_t t2 = b.soCai.tien(2);
  b.soCai.datTien(2, t2 + 50);
  EXPECT_EQ(sim.kiemTra().rfind("seat 2 ends with", 0), 0u) << sim.kiemTra();
  b.soCai.datTien(2, t2);
  ASSERT_EQ(sim.kiemTra(), "");

  const std::vector<int> thuTu = b.van.listHetBai;
  b.van.listHetBai[3] = b.van.listHetBai[0];  // a seat twice, one missing
  EXPECT_EQ(sim.kiemTra(), "the finishing order is not the four seats");
  b.van.listHetBai = thuTu;
  ASSERT_EQ(sim.kiemTra(), "");

  sim.engine().store().setString("key_tien_nguoi_choi_moi", "1");
  EXPECT_EQ(sim.kiemTra(), "the stored purse is not the person's chips");
  sim.engine().store().setString("key_tien_nguoi_choi_moi", std::to_string(b.soCai.tien(0)));
  ASSERT_EQ(sim.kiemTra(), "");

  // A payment recorded whose chips were put back.
  const std::int64_t t1 = b.soCai.tien(1), t3 = b.soCai.tien(3);
  b.soCai.tra(1, 3, 100, tlmn::VE);
  b.soCai.datTien(1, t1);
  b.soCai.datTien(3, t3);
  EXPECT_FALSE(sim.kiemTra().empty());
}

// A headless game makes no screen object: neither the simulator's games nor
// a table played through the person's controls.
TEST(MoPhong, AHeadlessGameMakesNoScreenObject) {
  const std::uint64_t truoc = platform::ui::Node::madeCount();
  tlmn::MoPhongTlmn sim(100);
  for (std::uint64_t seed = 1; seed <= 20; ++seed) ASSERT_EQ(sim.choiMotVan(seed), "");
  EXPECT_EQ(platform::ui::Node::madeCount(), truoc);
}

}  // namespace

namespace tlmn_test {
namespace {

TEST_F(Ban, AHeadlessTableMakesNoScreenObject) {
  const std::uint64_t truoc = platform::ui::Node::madeCount();
  nguoiHetBaiSauHaiNuoc();
  vanMoi();  // a later game, dealt card by card, played by the automatic player
  ban->tuDongNguoiChoi();
  denHetVan();
  EXPECT_EQ(platform::ui::Node::madeCount(), truoc);
}

}  // namespace
}  // namespace tlmn_test
