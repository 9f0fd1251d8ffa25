/*
 * Lays out the profile panel and fills it from the player's stored values. The constructor builds
 * the nodes, with the record card hidden; batDau then sets the purse, the avatar and the record
 * lines. The record is read afresh each time moThongKe opens the card, so it need not be kept in
 * step while hidden.
 */
#include "shell/sanh/thong_tin.h"

#include <algorithm>

#include "platform/ui/art.h"
#include "shell/ham_ve_string.h"

namespace shell {

namespace ui = platform::ui;
namespace art = platform::ui::art;

ThongTin::ThongTin(std::string name) : ui::Node(std::move(name)) {
  size = {330, 92};
  auto& khung = add<ui::Sprite>("khung", "bang_toi");
  khung.size = {330, 84};
  khung.position = {40, 0};
  for (int i = 0; i < 5; ++i) {
    avata[i] = &add<ui::Sprite>("avata" + std::to_string(i + 1), "avata" + std::to_string(i + 1));
    avata[i]->size = {84, 84};
    avata[i]->position = {-90, 0};
    avata[i]->depth = 2;
    // The first picture shows until chonAvata picks the stored one.
    avata[i]->active = i == 0;
  }
  ten = &add<ui::Label>("ten", "", 24);
  ten->setKey("ThongTin_Ten");
  ten->align = ui::Align::Left;
  ten->position = {-38, 16};
  ten->bold = true;
  ten->color = art::kCream;
  ten->depth = 2;
  auto& xu = add<ui::Sprite>("xu", "chip_vang");
  xu.size = {28, 28};
  xu.position = {-24, -17};
  xu.depth = 2;
  gold = &add<ui::Label>("gold", "", 26);
  gold->align = ui::Align::Left;
  gold->position = {-4, -17};
  gold->bold = true;
  gold->color = art::kGoldLight;
  gold->depth = 2;
  chip = &add<ui::Label>("chip", "", 20);
  chip->active = false;  // the games are played for one purse; the chip line is kept for later
  chip->depth = 2;

  // Has the size and place of the frame, at a depth above the avatar and the labels, so that it
  // covers them.
  btHoSo = &add<ui::Button>("btHoSo", "", ui::Vec2{330, 84});
  btHoSo->position = {40, 0};
  btHoSo->depth = 3;
  bangThongKe = &add<ui::Sprite>("bangThongKe", "bang_toi");
  bangThongKe->size = {330, 168};
  bangThongKe->position = {40, -136};
  bangThongKe->depth = 60;
  bangThongKe->blocksInput = true;
  bangThongKe->active = false;
  for (int i = 0; i < 4; ++i) {
    thongKe[i] = &bangThongKe->add<ui::Label>("dong" + std::to_string(i), "", 22);
    thongKe[i]->align = ui::Align::Left;
    // Rows at 54, 18, -18 and -54, centred on the card.
    thongKe[i]->position = {-140, 54.0f - 36 * i};
    thongKe[i]->color = i == 3 ? art::kGoldLight : art::kCream;
    thongKe[i]->depth = 1;
  }
}

void ThongTin::moThongKe(HamHeThong& heThong) {
  if (bangThongKe->active) {
    anThongKe();
    return;
  }
  hienThongKe(heThong);
  bangThongKe->active = true;
}

void ThongTin::anThongKe() { bangThongKe->active = false; }

void ThongTin::hienThongKe(HamHeThong& heThong) {
  const std::int64_t van = std::max<std::int64_t>(heThong.sovan(), 0);
  // Wins are capped at the games played, so the rate cannot pass 100%.
  const std::int64_t thang = std::min(heThong.soVanThang(), van);
  thongKe[0]->setKey("ThongKe_SoVan", {std::to_string(van)});
  thongKe[1]->setKey("ThongKe_Thang", {std::to_string(thang)});
  // Adding van / 2 rounds to the nearest percent: 2 wins in 3 games give (200 + 1) / 3 = 67%. With
  // no games a dash avoids dividing by zero.
  thongKe[2]->setKey("ThongKe_TiLe", {van > 0 ? std::to_string((thang * 100 + van / 2) / van) + "%" : "-"});
  thongKe[3]->setKey("ThongKe_ThangLonNhat", {HamVeString::sTien(heThong.tienThangLonNhat(), true)});
}

void ThongTin::batDau(HamHeThong& heThong) {
  updateGold(heThong.tienNguoiChoi());
  chonAvata(heThong.avataNguoiChoi());
  hienThongKe(heThong);
}

void ThongTin::updateGold(std::int64_t g) {
  gold->setText(HamVeString::sTienM(g, false));
}

void ThongTin::updateChip(std::int64_t c) {
  chip->setText(std::to_string(c));
}

void ThongTin::chonAvata(std::int32_t stt) {
  for (auto* a : avata) a->active = false;
  // Any other number leaves no picture shown.
  if (stt >= 1 && stt <= 5) avata[stt - 1]->active = true;
}

}  // namespace shell
