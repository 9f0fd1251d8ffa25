// What the table shows as it happens: the person's money popup over the hand,
// the banner of a chop, a thối, a cóng and an instant win (with a sound), the
// passed tags kept until the round ends, the rank badge as a seat goes out and
// the mark of a seat down to one card.
#include <algorithm>

#include "platform/services/audio.h"
#include "shell/text_tien.h"
#include "view_fixture.h"

namespace tlmn_test {
namespace {

using Bao = BanCoView;

// The person's red 2 is chopped by seat 1 and the round ends: the person's
// loss rises over the hand, drawn above every card of it.
TEST_F(Bao, ThePersonsMoneyPopupIsDrawnAboveTheHand) {
  datBai("2c,3b,4b,8r,9r,Tr,Jr,Qr,Kr,Ar,Ac", "5b,5t,6b,6t,7b,7t,9c", "Jb,Qc", "3t,4t,9b", 0);
  ban->batDau();
  danh("2c");
  while (khoan(tlmn::TRAT).empty() && denLuotNguoi(60) && dk().hienBo) bo();
  ASSERT_EQ(khoan(tlmn::TRAT), (std::vector<std::string>{"0>1:400"}));
  const platform::ui::Node* tru = view->ghe[0].ketQua->find("truTien");
  ASSERT_NE(tru, nullptr) << "the person's loss shows";
  int caoNhat = -1;
  for (table::Bai* b : view->ghe[0].dsBaiTay->listBai)
    for (const platform::ui::Node* n : {static_cast<platform::ui::Node*>(b->matNgua), static_cast<platform::ui::Node*>(&b->nut->label())})
      caoNhat = std::max(caoNhat, doSau(*n));
  ASSERT_GT(caoNhat, 0);
  EXPECT_GT(doSau(*tru), caoNhat);
  EXPECT_LT(doSau(*tru), view->ktVan->goc->depth) << "and under the end panel";
}

const std::vector<std::string>& amThanh(platform::Engine& e) {
  return dynamic_cast<platform::SilentAudio&>(e.audio()).played();
}
bool co(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Seat 1 chops the person's 2: the banner says so with the chop's sound, and
// seat 1, down to one card, is marked. Seats 2 and 3 pass, then the person:
// each keeps its tag until the round ends, and the new round has none.
TEST_F(Bao, AChopIsAnnouncedAndThePassedTagsLastTheRound) {
  datBai("2c,3b,4b,8r,9r,Tr,Jr,Qr,Kr,Ar,Ac", "5b,5t,6b,6t,7b,7t,9c", "Jb,Qc", "3t,4t,9b", 0);
  ban->batDau();
  danh("2c");
  while (nuocDanh(1).empty() && lich().now() < 60) lich().advanceToNext(0.1);
  ASSERT_EQ(nuocDanh(1), (std::vector<std::string>{"5b,5t,6b,6t,7b,7t chat"}));
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "CPU 1 chops!");
  EXPECT_TRUE(co(amThanh(*engine), "chat"));
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_TRUE(view->ghe[1].dau.motLa->active) << "seat 1 holds one card";
  const std::size_t chay1La = tweens->running();
  view->ghe[1].dau.conMotLa(true, tweens.get());
  EXPECT_EQ(tweens->running(), chay1La) << "one pulse per mark";
  EXPECT_FALSE(view->ghe[2].dau.motLa->active);
  EXPECT_EQ(log(2).back(), "2: bo");
  EXPECT_EQ(log(3).back(), "3: bo");
  EXPECT_TRUE(view->ghe[2].dau.theBo->active);
  EXPECT_TRUE(view->ghe[3].dau.theBo->active) << "kept while the round goes on";
  EXPECT_FALSE(view->ghe[1].dau.theBo->active);
  EXPECT_EQ(view->ghe[2].dau.theBo->find("chu")->name, "chu");
  EXPECT_EQ(static_cast<platform::ui::Label*>(view->ghe[2].dau.theBo->find("chu"))->text, "Passed");
  bo();
  EXPECT_TRUE(view->ghe[0].dau.theBo->active);
  while (luc(-1, "luot moi") < 0 && lich().now() < 120) lich().advanceToNext(0.1);
  for (int id = 0; id < 4; ++id) EXPECT_FALSE(view->ghe[id].dau.theBo->active) << "a new round: seat " << id;
  const std::size_t truoc = tweens->running();
  view->ghe[1].dau.xoa();
  EXPECT_FALSE(view->ghe[1].dau.motLa->active);
  EXPECT_EQ(tweens->running(), truoc - 1) << "the mark's pulse stops with it";
}

// The seats going out show their rank as each goes out, while the game goes on.
TEST_F(Bao, GoingOutShowsTheRank) {
  datBai("3b", "4b", "5b", "2c,6b,6t,7b,7t,8b,8t", 0);
  ban->batDau();
  danh("3b");
  chay(lich().now() + 0.1);
  EXPECT_TRUE(view->ghe[0].dau.huyHieu->active);
  EXPECT_EQ(view->ghe[0].dau.huyHieu->sprite, "hang-nhat");
  EXPECT_FALSE(view->ghe[1].dau.huyHieu->active);
  while (hetBai().size() < 2 && lich().now() < 60) lich().advanceToNext(0.05);
  chay(lich().now() + 0.1);
  ASSERT_FALSE(ban->ketThuc());
  EXPECT_EQ(view->ghe[1].dau.huyHieu->sprite, "hang-nhi");
  EXPECT_TRUE(view->ghe[1].dau.huyHieu->active);
  EXPECT_FALSE(view->ghe[3].dau.huyHieu->active);
}

// Seat 1 goes out with its chop while seats 2 and 3 still hold 13: one
// banner names both seats cóng, with a sound.
TEST_F(Bao, CongIsAnnounced) {
  datBai("2c,3b", "5b,5t,6b,6t,7b,7t", "3t,3r,4b,4t,8b,9b,Tb,Jb,Qb,Kb,Ab,8t,9t",
         "4r,5r,6r,7r,8c,9c,Tc,Jt,Qt,Kt,At,2b,2t", 0);
  ban->batDau();
  danh("2c");
  denHetVan();
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "CPU 2, CPU 3: frozen (cóng)!");
  EXPECT_TRUE(co(amThanh(*engine), "bao"));
  for (int id = 0; id < 4; ++id) EXPECT_FALSE(view->ghe[id].dau.huyHieu->active) << "the end panel shows the ranks";
}

// A thối and an instant win are announced, named by seat, in Vietnamese too.
TEST_F(Bao, ThoiAndAnInstantWinAreAnnounced) {
  engine->text().setLanguage("Vietnamese");
  datBai("3b", "4b", "5b", "2c,6b,6t,7b,7t,8b,8t", 0);
  ban->batDau();
  danh("3b");
  denHetVan();
  ASSERT_EQ(khoan(tlmn::THOI), (std::vector<std::string>{"3>2:500"}));
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "May 3 " + engine->text().get("BanCHoi_thoi"));
  const auto t = baTayMuoiBa();
  datBai(t[0], t[1], "2b,2t,2r,2c,Qc,Kb,Kt,Kr,Kc,Ab,At,Ar,Ac", t[2], 1);
  vanMoi();
  chay(lich().now() + 4);
  ASSERT_TRUE(ban->ketThuc());
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), "May 2 tới trắng!");
  chay(lich().now() + 3);
  EXPECT_FALSE(view->bao->dangHien()) << "the banner goes after its time";
}

}  // namespace
}  // namespace tlmn_test
