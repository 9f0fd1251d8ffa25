/*
 * Builds a card as a small tree of sprites and keeps its flags and nodes in step, as each setter
 * writes both. A press flips the selection before the row is told, so the row's handler already
 * finds the new state.
 */
#include "phom/bai.h"

#include "phom/danh_sach_bai.h"

namespace Phom {

Bai::Bai() : Node("Bai") {
  size = {RONG, CAO};
  matNgua = &add<platform::ui::Sprite>("Ngua");
  matNgua->size = {RONG, CAO};
  // The button hangs under the face, not the card; it starts inactive, so a card ignores presses
  // until enabledButton(true).
  nut = &matNgua->add<platform::ui::Button>("NutBai", std::string(), platform::ui::Vec2{RONG, CAO});
  nut->onClick = [this] { onClick(); };
  nut->active = false;
  goDanhDau = &add<platform::ui::Sprite>("DanhDau", HINH_DANH_DAU);
  goDanhDau->size = {RONG, CAO};
  goDanhDau->active = false;
  goGui = &add<platform::ui::Sprite>("Gui", HINH_GUI);
  goGui->size = {RONG, CAO};
  goGui->active = false;
  Depth(0);
}

Bai::Bai(const BC& card, DanhSachBai* row) : Bai() { init(card.so, card.chat, card.isCayAn, card.isCayGui, row); }

void Bai::init(int so, int chat, bool isCayAn, bool isCayGui, DanhSachBai* row) {
  this->so = so;
  this->chat = chat;
  this->isCayAn = isCayAn;
  this->isCayGui = isCayGui;
  dsBai = row;
  // tenAnh() reads the value, so so and chat must be set first.
  matNgua->sprite = tenAnh();
  name = "Bai" + matNgua->sprite;
}

void Bai::Chon(bool on) {
  chon = on;
  matNgua->position.y = on ? DO_NANG_CHON : 0;
}

void Bai::DanhDau(bool on) {
  danhDau = on;
  goDanhDau->active = on;
}

void Bai::Gui(bool on) {
  gui = on;
  goGui->active = on;
}

void Bai::Depth(int d) {
  // A card fills three depths: Depth(5) puts the sent overlay at 5, the face at 6 and the mark at
  // 7.
  goGui->depth = d;
  matNgua->depth = d + 1;
  goDanhDau->depth = d + 2;
  depth_ = d;
}

void Bai::enabledButton(bool on) {
  nut->active = on;
  nut->enabled = on;
}

bool Bai::pressable() const { return nut->active && nut->enabled; }

void Bai::onClick() {
  Chon(!chon);
  if (!dsBai) return;
  if (chon) {
    dsBai->Chon(*this);
  } else {
    dsBai->boChon(*this);
  }
}

}  // namespace Phom
