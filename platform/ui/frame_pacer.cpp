/*
 * Decides whether a frame is worth drawing by hashing the draw list and comparing the hash with
 * the one from the previous call. shouldDraw() stores its outcome and idleWait() reads it, so the
 * loop calls them in that order. A change to a value that is not hashed here does not cause a
 * drawing by itself.
 */
#include "platform/ui/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::ui {

namespace {
struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  void text(const std::string& s) {
    // The length goes in ahead of the characters so that neighbouring texts cannot run together:
    // "ab" then "c" hashes differently from "a" then "bc".
    value(s.size());
    bytes(s.data(), s.size());
  }
};
}  // namespace

std::uint64_t drawSignature(Node& root) {
  Fnv f;
  for (const DrawItem& d : drawList(root)) {
    const Node& n = *d.node;
    f.value(d.node);
    // Floats are hashed by their bytes, so even a tiny movement counts as a change.
    const float w[] = {d.world.a, d.world.b, d.world.c, d.world.d, d.world.tx, d.world.ty, d.alpha, n.size.x, n.size.y};
    f.bytes(w, sizeof w);
    f.value(d.depth);
    f.value(n.color);
    switch (n.kind()) {
      case Kind::Sprite:
        f.text(static_cast<const Sprite&>(n).sprite);
        break;
      case Kind::Label: {
        const auto& l = static_cast<const Label&>(n);
        f.text(l.text);
        const float k[] = {l.fontSize, l.wrapWidth};
        f.bytes(k, sizeof k);
        const bool b[] = {l.bold, l.shadow};
        f.bytes(b, sizeof b);
        f.value(l.align);
        break;
      }
      case Kind::Button: {
        const auto& b = static_cast<const Button&>(n);
        f.text(b.sprite);
        const bool s[] = {b.enabled, b.pressedDown, b.hovered};
        f.bytes(s, sizeof s);
        break;
      }
      default:
        break;
    }
  }
  return f.h;
}

bool FramePacer::shouldDraw(Node& root, bool forced) {
  const std::uint64_t s = drawSignature(root);
  drewLast_ = forced || !haveLast_ || s != last_;
  last_ = s;
  haveLast_ = true;
  ++(drewLast_ ? drawn_ : skipped_);
  return drewLast_;
}

double FramePacer::idleWait(Engine& engine) const {
  if (drewLast_) return 0;
  Scheduler& s = engine.scheduler();
  double wait = kMaxWait;
  const double due = s.nextDue();
  if (std::isfinite(due)) {
    const double scale = s.timeScale() > 0 ? s.timeScale() : 1;
    // The gap to the due event is in scheduler time, so dividing by the time scale gives real
    // seconds: 0.6 ahead at scale 2 waits 0.3. An overdue event gives 0.
    wait = std::clamp((due - s.now()) / scale, 0.0, kMaxWait);
  }
  if (engine.web().pending() > 0 || engine.remote().busy()) wait = std::min(wait, kPollWait);
  return wait;
}

}  // namespace platform::ui
