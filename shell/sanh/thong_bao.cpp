/*
 * Shows one timed message at a time on a bar that tao builds hidden. Every show goes through hien,
 * which resizes the bar, restarts the timer and fades it in; anThongBao fades it out again. The
 * flag dangHien_ tells which of the two came last.
 */
#include "shell/sanh/thong_bao.h"

#include <algorithm>

#include "platform/ui/art.h"

namespace shell {

namespace ui = platform::ui;

ThongBao* ThongBao::thongBao = nullptr;

namespace {
// Roughly the width the text takes at the label's size (letters, not bytes).
float doRong(const std::string& s, float px) {
  int n = 0;
  // UTF-8 continuation bytes (10xxxxxx) are not counted: "Tiến" has 6 bytes but counts as 4.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * px * 0.52f;
}
}  // namespace

ThongBao& ThongBao::tao(ui::Scene& scene, ui::Node& parent, ui::Vec2 pos) {
  auto& nen = parent.add<ui::Sprite>("ThongBao", "bang_toi");
  nen.size = {560, 66};
  nen.position = pos;
  nen.depth = 400;
  nen.active = false;
  auto& msg = nen.add<ui::Label>("Msg", "", 24);
  msg.color = ui::art::kCream;
  msg.depth = 1;
  return scene.addBehaviour<ThongBao>(nen, msg);
}

ThongBao::ThongBao(ui::Sprite& nen, ui::Label& msg) : Msg(&msg), Nen(&nen) {}

ThongBao::~ThongBao() {
  // A newer toast may already hold the pointer and must keep it.
  if (thongBao == this) thongBao = nullptr;
}

void ThongBao::onDestroy() {
  if (thongBao == this) thongBao = nullptr;
}

void ThongBao::hienThongBao(const std::string& text, double seconds) {
  Msg->setText(text);
  hien(seconds);
}

void ThongBao::hienThongBaoKey(const std::string& key, double seconds, std::vector<std::string> args) {
  Msg->setKey(key, std::move(args));
  hien(seconds);
}

void ThongBao::hienThongBaoDebug(const std::string& text, double seconds) {
  Msg->setText(Msg->text + text);
  hien(seconds);
}

void ThongBao::hien(double seconds) {
  Nen->size.x = std::clamp(doRong(Msg->text, Msg->fontSize) + 90, 420.0f, 1180.0f);
  // Without this the earlier message's timer would hide the new one too soon.
  cancelInvoke("anThongBao");
  invoke("anThongBao", seconds, [this] { anThongBao(); });
  dangHien_ = true;
  Nen->active = true;
  tweens().stopAll(*Nen);
  Nen->alpha = 0;
  Nen->scale = {0.92f, 0.92f};
  tweens().fadeTo(*Nen, 1, 0.15);
  tweens().scaleTo(*Nen, {1, 1}, 0.2, ui::TweenOptions().easing(ui::Ease::OutBack));
}

void ThongBao::anThongBao() {
  cancelInvoke("anThongBao");
  dangHien_ = false;
  tweens().stopAll(*Nen);
  tweens().fadeTo(*Nen, 0, 0.2, ui::TweenOptions().then([this] {
    // A message shown during the fade sets dangHien_ again and must stay visible.
    if (!dangHien_) Nen->active = false;
  }));
}

}  // namespace shell
