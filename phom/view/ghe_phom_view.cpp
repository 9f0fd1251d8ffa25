#include "phom/view/ghe_phom_view.h"

#include "phom/view/art_phom.h"
#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"

namespace Phom {

namespace ui = platform::ui;
namespace art = platform::ui::art;

namespace {
// Where a seat's parts sit, from the seat's own point.
struct BoCuc {
  ui::Vec2 avata, tay, danh, an;
  std::array<ui::Vec2, 4> phom;
  float coBai;  // the scale of its small rows
};
const BoCuc BO_CUC[4] = {
    // the person, from (0, -280): the hand is the view's own row
    {{-560, 40}, {0, 10}, {260, 175}, {0, 0}, {{{-420, 175}, {-270, 175}, {-120, 175}, {30, 175}}}, 0.5f},
    // seat 1, from (540, 40)
    {{20, 80}, {20, -55}, {-180, 110}, {20, -125}, {{{-180, 45}, {-180, -20}, {-180, -85}, {-180, -150}}}, 0.45f},
    // seat 2, from (0, 215)
    {{-200, 0}, {-100, 0}, {60, 15}, {250, 15}, {{{-170, -65}, {0, -65}, {170, -65}, {340, -65}}}, 0.45f},
    // seat 3, from (-540, 40)
    {{-20, 80}, {-20, -55}, {180, 110}, {-20, -125}, {{{180, 45}, {180, -20}, {180, -85}, {180, -150}}}, 0.45f},
};
// Where a computer seat's hand is laid open at the end.
const ui::Vec2 MO_BAI[4] = {{0, 0}, {-70, -210}, {360, 0}, {70, -210}};

std::unique_ptr<table::DanhSachBai> hang(ui::Node& cha, const std::string& ten, ui::Vec2 p, float coBai, float o,
                                         int depth) {
  auto& luoi = cha.add<ui::Grid>(ten, o, 0.0f);
  luoi.centred = true;
  luoi.position = p;
  luoi.depth = depth;
  auto ds = std::make_unique<table::DanhSachBai>(&luoi, tenHinhBai());
  ds->SCALE = coBai;
  ds->DEPTH = depth;
  ds->Width = ds->WidthChance = static_cast<std::int32_t>(o);
  luoi.cellWidth = o;
  return ds;
}
}  // namespace

void danhDauBai(table::Bai& v, const BC& c) {
  if (c.isCayAn) {
    auto& m = v.add<ui::Sprite>("DauAn", "card-an");
    m.size = v.size;
    m.depth = v.Depth() + 3;
  }
  if (c.isCayGui) {
    auto& m = v.add<ui::Sprite>("DauGui", "card-gui");
    m.size = v.size;
    m.depth = v.Depth() + 3;
  }
}

void capNhatDepth(table::DanhSachBai& row) {
  row.capNhatDepth();
  for (table::Bai* v : row.listBai)
    for (const auto& n : v->children())
      if (n->name.rfind("Dau", 0) == 0 && n->name != "DanhDau") n->depth = v->Depth() + 5;
}

void GhePhomView::tao(ui::Node& parent, int id, const std::string& tenGhe, const std::string& avata) {
  ID = id;
  sTen = tenGhe;
  goc = &parent;
  const BoCuc& b = BO_CUC[id];
  auto& anh = goc->add<ui::Sprite>("avata", avata);
  anh.size = {84, 84};
  anh.position = b.avata;
  anh.depth = 20;
  denLuot = &goc->add<ui::Sprite>("denLuot", "den-luot");
  denLuot->size = {118, 118};
  denLuot->position = b.avata;
  denLuot->depth = 19;
  denLuot->active = false;
  ten = &goc->add<ui::Label>("ten", tenGhe, 20);
  if (id == 0) ten->setKey("ThongTin_Ten");  // "You" / "Bạn": the person's seat in the player's language
  // (the top seat's labels sit beside its avatar, clear of its melds below)
  const ui::Vec2 nhan = id == 2 ? ui::Vec2{b.avata.x - 120, b.avata.y + 10} : ui::Vec2{b.avata.x, b.avata.y - 56};
  ten->position = nhan;
  ten->bold = true;
  ten->shadow = true;
  ten->color = art::kCream;
  ten->depth = 21;
  tien = &goc->add<ui::Label>("tien", "", 18);
  tien->position = {nhan.x, nhan.y - 22};
  tien->color = art::kGoldLight;
  tien->depth = 21;
  ketQua = &goc->add<ui::Node>("ketQua");
  // the person's badge and money at the right of its hand, clear of the rows
  ketQua->position = id == 0 ? ui::Vec2{590, 20} : ui::Vec2{b.avata.x, b.avata.y + 70};
  ketQua->depth = 320;
  if (id == 0) {
    dsBaiTay = hang(*goc, "dsBaiTay", b.tay, 1.0f, 64, 100);
  } else {
    baiTayUp = &goc->add<ui::Sprite>("baiTayUp", "card-back-tay");
    baiTayUp->size = {90, 93};
    baiTayUp->position = b.tay;
    baiTayUp->depth = 22;
    soBai = &baiTayUp->add<ui::Label>("soBai", "", 26);
    soBai->bold = true;
    soBai->shadow = true;
    soBai->color = art::kCream;
    soBai->depth = 1;
    dsBaiTay = hang(*goc, "dsBaiMo", MO_BAI[id], 0.5f, 26, 200);
    dsBaiAn = hang(*goc, "dsBaiAn", b.an, b.coBai, 24, 90);
  }
  dsBaiDanh = hang(*goc, "dsBaiDanh", b.danh, b.coBai, 26, 60);
  for (int i = 0; i < 4; ++i) phomHa[i] = hang(*goc, "phomHa" + std::to_string(i), b.phom[i], b.coBai, 24, 80 + 10 * i);
}

void GhePhomView::ve(const GhePhom& g, bool moBai) {
  dsBaiDanh->themDsBai(g.lBaiDanh, false, false);
  if (g.daHa())
    for (table::Bai* v : dsBaiDanh->listBai) v->setDanhDau(true);  // the discards of a seat that laid down
  for (int i = 0; i < 4; ++i) {
    phomHa[i]->xoaHetBai();
    if (i >= static_cast<int>(g.phomHa.size())) continue;
    for (const BC& c : g.phomHa[i]) danhDauBai(phomHa[i]->themBai(c.so, c.chat, false, false), c);
    capNhatDepth(*phomHa[i]);
  }
  if (ID == 0) return;  // the person's hand is drawn by the table's view
  const DanhSach an = g.anTrenTay();
  dsBaiAn->xoaHetBai();
  if (!moBai)
    for (const BC& c : an) danhDauBai(dsBaiAn->themBai(c.so, c.chat, false, false), c);
  capNhatDepth(*dsBaiAn);
  baiTayUp->active = !moBai && g.soBai() > 0;
  soBai->setText(std::to_string(g.soBai()));
  dsBaiTay->xoaHetBai();
  if (moBai)
    for (const BC& c : g.lBaiTrenTay) danhDauBai(dsBaiTay->themBai(c.so, c.chat, false, false), c);
  capNhatDepth(*dsBaiTay);
}

void GhePhomView::hienTien(std::int64_t t) {
  if (t == tienHien) return;
  tienHien = t;
  tien->setText(shell::HamVeString::sTien(t, true));
}

}  // namespace Phom
