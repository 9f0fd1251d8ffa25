// A row uses the views it clears again for its next fill: each such view must
// be exactly what a new one is, and one that was changed in its parts is not
// used again.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/ui/node.h"
#include "tienlen/bai_view.h"
#include "tienlen/danh_sach_bai.h"

namespace {

namespace ui = platform::ui;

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
  if (auto* v = dynamic_cast<const tlmn::Bai*>(&n))
    o << " bai" << v->so << ',' << v->chat << " chon" << v->Chon() << " depth" << v->Depth() << " row" << v->dsBai
      << " click" << v->clickable();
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
  tlmn::DanhSachBai hang(&luoi);
  hang.themDsBai({tlmn::BC(3, 0), tlmn::BC(8, 2), tlmn::BC(13, 3)}, true, true);
  ASSERT_EQ(hang.listBai.size(), 3u);
  // Everything a game and a front end may change on a view.
  std::weak_ptr<void> cu = hang.listBai[1]->lifeToken(), cuNut = hang.listBai[1]->nut->lifeToken();
  for (tlmn::Bai* v : hang.listBai) {
    v->Chon(true);
    v->setDanhDau(true);
    v->rotation = 30;
    v->alpha = 0.5f;
    v->color = ui::rgb(0x336699);
    v->nut->pressedDown = v->nut->hovered = true;
    v->nut->label().setKey("NutDanh");
    v->DanhDau->color = ui::rgb(0xffffff);
  }
  tlmn::TaoBai::ghep(*hang.listBai[2]);  // composed face: its parts changed, so it is not kept
  hang.xoaHetBai();
  EXPECT_TRUE(cu.expired()) << "a view kept for later ends like a destroyed one";
  EXPECT_TRUE(cuNut.expired());
  EXPECT_TRUE(luoi.children().empty());

  const tlmn::DanhSachBC moi = {tlmn::BC(5, 1), tlmn::BC(8, 3), tlmn::BC(12, 0), tlmn::BC(13, 2)};
  hang.themDsBai(moi, false, false);
  ui::Node doiChieu("doiChieu");
  auto& luoiMoi = doiChieu.add<ui::Grid>("luoi", 40.0f, 0.0f);
  tlmn::DanhSachBai hangMoi(&luoiMoi);
  hangMoi.themDsBai(moi, false, false);
  ASSERT_EQ(hang.listBai.size(), moi.size());
  for (size_t i = 0; i < moi.size(); ++i) {
    EXPECT_EQ(hang.listBai[i]->dsBai, &hang);
    hangMoi.listBai[i]->dsBai = &hang;  // the only field that names its row
    EXPECT_EQ(moTa(*hang.listBai[i]), moTa(*hangMoi.listBai[i])) << "view " << i;
  }
}

}  // namespace
