// The Sâm table's view as an observer on a headless engine with a scene root:
// the declare prompt's buttons, the báo-sâm and one-card badges (the seat's
// only one-card mark) shown and hidden with the game, the person's chips in
// plain digits, no card counts, a computer seat's play at depths 5, 10, 15,
// and the end panel's buttons only for a person who won something.
#include <array>
#include <cmath>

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
  // one mark for one card: the table frame's own one-card mark stays off
  EXPECT_FALSE(view->ghe[1].dau.motLa->active);
  EXPECT_EQ(demChu(root, "LAST CARD"), 1);
}

// A declarer down to its last card shows both badges, one clear of the other.
TEST_F(ManHinhSam, ADeclarersTwoBadgesDoNotOverlap) {
  datBai("3b,4b,5b,6b,7b,8b,9b,Tb,Jb,Kc", MAY1, MAY2, MAY3, 1);
  batDau();
  baoSam();
  danh("3b,4b,5b,6b,7b,8b,9b,Tb,Jb");
  ASSERT_TRUE(view->goBaoSam[0]->active);
  ASSERT_TRUE(view->goBao1Cay[0]->active);
  // each badge's box on screen: its centre and half its drawn size
  const auto hop = [this](const ui::Sprite* b) {
    for (const ui::DrawItem& d : ui::drawList(root))
      if (d.node == b) {
        const ui::Vec2 giua = d.world.apply({0, 0}), co = b->drawSize(), k = d.world.scale();
        return std::array<float, 4>{giua.x, giua.y, co.x * k.x / 2, co.y * k.y / 2};
      }
    return std::array<float, 4>{};
  };
  const auto a = hop(view->goBaoSam[0]), b = hop(view->goBao1Cay[0]);
  const bool chong = std::abs(a[0] - b[0]) < a[2] + b[2] && std::abs(a[1] - b[1]) < a[3] + b[3];
  EXPECT_FALSE(chong) << "báo sâm at (" << a[0] << ", " << a[1] << "), one card at (" << b[0] << ", " << b[1] << ")";
}

// The badges' words are texts in the player's language, on ribbons as wide
// as they need.
TEST_F(ManHinhSam, TheBadgesWordsAreThePlayersLanguage) {
  ui::Label::setLookup([](const std::string& key, const std::vector<std::string>&) {
    return key == "Sam_GoBaoSam" ? std::string("A DECLARATION OF SÂM, MUCH LONGER") : key;
  });
  ui::refreshTexts(root);  // a new language
  datBai("3b,4b,5b,6b,7b,8b,9b,Kb,Kc,Kr", MAY1, MAY2, MAY3, 1);
  batDau();
  baoSam();
  ui::Label::setLookup(nullptr);
  for (ui::Sprite* b : {view->goBaoSam[0], view->goBao1Cay[0]}) {
    const ui::Label* chu = nullptr;
    for (const auto& con : b->children())
      if (auto* l = dynamic_cast<const ui::Label*>(con.get())) chu = l;
    ASSERT_NE(chu, nullptr) << b->name << " has its word as a text";
    EXPECT_EQ(chu->key(), b == view->goBaoSam[0] ? "Sam_GoBaoSam" : "Sam_GoBao1Cay");
  }
  ASSERT_TRUE(view->goBaoSam[0]->active);
  const ui::Label& chu = static_cast<const ui::Label&>(*view->goBaoSam[0]->children().front());
  EXPECT_GT(chu.measure().x, 170) << "longer than the ribbon's own width";
  EXPECT_GE(view->goBaoSam[0]->drawSize().x, chu.measure().x + 20) << "the word fits its ribbon";
  ui::refreshTexts(root);
}

TEST_F(ManHinhSam, AComputerWinnersAmountIsDrawnOverItsBadge) {
  // seat 1 leads its straight of nine, then its king, and goes out
  datBai(MAY1, "3b,4b,5b,6b,7b,8b,9b,Tb,Jb,Kc", MAY2, MAY3, 1);
  batDau();
  huySam();
  while (denLuotNguoi(60)) bo();
  denHetVan();
  ASSERT_EQ(ban->ketQua.list[0], 1);
  int huyHieu = -1, soTien = -1, i = 0;
  for (const ui::DrawItem& d : ui::drawList(root)) {
    if (d.node->parent() == view->ghe[1].ketQua) {
      if (d.node->name == "hang-nhat") huyHieu = i;
      if (d.node->name == "congTien") soTien = i;
    }
    ++i;
  }
  ASSERT_GE(huyHieu, 0) << "the winner's badge";
  ASSERT_GE(soTien, 0) << "the winner's amount";
  EXPECT_GT(soTien, huyHieu) << "the badge's ribbon must not hide the amount";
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
  auto& am = static_cast<platform::SilentAudio&>(engine->audio());
  am.clearPlayed();
  danh("2b,2t,2c");
  denHetVan();
  // the thối 2 is announced, the long sentence in a type that keeps the band on the table
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "You went out on a 2 (not allowed) and pay the penalty!");
  EXPECT_LT(view->bao->nen->size.x, 1180.0f);
  EXPECT_EQ(std::fmod(view->bao->nen->size.x, 2.0f), 0.0f) << "a band of whole units shows no seam";
  // a toast meanwhile shows under the band, not across it
  view->hienThongBao("Your bet has been lowered.", 2.0);
  const float duoiBao = view->bao->goc->position.y - view->bao->nen->size.y / 2;
  EXPECT_LT(view->thongBaoLabel->position.y + 30, duoiBao);
  ASSERT_FALSE(am.played().empty());
  EXPECT_TRUE(daPhat("thua")) << "going out on a 2 costs the person: no winning sound";
  EXPECT_FALSE(daPhat("thang"));
  lich().runUntil(lich().now() + 6);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  EXPECT_FALSE(view->ktVan->nutRate->active) << "a person who paid is no winner";
  EXPECT_FALSE(view->ktVan->xemVideo->active);
}

}  // namespace
