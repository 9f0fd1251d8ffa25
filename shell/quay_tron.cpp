/*
 * Keeps a node turning by chaining tweens: start() records the rest rotation, and vong() runs one
 * linear tween whose completion calls vong() again. The pending callback holds this object's
 * address, so the destructor has to stop the tween. The node and the scheduler are held by
 * reference and must outlive the object.
 */
#include "shell/quay_tron.h"

#include <cmath>
#include <numbers>

#include "platform/ui/art.h"
#include "platform/ui/atlas.h"

namespace shell {

namespace ui = platform::ui;

QuayTron::QuayTron(ui::Node& node, ui::Tweens& tweens) : node_(node), tweens_(tweens) {}

QuayTron::~QuayTron() {
  tweens_.stop(tween_);
}

void QuayTron::start() {
  // A second start would take a mid-turn angle as the rest and lose the id of the tween already
  // running.
  if (dangQuay_) return;
  dangQuay_ = true;
  gocNghi_ = node_.rotation;
  vong();
}

void QuayTron::vong() {
  // Going back to rest keeps the angle from growing turn after turn: with a rest of 10, each
  // default turn runs from 10 to 190.
  node_.rotation = gocNghi_;
  tween_ = tweens_.rotateTo(node_, gocNghi_ + gocDich, intTocdo,
                            ui::TweenOptions().easing(ui::Ease::Linear).then([this] { vong(); }));
}

void QuayTron::stop() {
  if (!dangQuay_) return;
  dangQuay_ = false;
  tweens_.stop(tween_);
  node_.rotation = gocNghi_;
}

void QuayTron::dangKyHinh() {
  ui::Atlas& a = ui::Atlas::instance();
  if (a.has("tia_sang")) return;
  a.add("tia_sang", 256, 256, [](ui::Canvas& c) {
    const float r = 128;
    c.radialGlow(r, r, r * 0.72f, ui::rgb(0xffe29a, 170));
    // twelve rays, so half a turn looks the same as the start
    for (int i = 0; i < 12; ++i) {
      const float g = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
      const float w = 0.11f;
      c.fillPolygon({{r, r},
                     {r + r * std::cos(g - w), r + r * std::sin(g - w)},
                     {r + r * std::cos(g + w), r + r * std::sin(g + w)}},
                    ui::rgb(0xffd86b, 110));
    }
    c.radialGlow(r, r, r * 0.35f, ui::rgb(0xfff6d0, 200));
  });
}

}  // namespace shell
