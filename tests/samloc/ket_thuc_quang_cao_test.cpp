// The Sâm end panel's cross-promotion tiles: after a lost game, when the
// remote settings name both store links and pictures, the second stage shows
// the two tiles with their pictures (here already in the run's memory cache)
// and captions in place of the feedback and rating buttons; after a won game,
// or without both links, it shows none.
#include "platform/ui/canvas.h"
#include "shell/quang_cao/load_and_cache_image.h"
#include "shell/remote_config.h"
#include "view_fixture.h"

namespace {

namespace ui = platform::ui;
using namespace sam_test;
using shell::loadAndCacheImage;
using shell::RemoteConfig;

const char* MAY1 = "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b";
const char* MAY2 = "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t";
const char* MAY3 = "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2c";

struct QuangCao : ManHinhSam {
  void SetUp() override {
    ManHinhSam::SetUp();
    loadAndCacheImage::xoaBoNho();
    // both pictures were downloaded earlier in this run
    const std::string anh1 = "https://img.example.org/tlmn.png", anh2 = "https://img.example.org/phom.png";
    loadAndCacheImage::addTexture(loadAndCacheImage::getHashSha256(anh1), ui::Canvas(64, 64, 1.0f));
    loadAndCacheImage::addTexture(loadAndCacheImage::getHashSha256(anh2), ui::Canvas(48, 48, 1.0f));
    RemoteConfig::GiaTri g = RemoteConfig::macDinh();
    g.quan_cao_link1 = "https://store.example.org/tlmn";
    g.quan_cao_link2 = "https://store.example.org/phom";
    g.quan_cao_image1 = anh1;
    g.quan_cao_image2 = anh2;
    g.quan_cao_name1 = "Tiến lên";
    g.quan_cao_name2 = "Phỏm";
    RemoteConfig::dat(g);
  }
  void TearDown() override {
    ManHinhSam::TearDown();
    RemoteConfig::datLai();
    loadAndCacheImage::xoaBoNho();
  }
  SamLoc::View::KetThucVanSam& kt() { return *view->ktVan; }
  // Seat 1 leads a straight of nine, then its last card: the person (played
  // by the automatic player after the prompt) loses.
  void thua() {
    datBai(MAY1, "3b,4b,5b,6b,7b,8b,9b,Tb,Jb,Kc", MAY2, MAY3, 1);
    batDau();
    huySam();
    ban->tuDongNguoiChoi();
    denHetVan();
  }
  // The person declares Sâm and goes out on a straight and three kings.
  void thang() {
    datBai("3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", MAY1, MAY2, MAY3, 0);
    batDau();
    baoSam();
    danh("3b,4b,5b,6b,7b,8b,9b");
    danh("Kb,Kr,Kc");
    denHetVan();
  }
  void denGiaiDoanHai() { lich().runUntil(lich().now() + 5.01); }
};

TEST_F(QuangCao, ALostGameShowsBothTilesInTheSecondStage) {
  thua();
  ASSERT_LE(ban->tienThang, 0);
  ASSERT_TRUE(kt().dangHien());
  EXPECT_FALSE(kt().quanCao->active) << "hidden until the second stage";
  EXPECT_TRUE(kt().quancao1->coAnh());
  EXPECT_TRUE(kt().quancao2->coAnh());
  denGiaiDoanHai();
  EXPECT_TRUE(kt().quancao1->activeInHierarchy());
  EXPECT_TRUE(kt().quancao2->activeInHierarchy());
  EXPECT_TRUE(kt().nutVanMoi->active);
  EXPECT_FALSE(kt().nutGopY->active);
  EXPECT_FALSE(kt().nutRate->active);
  EXPECT_EQ(kt().quancao1->text->text, "Tiến lên");
  EXPECT_EQ(kt().quancao2->text->text, "Phỏm");
  EXPECT_NE(kt().quancao1->sprite, kt().quancao2->sprite);
  EXPECT_EQ(engine->web().pending(), 0u) << "no download was needed";
  ASSERT_TRUE(ui::press(root, "quancao1"));
  ASSERT_EQ(engine->urls().opened().size(), 1u);
  EXPECT_EQ(engine->urls().opened().back(), "https://store.example.org/tlmn");
}

TEST_F(QuangCao, AWonGameOrOneMissingLinkShowsNoTile) {
  thang();
  ASSERT_GT(ban->tienThang, 0);
  denGiaiDoanHai();
  EXPECT_FALSE(kt().quanCao->activeInHierarchy());
  EXPECT_FALSE(kt().quancao1->coAnh()) << "a won game fills no tile";
  EXPECT_TRUE(kt().nutGopY->active);

  RemoteConfig::GiaTri g = RemoteConfig::giaTri();
  g.quan_cao_link2.clear();
  RemoteConfig::dat(g);
  thua();
  denGiaiDoanHai();
  EXPECT_FALSE(kt().quanCao->activeInHierarchy());
  EXPECT_FALSE(kt().quancao1->coAnh());
  EXPECT_TRUE(kt().nutVanMoi->active);
}

}  // namespace
