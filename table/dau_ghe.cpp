/*
 * Builds a seat's three marks hidden under one anchor node and then switches them on and off. The
 * rank held in hangHien decides between them: while it is nonzero, boLuot and conMotLa show
 * nothing, and hang puts out both other marks. tao must come first for a mark to show; before it
 * the calls find null pointers and draw nothing.
 */
#include "table/dau_ghe.h"

#include "platform/ui/art.h"

namespace table {

namespace ui = platform::ui;

namespace {
ui::Sprite& the(ui::Node& cha, const char* ten, const char* key, ui::Vec2 co, ui::Color mau) {
  auto& t = cha.add<ui::Sprite>(ten, "bang_toi");
  t.size = co;
  t.active = false;
  auto& chu = t.add<ui::Label>("chu", "", 20);
  chu.setKey(key);
  chu.bold = true;
  chu.color = mau;
  chu.depth = 1;
  return t;
}
}  // namespace

void DauGhe::tao(ui::Node& ghe, ui::Vec2 viTri) {
  goc = &ghe.add<ui::Node>("DauGhe");
  goc->position = viTri;
  goc->depth = 140;
  theBo = &the(*goc, "theBo", "Ban_BoLuot", {132, 40}, ui::art::kCream);
  motLa = &the(*goc, "motLa", "Ban_MotLa", {132, 40}, ui::rgb(0xffb4a8));
  motLa->position = {0, -44};
  huyHieu = &goc->add<ui::Sprite>("huyHieu");
  huyHieu->scale = {0.6f, 0.6f};
  huyHieu->position = {0, 8};
  huyHieu->depth = 2;
  huyHieu->active = false;
}

void DauGhe::boLuot(bool on) {
  if (theBo) theBo->active = on && hangHien == 0;
}

void DauGhe::hang(const std::string& hinh, int thuHang) {
  if (!huyHieu) return;
  hangHien = thuHang;
  huyHieu->sprite = hinh;
  huyHieu->active = thuHang > 0;
  theBo->active = false;
  tatMotLa();
}

void DauGhe::conMotLa(bool on, ui::Tweens* tweens) {
  if (tweens) tweens_ = tweens;
  // A repeated call with the same state stops here, so a running pulse is not restarted.
  if (!motLa || motLa->active == (on && hangHien == 0)) return;
  if (!on || hangHien != 0) {
    tatMotLa();
    return;
  }
  motLa->active = true;
  motLa->scale = {1, 1};
  if (tweens_) tweens_->scaleTo(*motLa, {1.1f, 1.1f}, 0.45, ui::TweenOptions().easing(ui::Ease::InOutQuad).pingPong());
}

void DauGhe::tatMotLa() {
  if (!motLa) return;
  // The pulse goes first, or it would keep writing the scale reset below.
  if (tweens_) tweens_->stopAll(*motLa);
  motLa->scale = {1, 1};
  motLa->active = false;
}

void DauGhe::xoa() {
  hangHien = 0;
  if (!goc) return;
  theBo->active = false;
  huyHieu->active = false;
  tatMotLa();
}

}  // namespace table
