// The table's views: the sent overlay and the eaten mark, the person's hand
// row and buttons following the controls, and the end panel's stages (after
// ù only the ù seat keeps its badge; the pot's toast; the new-game button).
#include <gtest/gtest.h>

#include "ban_fixture.h"
#include "phom/view/ban_phom_view.h"
#include "platform/ui/tween.h"

using namespace Phom;
using phom_test::BanPhom;
namespace ui = platform::ui;

namespace {

struct ManHinhPhom : BanPhom {
  ui::Node root{"scene"};
  std::unique_ptr<ui::Tweens> tweens;
  std::unique_ptr<BanPhomView> view;
  void SetUp() override {
    truocBatDau = [this] {
      tweens = std::make_unique<ui::Tweens>(engine->scheduler());
      view = std::make_unique<BanPhomView>(*ban, root, *tweens);
    };
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
  }
  // The view of a card in a row, with the name of its mark (none: "").
  static std::string dau(const table::DanhSachBai& row, const char* ten) {
    const BC c = *BC::tuTenAnh(ten);
    const table::Bai* v = row.tim(c.so, c.chat);
    if (!v) return "missing";
    std::string s;
    for (const auto& n : v->children())
      if (n->name.rfind("Dau", 0) == 0) s += (s.empty() ? "" : " ") + static_cast<ui::Sprite&>(*n).sprite;
    return s;
  }
  const table::DanhSachBai& phom(int g, int hang) { return *view->ghe[g].phomHa[hang]; }
};

void lap(std::deque<std::string>& k, int lan) {
  for (int i = 0; i < lan; ++i) {
    k.push_back("boc");
    k.push_back("danh-boc");
  }
}

}  // namespace

TEST_F(ManHinhPhom, SentCardsShowTheOverlayAndAfterUOnlyTheUSeatKeepsItsBadge) {
  tay = {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 13b 12r 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
         "5r 6r 7r 9t 9r 9c 4b 12b 8c"};
  nguoi.kichBan = {"danh 13r"};
  lap(nguoi.kichBan, 3);
  nguoi.kichBan.push_back("ha");
  for (int g = 1; g < 4; ++g) lap(may.kichBan[g], 4);
  datBan(100);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  ASSERT_EQ(ban->van.nguoiU, 3);
  const std::vector<SuKienPhom> gui = ghi->loai(SuKienPhom::GUI);
  ASSERT_EQ(gui.size(), 3u);
  for (const SuKienPhom& e : gui) EXPECT_EQ(dau(phom(e.ghe2, e.hang), e.bai.tenAnh().c_str()), "card-gui");
  EXPECT_EQ(dau(phom(0, gui[0].hang), "4t"), "");  // a card laid down is not marked
  // the badges: ù on seat 3, last on the three others
  for (int g = 0; g < 4; ++g) EXPECT_EQ(view->ktVan->soHuyHieu(g), 1) << g;
  EXPECT_FALSE(view->ktVan->nutVanMoi->active);
  engine->scheduler().runUntil(engine->scheduler().now() + 3.01);
  for (int g = 0; g < 4; ++g) EXPECT_EQ(view->ktVan->soHuyHieu(g), g == 3 ? 1 : 0) << g;
  EXPECT_FALSE(view->ktVan->nutVanMoi->active);
  engine->scheduler().runUntil(engine->scheduler().now() + 2.0);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  EXPECT_FALSE(view->ktVan->nutGopY->active);  // the person did not win
  // the computer hands are laid open, the face-down hands gone
  for (int g = 1; g < 4; ++g) EXPECT_FALSE(view->ghe[g].baiTayUp->active) << g;
  EXPECT_EQ(view->ghe[1].dsBaiTay->listBai.size(), 3u);
}

TEST_F(ManHinhPhom, TheEatenCardIsMarkedAndThePotsToastComesTwoSecondsAfterU) {
  tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
         "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
  nguoi.kichBan = {"danh 11c"};
  may.kichBan[1] = {"an", "danh 13b"};
  datBan(1000);
  choiDen(0.5 + 2.0 + 0.01);
  EXPECT_EQ(dau(*view->ghe[1].dsBaiAn, "11c"), "card-an");  // shown at the eater, marked
  choi();
  ASSERT_TRUE(ban->ketThuc());
  bool trongPhom = false;
  for (int h = 0; h < 3; ++h) trongPhom = trongPhom || dau(phom(1, h), "11c") == "card-an";
  EXPECT_TRUE(trongPhom);
  EXPECT_FALSE(view->thongBaoLabel->active);
  engine->scheduler().runUntil(engine->scheduler().now() + 2.01);
  EXPECT_TRUE(view->thongBaoLabel->active);
  EXPECT_EQ(view->lblGa->text, "0");
  for (int g = 0; g < 4; ++g) EXPECT_EQ(view->ktVan->soHuyHieu(g), 1) << g;
}

TEST_F(ManHinhPhom, TheHandRowAndTheButtonsFollowTheControls) {
  tay = {"6b 7b 1t 2t 4t 8r 12r 13r 3c 11c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "9b 10b 6t 7t 8t 11t 12t 4r 6r",
         "5b 7r 9r 10r 11r 12b 13t 1r 4b"};
  lap(may.kichBan[1], 1);
  lap(may.kichBan[2], 1);
  may.kichBan[3] = {"boc", "danh 5b"};
  datBan(100);
  choiDen(0.6);
  table::DanhSachBai& hang = *view->ghe[0].dsBaiTay;
  ASSERT_EQ(hang.listBai.size(), 10u);
  EXPECT_TRUE(view->btDanh->active);
  EXPECT_FALSE(view->btBoc->active || view->btAn->active || view->btHa->active);
  EXPECT_FALSE(view->bocBai->enabled);
  const BC j = *BC::tuTenAnh("11c");
  ASSERT_TRUE(hang.tim(j.so, j.chat)->nut->click());
  EXPECT_TRUE(ban->dieuKhien.chon && *ban->dieuKhien.chon == j);
  EXPECT_TRUE(hang.tim(j.so, j.chat)->Chon());
  EXPECT_TRUE(view->btTrai->active);
  // the selected card moves one place left in the hand as shown
  const std::size_t truoc = static_cast<std::size_t>(
      std::find(ban->dieuKhien.thuTu.begin(), ban->dieuKhien.thuTu.end(), j) - ban->dieuKhien.thuTu.begin());
  ASSERT_TRUE(view->btTrai->click());
  EXPECT_EQ(ban->dieuKhien.thuTu[truoc - 1], j);
  EXPECT_TRUE(hang.listBai[truoc - 1]->la(j));
  ASSERT_TRUE(view->btDanh->click());
  EXPECT_EQ(hang.listBai.size(), 9u);
  EXPECT_FALSE(view->btDanh->active);
  choiDen(0.6 + 9.0);
  EXPECT_TRUE(view->btAn->active);
  EXPECT_TRUE(view->btBoc->active);
  EXPECT_TRUE(view->bocBai->enabled);
  ASSERT_TRUE(view->btAn->click());
  EXPECT_EQ(dau(hang, "5b"), "card-an");
  EXPECT_EQ(hang.listBai.size(), 10u);
  // the guide opens over the table and closes
  EXPECT_FALSE(view->guilde->active);
  ASSERT_TRUE(view->goHd->click());
  EXPECT_TRUE(view->guilde->active);
  ASSERT_TRUE(view->guilde->findAs<ui::Button>("btDongHd")->click());
  EXPECT_FALSE(view->guilde->active);
}
