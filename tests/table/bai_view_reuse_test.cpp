// A row uses the views it clears again for its next fill: each such view must
// be exactly what a new one is, and one that was changed in its parts is not
// used again.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/node.h"
#include "table/bai.h"
#include "table/danh_sach_bai.h"

namespace {

namespace ui = platform::ui;

// A card as the rows take it (anything with so and chat), and picture names
// of a game of this test's own.
struct La {
  int so, chat;
};
std::string mat(int so, int chat) {
  return "mat" + std::to_string(so) + "_" + std::to_string(chat);
}
std::string ngang(int chat) {
  return "ngang" + std::to_string(chat);
}
const table::TenHinhBai TEN{&mat, &ngang, 8};

// Every field of a node and its subtree, as text, so two trees compare in one check.
void ghi(const ui::Node& n, std::ostringstream& o) {
  o << n.name << ' ' << static_cast<int>(n.kind()) << " p" << n.position.x << ',' << n.position.y << " s"
    << n.scale.x << ',' << n.scale.y << " r" << n.rotation << " a" << n.active << " d" << n.depth << " c"
    << int(n.color.r) << ',' << int(n.color.g) << ',' << int(n.color.b) << ',' << int(n.color.a) << " al"
    << n.alpha << " sz" << n.size.x << ',' << n.size.y << " an" << n.anchor.x << ',' << n.anchor.y << " b"
    << n.blocksInput;
  if (auto* s = dynamic_cast<const ui::Sprite*>(&n)) o << " sp'" << s->sprite << "'";
  if (auto* b = dynamic_cast<const ui::Button*>(&n))
    o << " bt'" << b->sprite << "' " << b->enabled << b->pressedDown << b->hovered << bool(b->onClick);
  if (auto* l = dynamic_cast<const ui::Label*>(&n))
    o << " lb'" << l->text << "' " << l->fontSize << l->bold << l->shadow << int(l->align) << l->wrapWidth
      << " k'" << l->key() << "' " << l->args().size();
  if (auto* v = dynamic_cast<const table::Bai*>(&n))
    o << " bai" << v->so << ',' << v->chat << " chon" << v->Chon() << " depth" << v->Depth() << " row"
      << v->dsBai << " ten" << v->ten << " click" << v->clickable();
  o << " {";
  for (auto& c : n.children()) ghi(*c, o);
  o << "}";
}

std::string moTa(const ui::Node& n) {
  std::ostringstream o;
  ghi(n, o);
  return o.str();
}

TEST(BaiDungLai, AClearedViewFilledAgainIsExactlyANewOne) {
  ui::Node goc("goc");
  auto& luoi = goc.add<ui::Grid>("luoi", 40.0f, 0.0f);
  table::DanhSachBai hang(&luoi, TEN);
  hang.themDsBai(std::vector<La>{{3, 0}, {8, 2}, {13, 3}}, true, true);
  ASSERT_EQ(hang.listBai.size(), 3u);
  // Everything a game and a front end may change on a view.
  std::weak_ptr<void> cu = hang.listBai[1]->lifeToken(), cuNut = hang.listBai[1]->nut->lifeToken();
  for (table::Bai* v : hang.listBai) {
    v->Chon(true);
    v->setDanhDau(true);
    v->rotation = 30;
    v->alpha = 0.5f;
    v->color = ui::rgb(0x336699);
    v->nut->pressedDown = v->nut->hovered = true;
    v->nut->label().setKey("NutDanh");
    v->DanhDau->color = ui::rgb(0xffffff);
  }
  // A part added to a face (composed art): the view is not kept.
  std::weak_ptr<void> ghep = hang.listBai[2]->lifeToken();
  hang.listBai[2]->matNgua->add<ui::Sprite>("Giua", "giua");
  EXPECT_FALSE(hang.listBai[2]->nguyenBan());
  hang.xoaHetBai();
  EXPECT_TRUE(cu.expired()) << "a view kept for later ends like a destroyed one";
  EXPECT_TRUE(cuNut.expired());
  EXPECT_TRUE(ghep.expired());
  EXPECT_TRUE(luoi.children().empty());

  const std::vector<La> moi = {{5, 1}, {8, 3}, {12, 0}, {13, 2}};
  hang.themDsBai(moi, false, false);
  ui::Node doiChieu("doiChieu");
  auto& luoiMoi = doiChieu.add<ui::Grid>("luoi", 40.0f, 0.0f);
  table::DanhSachBai hangMoi(&luoiMoi, TEN);
  hangMoi.themDsBai(moi, false, false);
  ASSERT_EQ(hang.listBai.size(), moi.size());
  for (size_t i = 0; i < moi.size(); ++i) {
    EXPECT_EQ(hang.listBai[i]->dsBai, &hang);
    EXPECT_TRUE(hang.listBai[i]->nguyenBan());
    EXPECT_EQ(hang.listBai[i]->matNgua->sprite, mat(moi[i].so, moi[i].chat));
    hangMoi.listBai[i]->dsBai = &hang;  // the only field that names its row
    EXPECT_EQ(moTa(*hang.listBai[i]), moTa(*hangMoi.listBai[i])) << "view " << i;
  }
}

// The rank whose index takes two characters has its sideways suit lower; the
// played-earlier mark and the parts sit above the face by depth.
TEST(BaiDungLai, FaceSuitAndDepthFollowTheGamesNaming) {
  ui::Node goc("goc");
  auto& luoi = goc.add<ui::Grid>("luoi", 40.0f, 0.0f);
  table::DanhSachBai hang(&luoi, TEN);
  hang.DEPTH = 10;
  hang.themDsBai(std::vector<La>{{7, 1}, {8, 3}}, true, true);
  ASSERT_EQ(hang.listBai.size(), 2u);
  const table::Bai& a = *hang.listBai[0];
  const table::Bai& b = *hang.listBai[1];
  EXPECT_EQ(b.matNgua->sprite, "mat8_3");
  EXPECT_EQ(b.ChatBeNgang->sprite, "ngang3");
  EXPECT_TRUE(b.ChatBeNgang->active);
  EXPECT_EQ(b.ChatBeNgang->position.y, 58) << "the two-character rank";
  EXPECT_EQ(a.ChatBeNgang->position.y, 0);
  EXPECT_EQ(a.Depth(), 11);
  EXPECT_EQ(b.Depth(), 17);
  EXPECT_EQ(b.DanhDau->depth, 21);
  // A tap on a card goes to the row's game, naming the card.
  std::vector<std::string> cham;
  hang.khiCham = [&cham](table::Bai& v) { cham.push_back(v.matNgua->sprite); };
  EXPECT_TRUE(a.clickable());
  EXPECT_TRUE(hang.listBai[0]->nut->click());
  hang.listBai[1]->enabledButton(false);
  EXPECT_FALSE(hang.listBai[1]->nut->click());
  EXPECT_EQ(cham, (std::vector<std::string>{"mat7_1"}));
}

}  // namespace

