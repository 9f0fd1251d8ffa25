#include "table/ghe_view.h"

#include <algorithm>

#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"
#include "table/ten_ghe.h"

namespace table {

namespace ui = platform::ui;
namespace art = platform::ui::art;

void GheView::tao(ui::Node& parent, int id, const std::string& ten, int avataSo, ui::Tweens& tweens,
                  const TenHinhBai& tenBai) {
  ID = id;
  goc = &parent.add<ui::Node>("Ghe" + std::to_string(id));
  tienLable = &goc->add<ui::Label>("tienLable", std::string(), 20);
  denLuot = &goc->add<ui::Sprite>("denLuot", "den-luot");
  denLuot->active = false;
  goCong = &goc->add<ui::Sprite>("goCong", "cong");
  goCong->active = false;
  goCong->depth = 120;
  auto& chuCong = goCong->add<ui::Label>("chuCong", std::string(), 22);
  chuCong.setKey("Phong_Cong");
  chuCong.bold = true;
  chuCong.color = ui::rgb(0xc62828);
  ketQua = &goc->add<ui::Node>("ketQua");
  ketQua->depth = 130;
  if (id != 0) {
    baiUp = &goc->add<ui::Grid>("baiUp", 2.0f, 0.0f);
    baiTayUp = &goc->add<ui::Sprite>("baiTayUp", "card-back-tay");
    soBaiLable = &goc->add<ui::Label>("soBaiLable", "0", 30);
    auto& thoi = goc->add<ui::Grid>("dsBaiThoi", 40.0f, 0.0f);
    thoi.depth = 60;
    dsBaiThoi = std::make_unique<table::DanhSachBai>(&thoi, tenBai);
    dsBaiThoi->DEPTH = 60;
  } else {
    auto& hang = goc->add<ui::Grid>("dsBaiTay", 44.0f, 0.0f);
    hang.depth = 100;
    dsBaiTay = std::make_unique<table::DanhSachBai>(&hang, tenBai);
    dsBaiTay->DEPTH = 100;
  }

  // where the avatar sits in the seat, and the face-down hand beside it
  const bool ngang = id == 2;  // the top seat is laid out across
  ui::Vec2 av{0, 62}, viTriTen{0, 8}, tien{0, -18}, tay{0, 0};
  ui::Align canh = ui::Align::Center;
  switch (id) {
    case 0:
      av = {-575, 30};
      viTriTen = {-523, 46};
      tien = {-523, 14};
      canh = ui::Align::Left;
      break;
    case 1:
      tay = {-118, -4};
      break;
    case 2:
      av = {-200, 0};
      viTriTen = {-148, 16};
      tien = {-148, -14};
      tay = {110, 0};
      canh = ui::Align::Left;
      break;
    default:
      tay = {118, -4};
      break;
  }
  auto& khung = goc->add<ui::Sprite>("khungTen", "bang_toi");
  khung.size = ngang || id == 0 ? ui::Vec2{210, 70} : ui::Vec2{150, 64};
  khung.position = ngang || id == 0 ? ui::Vec2{av.x + 82, av.y} : ui::Vec2{0, viTriTen.y - 5};
  khung.depth = -2;
  auto& hinh = goc->add<ui::Sprite>("avata", "avata" + std::to_string(avataSo));
  hinh.size = {78, 78};
  hinh.position = av;
  hinh.depth = 2;
  // the label shows the seat's name in the player's language; the table's own
  // name (ten) stays the label's text until the first lookup
  auto& chuTen = goc->add<ui::Label>("ten", ten, 20);
  const table::KhoaTen khoa = table::khoaTenGhe(id);
  chuTen.setKey(khoa.key, khoa.args);
  chuTen.position = viTriTen;
  chuTen.align = canh;
  chuTen.bold = true;
  chuTen.color = art::kCream;
  chuTen.depth = 3;
  tienLable->position = tien;
  tienLable->align = canh;
  tienLable->bold = true;
  tienLable->color = art::kGoldLight;
  tienLable->depth = 3;
  denLuot->position = av;
  denLuot->size = {124, 124};
  denLuot->depth = 1;
  // the ring breathes while it is the seat's turn
  tweens.scaleTo(*denLuot, {1.08f, 1.08f}, 0.6, ui::TweenOptions().easing(ui::Ease::InOutQuad).pingPong());
  goCong->position = {av.x, av.y - 36};
  goCong->size = {110, 47};
  goCong->rotation = 12;
  // a computer seat's badge on the upper left of its avatar's rim, clear of the face
  ketQua->position = id == 0 ? ui::Vec2{0, 130} : ui::Vec2{av.x - 30, av.y + 30};
  // the person's money popups rise over the hand, not behind it
  if (id == 0) ketQua->depth = 290;
  // the marks: above the avatar, below it for the top seat
  dau.tao(*goc, id == 2 ? ui::Vec2{av.x, av.y - 70} : ui::Vec2{av.x + (id == 0 ? 40.0f : 0.0f), av.y + 66});
  if (baiTayUp) {
    baiTayUp->position = tay;
    baiTayUp->depth = 4;
    baiUp->position = tay;
    baiUp->depth = 5;
    soBaiLable->position = tay;
    soBaiLable->bold = true;
    soBaiLable->shadow = true;
    soBaiLable->color = art::kGoldLight;
    soBaiLable->depth = 12;
    auto& tron = soBaiLable->add<ui::Sprite>("nen", "chip_den");
    tron.size = {50, 50};
    tron.alpha = 0.85f;
    tron.depth = -1;
    ui::Grid& luoi = *dsBaiThoi->grid;
    luoi.centred = true;
    luoi.scale = {0.62f, 0.62f};
    luoi.position = id == 1 ? ui::Vec2{-250, 82} : id == 3 ? ui::Vec2{250, 82} : ui::Vec2{0, -112};
  }
  if (dsBaiTay) {
    // the person's hand: larger, centred, spread a little wider
    ui::Grid& luoi = *dsBaiTay->grid;
    luoi.centred = true;
    luoi.scale = {1.22f, 1.22f};
    luoi.position = {70, 34};
    dsBaiTay->Width = dsBaiTay->WidthChance = 44;
  }
}

void GheView::hienTien(std::int64_t tien) {
  if (tien == tienHien) return;
  tienHien = tien;
  if (ID == 0 && tienChuSoTron)
    tienLable->setText(std::to_string(tien));
  else if (ID == 0 && tien <= 10000000)
    tienLable->setText("$" + std::to_string(tien));
  else
    tienLable->setText(shell::HamVeString::sTien(tien, true));
}

void GheView::removeBaiUp(int n) {
  if (!baiUp) return;
  while (static_cast<int>(baiUp->children().size()) > std::max(n, 0)) baiUp->destroyChild(*baiUp->children().front());
}

}  // namespace table
