#include "table/bang_bao.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/art.h"

namespace table {

namespace ui = platform::ui;

BangBao::BangBao(platform::Engine& engine, ui::Node& parent, ui::Tweens& tweens)
    : engine_(engine), tweens_(tweens) {
  goc = &parent.add<ui::Node>("BangBao");
  goc->depth = 380;
  goc->position = {0, 178};  // above the plays in the middle, under the top seat
  goc->active = false;
  nen = &goc->add<ui::Sprite>("nen", "bang_toi");
  nen->size = {560, 78};
  nen->alpha = 0.92f;
  chu = &goc->add<ui::Label>("chu", "", 42);
  chu->bold = true;
  chu->shadow = true;
  chu->color = ui::art::kGoldLight;
  chu->depth = 1;
}

BangBao::~BangBao() { engine_.scheduler().cancelAll(&chu_); }

void BangBao::hien(const std::string& text, const std::string& amThanh, double giay) {
  chu->setText(text);
  // the band fits the text: about half the font size a character
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  // in whole even units: a band of a fractional width shows a seam where its
  // middle meets its end
  nen->size.x = std::round(std::clamp(n * chu->fontSize * 0.56f + 90, 360.0f, 1180.0f) / 2) * 2;
  goc->active = true;
  tweens_.stopAll(*goc);
  goc->alpha = 1;
  goc->scale = {0.6f, 0.6f};
  tweens_.scaleTo(*goc, {1, 1}, 0.22, ui::TweenOptions().easing(ui::Ease::OutBack));
  if (!amThanh.empty()) engine_.audio().play(amThanh);
  platform::Scheduler& s = engine_.scheduler();
  s.cancel(&chu_, "mo");
  s.cancel(&chu_, "an");
  s.invoke(&chu_, "mo", std::max(0.0, giay - 0.3), [this] { tweens_.fadeTo(*goc, 0, 0.3); });
  s.invoke(&chu_, "an", giay, [this] { an(); });
}

void BangBao::an() {
  tweens_.stopAll(*goc);
  goc->active = false;
  goc->alpha = 1;
  goc->scale = {1, 1};
  engine_.scheduler().cancelAll(&chu_);
}

}  // namespace table
