// The Sâm table's view as an observer on a headless engine with a scene root:
// the declare prompt's buttons, the báo-sâm and one-card badges shown and
// hidden with the game, the person's chips in plain digits, no card counts,
// a computer seat's play at depths 5, 10, 15, and the end panel's buttons
// only for a person who won something.
#include <gtest/gtest.h>

#include "ban_fixture.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "samloc/view/ban_view.h"

namespace ui = platform::ui;

namespace {

using namespace sam_test;

struct ManHinhSam : BanSam {
  ui::Node root{"scene"};
  std::unique_ptr<ui::Tweens> tweens;
  std::unique_ptr<SamLoc::View::BanSamView> view;

  void SetUp() override {
    BanSam::SetUp();
    tweens = std::make_unique<ui::Tweens>(lich());
    view = std::make_unique<SamLoc::View::BanSamView>(*ban, root, *tweens);
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
    BanSam::TearDown();
  }
};

const char* MAY1 = "3c,3r,5c,5r,7c,9c,Jc,Kt,At,2b";
const char* MAY2 = "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,2t";
const char* MAY3 = "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2c";

TEST_F(ManHinhSam, TheDeclarePromptAndTheBadges) {
  datBai("3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", MAY1, MAY2, MAY3, 1);
  batDau();
  ASSERT_TRUE(denHoiSam());
  EXPECT_TRUE(view->btBaoSam->active);
  EXPECT_TRUE(view->btHuySam->active);
  EXPECT_FALSE(view->btDanh->active);
  for (int id = 1; id < 4; ++id) EXPECT_FALSE(view->ghe[id].soBaiLable->active) << "no card counts";
  ASSERT_TRUE(ui::press(root, "btBaoSam"));
  EXPECT_FALSE(view->btBaoSam->active);
  EXPECT_TRUE(view->goBaoSam[0]->active);
  danh("3b,4b,5b,6b,7b,8b,9b");
  danh("Kb,Kr,Kc");
  denHetVan();
  EXPECT_FALSE(view->goBaoSam[0]->active) << "the end hides every badge";
  EXPECT_TRUE(view->ktVan->dangHien());
  lich().runUntil(lich().now() + 6);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  EXPECT_TRUE(view->ktVan->nutRate->active) << "the person won: rating and feedback";
  EXPECT_TRUE(view->ktVan->nutGopY->active);
}

TEST_F(ManHinhSam, AComputerSeatsPlayAndItsLastCard) {
  // seat 1 leads its straight of nine and keeps one card
  datBai(MAY1, "3b,4b,5b,6b,7b,8b,9b,Tb,Jb,Kc", MAY2, MAY3, 1);
  batDau();
  huySam();
  lich().runUntil(lich().now() + 1.6);
  ASSERT_EQ(view->dsVuaDanh->listBai.size(), 9u);
  EXPECT_TRUE(view->goBao1Cay[1]->active);
  EXPECT_FALSE(view->goBao1Cay[2]->active);
}

TEST_F(ManHinhSam, ThePersonsChipsInPlainDigitsAndNoVideoAfterGoingOutOnATwo) {
  datBai("3b,4b,5b,6b,7b,8b,9b,2b,2c,2t", "3c,3r,5c,5r,7c,9c,Jc,Kt,At,Kb", "3t,4t,6c,6r,8c,Tc,Qc,Ac,Ar,Kc",
         "4c,4r,6t,8r,8t,Tr,Qr,Jr,Ab,2r", 0);
  batDau();
  ban->soCai.datTien(0, 10000000);
  view->capNhat(0);
  EXPECT_EQ(view->ghe[0].tienLable->text, "10000000");
  huySam();
  danh("3b,4b,5b,6b,7b,8b,9b");
  danh("2b,2t,2c");
  denHetVan();
  EXPECT_TRUE(view->thongBaoLabel->active) << "the thối-2 toast";
  lich().runUntil(lich().now() + 6);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  EXPECT_FALSE(view->ktVan->nutRate->active) << "a person who paid is no winner";
  EXPECT_FALSE(view->ktVan->xemVideo->active);
}

}  // namespace
