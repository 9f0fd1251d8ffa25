// The table's view as an observer on a headless engine with a scene root: the
// person's hand row after the deal, a tap on a card going through the
// controls, the buttons following the controls, a later deal laid out card by
// card, the end panel and the toast; and a view watching changes no game.
#include <gtest/gtest.h>

#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table_fixture.h"
#include "tienlen/tu_dong_tlmn.h"
#include "tienlen/view/ban_view.h"

namespace ui = platform::ui;

namespace tlmn_test {
namespace {

struct ManHinh : Ban {
  ui::Node root{"scene"};
  std::unique_ptr<ui::Tweens> tweens;
  std::unique_ptr<tlmn::BanTlmnView> view;

  void SetUp() override {
    Ban::SetUp();
    tweens = std::make_unique<ui::Tweens>(lich());
    view = std::make_unique<tlmn::BanTlmnView>(*ban, root, *tweens);
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
    Ban::TearDown();
  }
  table::DanhSachBai& hang() { return *view->ghe[0].dsBaiTay; }
  std::string hangChu() {
    tlmn::DanhSachBC v;
    for (const table::Bai* b : hang().listBai) v.emplace_back(b->so, b->chat);
    return T(v);
  }
  table::Bai& the(const std::string& c) {
    const tlmn::BC b = C(c);
    table::Bai* v = hang().tim(b.so, b.chat);
    if (!v) ADD_FAILURE() << "no view of " << c;
    return *v;
  }
};

// The first deal fills the hand row at once; a tap on a card view selects
// through the controls (the view raised); play and pass show as the controls
// say; a press of play lays the cards and the row widens by the cards played.
TEST_F(ManHinh, TheHandRowTapsAndButtonsFollowTheControls) {
  datBai("3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Kc,2b", "4b,Ab", "5b", "6b", 0);
  ban->batDau();
  EXPECT_EQ(hangChu(), "3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,Kr,Kc,2b");
  EXPECT_FALSE(view->btDanh->active) << "not the person's turn yet";
  EXPECT_FALSE(view->btHuyChon->active);
  // Tapped before the turn: selected all the same, with the pair it completes.
  ASSERT_TRUE(the("Kr").nut->click());
  EXPECT_EQ(T(dk().chon), "Kr,Kc");
  EXPECT_TRUE(the("Kr").Chon());
  EXPECT_TRUE(the("Kc").Chon());
  EXPECT_FALSE(the("Qt").Chon());
  EXPECT_EQ(the("Kr").matNgua->position.y, table::Bai::DO_NANG_CHON);
  EXPECT_TRUE(view->btHuyChon->active);
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_TRUE(view->btDanh->active);
  EXPECT_TRUE(view->btDanh->enabled);
  EXPECT_FALSE(view->btBo->active) << "leading: no pass";
  EXPECT_TRUE(view->ghe[0].denLuot->active);
  ASSERT_TRUE(view->btHuyChon->click());
  EXPECT_TRUE(dk().chon.empty());
  EXPECT_FALSE(the("Kr").Chon());
  EXPECT_FALSE(view->btDanh->enabled);
  ASSERT_TRUE(the("Kc").nut->click());
  EXPECT_EQ(T(dk().chon), "Kr,Kc");
  ASSERT_TRUE(view->btDanh->click());
  EXPECT_EQ(log(0), (std::vector<std::string>{"0: luot", "0: danh Kr,Kc"}));
  EXPECT_FALSE(view->btDanh->active);
  EXPECT_FALSE(view->btHuyChon->active);
  chay(lich().now() + 0.5);
  EXPECT_EQ(hangChu(), "3b,4t,5r,6c,7b,8t,9r,Tc,Jb,Qt,2b");
  EXPECT_EQ(view->dsVuaDanh->listBai.size(), 2u) << "the pair on the table";
  EXPECT_EQ(hang().grid->cellWidth, static_cast<float>(hang().Width + 2 * hang().DentaChance))
      << "the row spreads out as the hand shrinks";
  // Seat 1 holds no pair: it passes, drawn dimmed.
  chay(lich().now() + 1.1);
  ASSERT_EQ(log(1), (std::vector<std::string>{"1: luot theo", "1: bo"}));
  EXPECT_FLOAT_EQ(view->ghe[1].baiTayUp->alpha, 0.5f);
  ASSERT_TRUE(denLuotNguoi());
  EXPECT_FLOAT_EQ(view->ghe[1].baiTayUp->alpha, 1.0f) << "a new round";
  EXPECT_TRUE(view->dsVuaDanh->listBai.empty());
  EXPECT_FALSE(view->btBo->active) << "the person leads it";
  // Answering: pass shows, and its press passes.
  danh("3b");
  ASSERT_TRUE(denLuotNguoi());
  ASSERT_TRUE(dk().hienBo);
  EXPECT_TRUE(view->btBo->active);
  EXPECT_TRUE(view->ghe[0].denLuot->active);
  ASSERT_TRUE(view->btBo->click());
  EXPECT_FALSE(view->btBo->active);
  EXPECT_FALSE(view->btDanh->active);
  EXPECT_EQ(log(0).back(), "0: bo");
}

// A later game: the deal is laid out card by card, one card of the person's
// every 0.14 s, and the computer seats' counts go up with it.
TEST_F(ManHinh, ALaterDealIsLaidOutCardByCard) {
  nguoiHetBaiNgay();
  ASSERT_TRUE(ban->ketThuc());
  for (int id = 1; id <= 3; ++id) {
    EXPECT_TRUE(view->ghe[id].goCong->active);
    EXPECT_EQ(view->ghe[id].dsBaiThoi->listBai.size(), 13u) << "its cards laid open";
    EXPECT_FALSE(view->ghe[id].ketQua->children().empty()) << "its rank and money";
  }
  const double t0 = lich().now();
  vanMoi();
  for (int id = 1; id <= 3; ++id) {
    EXPECT_FALSE(ghe(id).isCong);
    EXPECT_FALSE(view->ghe[id].goCong->active);
    EXPECT_TRUE(view->ghe[id].dsBaiThoi->listBai.empty());
    EXPECT_TRUE(view->ghe[id].ketQua->children().empty());
  }
  EXPECT_FALSE(view->ktVan->dangHien());
  chay(t0 + 1.6);
  view->capNhat(0);
  EXPECT_EQ(hang().listBai.size(), 12u);
  EXPECT_EQ(view->ghe[1].soBaiLable->text, "12");
  EXPECT_FALSE(view->ghe[1].baiTayUp->active) << "the backs are being laid";
  chay(t0 + 1.8);
  view->capNhat(0);
  EXPECT_FALSE(view->ghe[3].baiTayUp->active);
  chay(t0 + 1.83);
  view->capNhat(0);
  EXPECT_EQ(hangChu(), T(ghe(0).lBaiTrenTay)) << "the hand in order";
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(view->ghe[id].soBaiLable->text, "13");
    EXPECT_TRUE(view->ghe[id].baiTayUp->active);
    EXPECT_TRUE(view->ghe[id].baiUp->children().empty());
  }
}

// The end panel shows as the game is settled, its new-game button 5 s later;
// the low-purse toast shows for 4 s.
TEST_F(ManHinh, TheEndPanelAndTheLowPurseToast) {
  const auto t = baTayMuoiBa();
  datBai(t[0], "Kb", t[1], t[2], 1);
  ban->thietLap.tien = std::array<std::int64_t, 4>{650, 100000, 100000, 100000};
  ban->batDau();
  EXPECT_FALSE(view->ktVan->dangHien());
  denHetVan();
  const double t0 = lich().now();
  EXPECT_TRUE(view->ktVan->dangHien());
  EXPECT_TRUE(view->ktVan->hangNguoi->active);
  EXPECT_EQ(view->ktVan->hangNguoi->key(), "KetThuc_Bet");
  EXPECT_FALSE(view->ktVan->nutVanMoi->active);
  EXPECT_TRUE(view->thongBaoLabel->active);
  chay(t0 + 3.99);
  EXPECT_TRUE(view->thongBaoLabel->active);
  chay(t0 + 4.01);
  EXPECT_FALSE(view->thongBaoLabel->active) << "the toast shows for 4 s";
  chay(t0 + 4.99);
  EXPECT_FALSE(view->ktVan->nutVanMoi->active);
  chay(t0 + 5.01);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  vanMoi();
  EXPECT_FALSE(view->ktVan->dangHien());
}

// The same seeds played with and without a view give the same games, turn
// for turn at the same times, and the same payments.
TEST(ManHinhXem, AViewWatchingChangesNoGame) {
  const auto choi = [](std::uint64_t seed, bool coView, std::vector<std::string>& ra) {
    auto engine = platform::makeHeadlessEngine(seed);
    tlmn::BanChoiTlmn ban(*engine);
    tlmn::NhatKyTlmn nhatKy(ban);
    tlmn::NguoiChoiTuDong tuDong(seed + 1);
    ban.quyetDinh[0] = &tuDong;
    ui::Node root("scene");
    ui::Tweens tweens(engine->scheduler());
    std::unique_ptr<tlmn::BanTlmnView> view;
    if (coView) view = std::make_unique<tlmn::BanTlmnView>(ban, root, tweens);
    ban.thietLap.seed = seed;
    ban.batDau();
    for (int van = 0; van < 2; ++van) {
      while (!ban.ketThuc() && ban.thoiGianVan() < 600) engine->scheduler().advanceToNext(0.05);
      ASSERT_TRUE(ban.ketThuc());
      for (const auto& d : nhatKy.nhatKy.dong)
        ra.push_back(std::to_string(d.ghe) + ": " + d.viec + " @" + std::to_string(d.luc));
      for (std::int64_t t : ban.soCai.tatCa()) ra.push_back(std::to_string(t));
      if (view) {
        EXPECT_TRUE(view->ktVan->dangHien());
      }
      nhatKy.nhatKy.xoa();
      ban.vanMoi();  // the second game is dealt card by card when the first ended by play
    }
  };
  for (std::uint64_t seed = 7; seed < 15; ++seed) {
    std::vector<std::string> tran, coView;
    choi(seed, false, tran);
    choi(seed, true, coView);
    EXPECT_EQ(tran, coView) << "seed " << seed;
    EXPECT_GT(tran.size(), 10u);
  }
}

}  // namespace
}  // namespace tlmn_test
