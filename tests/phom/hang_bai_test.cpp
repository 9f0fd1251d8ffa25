// Card rows on screen: marks, overlays, depths and the selection.
#include <gtest/gtest.h>

#include <memory>

#include "ban_ve.h"
#include "phom/danh_sach_bai.h"

using namespace Phom;
using veBai::bai;
using veBai::chu;

namespace {
DanhSach voiCo(const char* text, const char* an, const char* gui) {
  DanhSach cards = bai(text);
  for (BC& c : cards) {
    c.isCayAn = HamVeMang::chua(bai(an), c);
    c.isCayGui = HamVeMang::chua(bai(gui), c);
  }
  return cards;
}
}  // namespace

TEST(PhomDanhSachBai, MarksOverlaysAndDepths) {
  for (bool isDanhDau : {true, false}) {
    platform::ui::Grid grid("hang", 40, 110);
    DanhSachBai row(&grid);
    row.DEPTH = 10;
    row.SCALE = 0.5f;
    row.isDanhDau = isDanhDau;
    row.themDsBai(voiCo("3b 7r 9c", "7r", "9c"), false);
    ASSERT_EQ(row.listBai.size(), 3u);
    EXPECT_EQ(chu(row.listBc), "3b 7r 9c");
    EXPECT_EQ(row.listBai[1]->matNgua->sprite, "7r");
    EXPECT_EQ(row.listBai[1]->goDanhDau->active, isDanhDau);  // eaten: marked only in a marking row
    EXPECT_FALSE(row.listBai[0]->goDanhDau->active);
    EXPECT_TRUE(row.listBai[2]->goGui->active);  // sent: wherever it is shown
    EXPECT_FALSE(row.listBai[1]->goGui->active);
    for (int k = 0; k < 3; ++k) {
      const Bai& b = *row.listBai[k];
      EXPECT_EQ(b.goGui->depth, 10 + 3 * k);
      EXPECT_EQ(b.matNgua->depth, 10 + 3 * k + 1);
      EXPECT_EQ(b.goDanhDau->depth, 10 + 3 * k + 2);
      EXPECT_EQ(b.scale.x, 0.5f);
      EXPECT_FALSE(b.pressable());
    }
    EXPECT_EQ(row.listBai[1]->position.x, 40);  // laid out by the grid
    row.moList();
    for (const Bai* b : row.listBai) EXPECT_TRUE(b->goDanhDau->active);
  }
}

TEST(PhomDanhSachBai, PressingSelectsOneCardOrSeveral) {
  DanhSachBai row;
  row.themDsBai(bai("3b 4b 5b 9r"), true);
  Bai &a = *row.listBai[0], &b = *row.listBai[1];
  ASSERT_TRUE(a.nut->click());
  EXPECT_EQ(row.baiDuocChon, &a);
  EXPECT_EQ(a.matNgua->position.y, Bai::DO_NANG_CHON);
  ASSERT_TRUE(b.nut->click());  // one card at a time: the first one goes down
  EXPECT_EQ(row.baiDuocChon, &b);
  EXPECT_EQ(a.matNgua->position.y, 0);
  EXPECT_FALSE(a.Chon());
  b.nut->click();  // pressed again: no selection
  EXPECT_EQ(row.baiDuocChon, nullptr);
  EXPECT_FALSE(b.Chon());

  row.kichHoatChonNhieu(true);
  a.nut->click();
  b.nut->click();
  EXPECT_TRUE(a.Chon() && b.Chon());
  EXPECT_EQ(chu(row.giaTriChon()), "3b 4b");
  a.nut->click();
  EXPECT_EQ(chu(row.giaTriChon()), "4b");
  EXPECT_EQ(row.baiDuocChon, nullptr);

  row.ChonCacPhom(bai("5b 3b"));  // the proposal of melds
  EXPECT_EQ(chu(row.giaTriChon()), "5b 3b");
  EXPECT_TRUE(row.listBai[2]->Chon());
  row.kichHoatChonNhieu(false);
  for (const Bai* v : row.listBai) EXPECT_FALSE(v->Chon());
  EXPECT_TRUE(row.listChon.empty());
}

TEST(PhomDanhSachBai, RemovalAndSortKeepTheCardsFlags) {
  DanhSachBai row;
  row.isDanhDau = true;
  row.themDsBai(voiCo("13b 1c 7r 1b", "1c", "13b"), true);
  row.listBai[2]->nut->click();
  row.xoaBai(BC(BAY, RO), true);  // another object, the same card
  EXPECT_EQ(chu(row.listBc), "13b 1c 1b");
  EXPECT_EQ(row.baiDuocChon, nullptr);  // the selected card left with its view
  EXPECT_EQ(row.grid->children().size(), 3u);
  EXPECT_EQ(row.listBai[2]->position.x, 2 * row.grid->cellWidth);
  row.sapXepLaiBai();
  EXPECT_EQ(chu(row.listBc), "1b 1c 13b");
  EXPECT_TRUE(row.listBai[1]->goDanhDau->active);  // the eaten ace of clubs
  EXPECT_TRUE(row.listBai[2]->goGui->active);      // the sent king
  EXPECT_TRUE(row.listBai[0]->pressable());
  row.xoaBai(BC(K, CO), true);  // not in the row: nothing happens
  EXPECT_EQ(row.listBai.size(), 3u);
  row.xoaHetBai();
  EXPECT_TRUE(row.listBai.empty() && row.listBc.empty() && row.grid->children().empty());
}

// The scene may tear a row's grid (and with it the views) down before the row
// itself goes: dropping the row then must not touch the views (under the
// address sanitizer a touch is a use after free).
TEST(PhomDanhSachBai, ARowOutlivingItsGridIsDroppedSafely) {
  auto grid = std::make_unique<platform::ui::Grid>("hang", 40, 110);
  auto row = std::make_unique<DanhSachBai>(grid.get());
  row->themDsBai(bai("3b 4b 5b"), true);
  Bai& view = *row->listBai[0];
  EXPECT_EQ(view.dsBai, row.get());
  grid.reset();
  row.reset();
}
