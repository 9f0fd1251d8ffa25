// The bet chooser: opening and pressing rules at their boundaries, play and close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "shell/chon_cuoc.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"

namespace {

using shell::ChonCuoc;
using shell::HangSo;
using shell::LoaiGame;

class ChonCuocTest : public ::testing::Test {
 protected:
  ChonCuocTest() : engine(platform::makeHeadlessEngine()), canh(*engine) {
    for (const char* ten : {"SanhCho", "Phom", "TienLenMienNam", "SamLoc", "Chan"})
      canh.add(ten, [](platform::ui::Scene&) {});
    chonCuoc = &root.add<ChonCuoc>("chonCuoc", *engine, canh);
  }

  void datTien(std::int64_t tien) { shell::HamHeThong(engine->store()).capNhatTienNguoiChoi(tien); }
  std::int64_t cuocDaLuu() { return engine->store().getInt(HangSo::KEY_TIEN_CUOC, -1); }
  // Name of the rung that holds the frame, "" when none does.
  std::string nutCoKhung() {
    if (!chonCuoc->danhDau()) return "";
    return chonCuoc->danhDau()->parent()->name;
  }
  int soKhung() {
    int n = 0;
    std::function<void(platform::ui::Node&)> dem = [&](platform::ui::Node& node) {
      if (node.name == "chon") ++n;
      for (auto& c : node.children()) dem(*c);
    };
    dem(root);
    return n;
  }
  bool bannerWanted() { return dynamic_cast<platform::OfflineAds&>(engine->ads()).bannerWanted(); }

  std::unique_ptr<platform::Engine> engine;
  platform::ui::SceneManager canh;
  platform::ui::Node root{"SanhCho"};
  ChonCuoc* chonCuoc = nullptr;
};

TEST_F(ChonCuocTest, MoBangChonGiuHoacHaCuoc) {
  struct Ca {
    std::int64_t tien;  // -1: first start, no purse stored
    std::int64_t daLuu;  // -1: no bet stored (the chooser reads 100)
    std::int64_t cuoc;
    const char* khung;
  };
  const Ca cases[] = {
      {-1, -1, 100, "C100"},  // first start: 5000 chips cover 100
      {400, -1, 50, "C50"},   // 8 x 100 = 800 is not below 400
      {400, 50, 50, "C50"},   // 8 x 50 = 400 is not below 400: back to 50 (the floor)
      {401, 50, 50, "C50"},
      {800, -1, 50, "C50"},
      {801, -1, 100, "C100"},
      {8000, 1000, 50, "C50"},
      {8001, 1000, 1000, "C1k"},
      {8000000, 1000000, 50, "C50"},
      {8000001, 1000000, 1000000, "C1m"},
      {0, 500, 50, "C50"},
      {1000000000, 200, 200, ""},  // not a rung: kept, no frame
      {1000000000, 5000000000LL, 50, "C50"},  // beyond 32 bits: 50
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("purse " + std::to_string(c.tien) + " bet " + std::to_string(c.daLuu));
    engine->store().deleteAll();
    if (c.tien >= 0) datTien(c.tien);
    if (c.daLuu >= 0) engine->store().setInt(HangSo::KEY_TIEN_CUOC, c.daLuu);
    chonCuoc->capNhatMucCuoc(LoaiGame::TIENLEN);
    EXPECT_TRUE(chonCuoc->active);
    EXPECT_EQ(cuocDaLuu(), c.cuoc);
    EXPECT_EQ(nutCoKhung(), c.khung);
    EXPECT_LE(soKhung(), 1);  // the frame of the earlier opening is gone
  }
}

TEST_F(ChonCuocTest, BamMucChiKhiDuTien) {
  struct Ca {
    std::int64_t tien;
    const char* nut;
    std::int64_t cuocSau;
    const char* khungSau;
  };
  // each case opens with a stored bet of 50 (framed on C50) and presses one rung
  const Ca cases[] = {
      {401, "C50", 50, "C50"},
      {800, "C100", 50, "C50"},  // 800 is not below 800: nothing happens
      {801, "C100", 100, "C100"},
      {8000, "C1k", 50, "C50"},
      {8001, "C1k", 1000, "C1k"},
      {80000, "C10k", 50, "C50"},
      {80001, "C10k", 10000, "C10k"},
      {8000000, "C1m", 50, "C50"},
      {8000001, "C1m", 1000000, "C1m"},
      {8000001, "C500", 500, "C500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.nut) + " with " + std::to_string(c.tien));
    engine->store().deleteAll();
    datTien(c.tien);
    engine->store().setInt(HangSo::KEY_TIEN_CUOC, 50);
    chonCuoc->capNhatMucCuoc(LoaiGame::PHOM);
    ASSERT_TRUE(platform::ui::press(root, c.nut));
    EXPECT_EQ(cuocDaLuu(), c.cuocSau);
    EXPECT_EQ(nutCoKhung(), c.khungSau);
    EXPECT_EQ(soKhung(), 1);
  }
}

TEST_F(ChonCuocTest, ChoiTaiBanCuaGameRoiAnBanner) {
  const std::pair<LoaiGame, const char*> cases[] = {
      {LoaiGame::PHOM, "Phom"}, {LoaiGame::TIENLEN, "TienLenMienNam"}, {LoaiGame::SAMLOC, "SamLoc"}};
  for (auto [loai, canhBan] : cases) {
    chonCuoc->capNhatMucCuoc(loai);
    EXPECT_TRUE(bannerWanted());
    ASSERT_TRUE(platform::ui::press(root, "btChoi"));
    EXPECT_EQ(canh.pendingScene(), canhBan);
    EXPECT_FALSE(bannerWanted());
    canh.applyPending();
  }
}

TEST_F(ChonCuocTest, DongAnBang) {
  chonCuoc->capNhatMucCuoc(LoaiGame::SAMLOC);
  ASSERT_TRUE(platform::ui::press(root, "btDong"));
  EXPECT_FALSE(chonCuoc->active);
  EXPECT_FALSE(platform::ui::press(root, "C100"));  // a hidden panel takes no press
  EXPECT_EQ(canh.pendingScene(), "");
}

TEST_F(ChonCuocTest, NhanMucVaTienCuaBan) {
  datTien(123456);
  chonCuoc->capNhatMucCuoc(LoaiGame::TIENLEN);
  EXPECT_EQ(chonCuoc->nutMuc(10000)->label().text, "$10k");
  EXPECT_EQ(chonCuoc->nutMuc(50)->label().text, "$50");
  auto* tien = root.findAs<platform::ui::Label>("chonCuoc/tien");
  ASSERT_NE(tien, nullptr);
  EXPECT_EQ(tien->key(), "ChonCuoc_TienCuaBan");
  EXPECT_EQ(tien->args(), (std::vector<std::string>{"$123k"}));
  EXPECT_EQ(ChonCuoc::tenCanh(LoaiGame::CHAN), "");
}

}  // namespace