namespace {

// A hand row spreads out as it shrinks: each card that leaves it, destroyed
// or taken to the table, widens the cells; a new fill starts at the full width.
TEST(HangBai, ARowSpreadsOutAsItShrinks) {
  ui::Node goc("goc");
  auto& luoi = goc.add<ui::Grid>("luoi", 40.0f, 0.0f);
  table::DanhSachBai hang(&luoi, TEN);
  std::vector<La> tay;
  for (int so = 1; so <= 13; ++so) tay.push_back({so, so % 4});
  hang.themDsBai(tay, true, false);
  EXPECT_EQ(luoi.cellWidth, 40);
  hang.xoaBai(std::vector<La>{tay[0], tay[1], tay[2]});
  EXPECT_EQ(hang.listBai.size(), 10u);
  EXPECT_EQ(luoi.cellWidth, 52) << "three cards played from 13";
  for (size_t k = 0; k < hang.listBai.size(); ++k)
    EXPECT_EQ(hang.listBai[k]->Depth(), hang.DEPTH + 1 + 6 * static_cast<int>(k));
  table::Bai* ra = hang.layRa(tay[5].so, tay[5].chat);
  ASSERT_NE(ra, nullptr);
  EXPECT_EQ(ra->dsBai, nullptr);
  EXPECT_EQ(hang.tim(tay[5].so, tay[5].chat), nullptr);
  EXPECT_EQ(luoi.cellWidth, 56) << "a card taken out to the table";
  EXPECT_EQ(hang.layRa(tay[5].so, tay[5].chat), nullptr);
  EXPECT_EQ(luoi.cellWidth, 56);
  hang.themDsBai(tay, true, false);
  EXPECT_EQ(luoi.cellWidth, 40);
}

}  // namespace
