// The Sâm table's view as an observer on a headless engine with a scene root:
// the declare prompt's buttons, the báo-sâm badge and the one-card mark (one,
// in the player's language) shown and hidden with the game, the person's chips in plain digits, no card counts,
// a computer seat's play at depths 5, 10, 15, and the end panel's buttons
// only for a person who won something.
#include "view_fixture.h"

namespace ui = platform::ui;

namespace {

using namespace sam_test;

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
  EXPECT_EQ(demChu(*view->ghe[0].goc, "SÂM DECLARED"), 1);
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
  EXPECT_TRUE(view->ghe[1].dau.motLa->active);
  EXPECT_FALSE(view->ghe[2].dau.motLa->active);
  // one mark for one card, in the player's language
  EXPECT_EQ(demChu(root, "1 card!"), 1);
  EXPECT_EQ(view->ghe[1].dau.motLa->findAs<ui::Label>("chu")->text, "1 card!");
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
  // the thối 2 is announced, the long sentence in a type that keeps the band on the table
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "You went out on a 2 (not allowed) and pay the penalty!");
  EXPECT_LT(view->bao->nen->size.x, 1180.0f);
  // a toast meanwhile shows under the band, not across it
  view->hienThongBao("Your bet has been lowered.", 2.0);
  const float duoiBao = view->bao->goc->position.y - view->bao->nen->size.y / 2;
  EXPECT_LT(view->thongBaoLabel->position.y + 30, duoiBao);
  lich().runUntil(lich().now() + 6);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  EXPECT_FALSE(view->ktVan->nutRate->active) << "a person who paid is no winner";
  EXPECT_FALSE(view->ktVan->xemVideo->active);
}

}  // namespace
