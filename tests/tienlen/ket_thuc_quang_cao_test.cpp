// The end panel's cross-promotion tiles: after a lost game, when the remote
// settings name both store links and pictures, the second stage shows the two
// tiles with their pictures (here from the store, as on a later run) and
// captions in place of the feedback and video buttons; after a won game, or
// without both links, it shows none.
#include <gtest/gtest.h>

#include "platform/sdl/image_decoder.h"
#include "platform/ui/tween.h"
#include "shell/quang_cao/load_and_cache_image.h"
#include "shell/quang_cao/ma_anh.h"
#include "shell/remote_config.h"
#include "table_fixture.h"
#include "tests/support/pictures.h"
#include "tienlen/view/ban_view.h"

namespace ui = platform::ui;
using shell::loadAndCacheImage;
using shell::RemoteConfig;

namespace tlmn_test {
namespace {

struct QuangCao : Ban {
  ui::Node root{"scene"};
  std::unique_ptr<ui::Tweens> tweens;
  std::unique_ptr<tlmn::BanTlmnView> view;

  void SetUp() override {
    Ban::SetUp();
    loadAndCacheImage::xoaBoNho();
    engine->setImageDecoder(std::make_unique<platform::sdl::SdlImageDecoder>());
    // an earlier run downloaded both pictures
    const std::string anh1 = "https://img.example.org/sam.png", anh2 = "https://img.example.org/phom.png";
    engine->store().setString(loadAndCacheImage::getHashSha256(anh1),
                              shell::ma_anh::base64(vn_test::pictureFile(64, 64, 200, 40, 40)));
    engine->store().setString(loadAndCacheImage::getHashSha256(anh2),
                              shell::ma_anh::base64(vn_test::pictureFile(64, 64, 40, 40, 200)));
    RemoteConfig::GiaTri g = RemoteConfig::macDinh();
    g.quan_cao_link1 = "https://store.example.org/sam";
    g.quan_cao_link2 = "https://store.example.org/phom";
    g.quan_cao_image1 = anh1;
    g.quan_cao_image2 = anh2;
    g.quan_cao_name1 = "Sâm lốc";
    g.quan_cao_name2 = "Phỏm";
    RemoteConfig::dat(g);
    tweens = std::make_unique<ui::Tweens>(lich());
    view = std::make_unique<tlmn::BanTlmnView>(*ban, root, *tweens);
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
    Ban::TearDown();
    RemoteConfig::datLai();
    loadAndCacheImage::xoaBoNho();
  }
  tlmn::KetThucVanTlmn& kt() { return *view->ktVan; }
  // Seat 1 goes out with its one king at once: the person is last.
  void thua() {
    const auto t = baTayMuoiBa();
    datBai(t[0], "Kb", t[1], t[2], 1);
    ban->batDau();
    denHetVan();
  }
  void denGiaiDoanHai() { chay(lich().now() + 5.01); }
};

TEST_F(QuangCao, ALostGameShowsBothTilesWithTheirPicturesInTheSecondStage) {
  thua();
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
  EXPECT_EQ(kt().quancao1->text->text, "Sâm lốc");
  EXPECT_EQ(kt().quancao2->text->text, "Phỏm");
  EXPECT_NE(kt().quancao1->sprite, kt().quancao2->sprite);
  // no download was needed, and pressing a tile opens its store page
  EXPECT_EQ(engine->web().pending(), 0u);
  ASSERT_TRUE(ui::press(root, "quancao2"));
  ASSERT_EQ(engine->urls().opened().size(), 1u);
  EXPECT_EQ(engine->urls().opened().back(), "https://store.example.org/phom");
}

TEST_F(QuangCao, AWonGameOrOneMissingLinkShowsNoTile) {
  nguoiHetBaiNgay();
  denHetVan();
  denGiaiDoanHai();
  EXPECT_FALSE(kt().quanCao->active);
  EXPECT_FALSE(kt().quancao1->coAnh()) << "a won game fills no tile";
  EXPECT_TRUE(kt().nutGopY->active);

  RemoteConfig::GiaTri g = RemoteConfig::giaTri();
  g.quan_cao_link2.clear();
  RemoteConfig::dat(g);
  vanMoi();
  thua();
  denGiaiDoanHai();
  EXPECT_FALSE(kt().quanCao->active);
  EXPECT_FALSE(kt().quancao1->coAnh());
  EXPECT_TRUE(kt().nutVanMoi->active);
}

}  // namespace
}  // namespace tlmn_test
