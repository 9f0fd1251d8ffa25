// The end panel's cross-promotion tiles at the Phỏm table: after a lost game,
// when the remote settings name both store links and pictures, the second
// stage (5 s after the end) shows the two tiles with their pictures (here
// from the store, as on a later run) and captions, and no feedback or video
// button; after a won game, or without both links, it shows none.
#include <gtest/gtest.h>

#include "ban_fixture.h"
#include "phom/view/ban_phom_view.h"
#include "platform/sdl/image_decoder.h"
#include "platform/ui/tween.h"
#include "shell/quang_cao/load_and_cache_image.h"
#include "shell/quang_cao/ma_anh.h"
#include "shell/remote_config.h"
#include "tests/support/pictures.h"

namespace ui = platform::ui;
using shell::loadAndCacheImage;
using shell::RemoteConfig;

namespace {

void lap(std::deque<std::string>& k, int lan) {
  for (int i = 0; i < lan; ++i) {
    k.push_back("boc");
    k.push_back("danh-boc");
  }
}

struct QuangCaoPhom : phom_test::BanPhom {
  ui::Node root{"scene"};
  std::unique_ptr<ui::Tweens> tweens;
  std::unique_ptr<Phom::BanPhomView> view;

  void SetUp() override {
    loadAndCacheImage::xoaBoNho();
    engine->setImageDecoder(std::make_unique<platform::sdl::SdlImageDecoder>());
    // an earlier run downloaded both pictures
    const std::string anh1 = "https://img.example.org/tienlen.png", anh2 = "https://img.example.org/sam.png";
    engine->store().setString(loadAndCacheImage::getHashSha256(anh1),
                              shell::ma_anh::base64(vn_test::pictureFile(64, 64, 200, 40, 40)));
    engine->store().setString(loadAndCacheImage::getHashSha256(anh2),
                              shell::ma_anh::base64(vn_test::pictureFile(64, 64, 40, 40, 200)));
    RemoteConfig::GiaTri g = RemoteConfig::macDinh();
    g.quan_cao_link1 = "https://store.example.org/tienlen";
    g.quan_cao_link2 = "https://store.example.org/sam";
    g.quan_cao_image1 = anh1;
    g.quan_cao_image2 = anh2;
    g.quan_cao_name1 = "Tiến lên";
    g.quan_cao_name2 = "Sâm lốc";
    RemoteConfig::dat(g);
    truocBatDau = [this] {
      tweens = std::make_unique<ui::Tweens>(engine->scheduler());
      view = std::make_unique<Phom::BanPhomView>(*ban, root, *tweens);
    };
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
    RemoteConfig::datLai();
    loadAndCacheImage::xoaBoNho();
  }
  Phom::KetThucPhomView& kt() { return *view->ktVan; }
  // Seat 1 eats the person's first discard and makes ù: the person loses.
  void thua() {
    tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
           "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
    nguoi.kichBan = {"danh 11c"};
    may.kichBan[1] = {"an", "danh 13b"};
    datBan(1000);
    choi();
  }
  // The person lays off its last cards at the pile's end: ù, the person wins.
  void thang() {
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
  }
  void denGiaiDoanHai() { engine->scheduler().runUntil(engine->scheduler().now() + 5.01); }
};

TEST_F(QuangCaoPhom, ALostGameShowsBothTilesWithTheirPicturesInTheSecondStage) {
  thua();
  ASSERT_TRUE(ban->ketThuc());
  ASSERT_NE(ban->nhatVanTruoc, 0);
  ASSERT_TRUE(kt().dangHien());
  EXPECT_FALSE(kt().quanCao->active) << "hidden until the second stage";
  EXPECT_TRUE(kt().quancao1->coAnh());
  EXPECT_TRUE(kt().quancao2->coAnh());
  denGiaiDoanHai();
  EXPECT_TRUE(kt().quanCao->activeInHierarchy());
  EXPECT_TRUE(kt().quancao1->activeInHierarchy());
  EXPECT_TRUE(kt().quancao2->activeInHierarchy());
  EXPECT_FALSE(kt().nutGopY->active);
  EXPECT_FALSE(kt().nutVideo->active);
  EXPECT_TRUE(kt().nutVanMoi->active);
  EXPECT_EQ(kt().quancao1->text->text, "Tiến lên");
  EXPECT_EQ(kt().quancao2->text->text, "Sâm lốc");
  EXPECT_NE(kt().quancao1->sprite, kt().quancao2->sprite);
  // no download was needed, and pressing a tile opens its store page
  EXPECT_EQ(engine->web().pending(), 0u);
  ASSERT_TRUE(ui::press(root, "quancao1"));
  ASSERT_EQ(engine->urls().opened().size(), 1u);
  EXPECT_EQ(engine->urls().opened().back(), "https://store.example.org/tienlen");
  // the next game clears them
  ban->vanMoi();
  EXPECT_FALSE(kt().quanCao->activeInHierarchy());
}

TEST_F(QuangCaoPhom, AWonGameShowsNoTile) {
  thang();
  ASSERT_TRUE(ban->ketThuc());
  ASSERT_EQ(ban->nhatVanTruoc, 0);
  denGiaiDoanHai();
  EXPECT_FALSE(kt().quanCao->active);
  EXPECT_FALSE(kt().quancao1->coAnh()) << "a won game fills no tile";
  EXPECT_TRUE(kt().nutGopY->active);
  EXPECT_TRUE(kt().nutVanMoi->active);
}

TEST_F(QuangCaoPhom, OneMissingLinkShowsNoTileAfterALostGame) {
  RemoteConfig::GiaTri g = RemoteConfig::giaTri();
  g.quan_cao_link2.clear();
  RemoteConfig::dat(g);
  thua();
  ASSERT_TRUE(ban->ketThuc());
  denGiaiDoanHai();
  EXPECT_FALSE(kt().quanCao->active);
  EXPECT_FALSE(kt().quancao1->coAnh());
  EXPECT_FALSE(kt().nutGopY->active);
  EXPECT_TRUE(kt().nutVanMoi->active);
}

}  // namespace
