/*
 * Animates nodes through shared states kept by id, each state's address also being its owner on
 * the scheduler. A tween is stored, launched at once or after its delay, applied every frame from
 * the elapsed time, and ended by a timed call. Every way out passes through drop(), which removes
 * both the entry and its scheduler calls. The scheduled callbacks hold ids, so one whose tween is
 * gone finds nothing and returns.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform::ui {

float ease(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      // u runs from -1 to 0, giving 0 at the start and 1 at the end but more in between: t = 0.5
      // gives about 1.09, so the node passes its target and comes back.
      const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

// Rotate, Fade and Shake use only the x of from and to. The node pointer may be followed only
// while life has not expired.
struct Tweens::State {
  TweenId id;
  Node* node;
  std::weak_ptr<void> life;
  What what;
  Vec2 from, to;
  bool relative;
  double duration;
  double start = 0;
  TweenOptions o;
  bool launched = false;

  // Seconds from launch to the end: ping-pong with 3 legs of 0.5 s takes 1.5 s, and with 0 legs it
  // is infinite. A shake lasts one duration whatever its loop.
  double total() const {
    if (what == What::Shake || o.loop == Loop::Once) return duration;
    if (o.legs > 0) return duration * o.legs;
    return std::numeric_limits<double>::infinity();
  }
};

Tweens::Tweens(Scheduler& s) : sched_(s) {}
Tweens::~Tweens() {
  stopAll();
}

TweenId Tweens::moveTo(Node& n, Vec2 to, double s, TweenOptions o) {
  return begin(n, What::Move, to, false, s, std::move(o));
}
TweenId Tweens::moveBy(Node& n, Vec2 by, double s, TweenOptions o) {
  return begin(n, What::Move, by, true, s, std::move(o));
}
TweenId Tweens::rotateTo(Node& n, float d, double s, TweenOptions o) {
  return begin(n, What::Rotate, {d, 0}, false, s, std::move(o));
}
TweenId Tweens::scaleTo(Node& n, Vec2 to, double s, TweenOptions o) {
  return begin(n, What::Scale, to, false, s, std::move(o));
}
TweenId Tweens::fadeTo(Node& n, float a, double s, TweenOptions o) {
  return begin(n, What::Fade, {a, 0}, false, s, std::move(o));
}
TweenId Tweens::shake(Node& n, float amp, double s, TweenOptions o) {
  return begin(n, What::Shake, {amp, 0}, false, s, std::move(o));
}

TweenId Tweens::begin(Node& n, What w, Vec2 to, bool relative, double seconds, TweenOptions o) {
  auto s = std::make_shared<State>();
  s->id = ++last_;
  s->node = &n;
  s->life = n.lifeToken();
  s->what = w;
  s->to = to;
  s->relative = relative;
  s->duration = std::max(0.0, seconds);
  s->o = std::move(o);
  tweens_[s->id] = s;
  if (s->o.delay > 0) {
    const TweenId id = s->id;
    // Owned by the state, so stopping the tween during its delay cancels this call too.
    sched_.invoke(s.get(), "delay", s->o.delay, [this, id] {
      auto it = tweens_.find(id);
      if (it != tweens_.end()) launch(it->second);
    });
  } else {
    launch(s);
  }
  return s->id;
}

void Tweens::launch(const std::shared_ptr<State>& s) {
  // The node may have been destroyed during the delay; the tween then goes without its completion
  // callback.
  if (s->life.expired()) {
    drop(s->id);
    return;
  }
  Node& n = *s->node;
  switch (s->what) {
    case What::Move:
    case What::Shake:
      s->from = n.position;
      break;
    case What::Rotate:
      s->from = {n.rotation, 0};
      break;
    case What::Scale:
      s->from = n.scale;
      break;
    case What::Fade:
      s->from = {n.alpha, 0};
      break;
  }
  // A relative target becomes absolute only now: from (10, 20), a move by (5, 0) ends at (15, 20).
  if (s->relative) s->to = s->from + s->to;
  s->start = sched_.now();
  s->launched = true;
  const TweenId id = s->id;
  sched_.onFrame(s.get(), [this, id](double) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    if (it->second->life.expired()) {
      drop(id);
      return;
    }
    apply(*it->second, sched_.now() - it->second->start);
  });
  const double total = s->total();
  // An endless ping-pong gets no end call and runs until it is stopped or its node goes.
  if (std::isfinite(total)) sched_.invoke(s.get(), "end", total, [this, id] { finish(id); });
}

void Tweens::apply(State& s, double e) {
  float t;
  const double d = s.duration;
  if (s.what == What::Shake || s.o.loop == Loop::Once) {
    // A zero duration counts as already at the end, which also avoids dividing by zero. A shake
    // keeps linear time and ignores the easing.
    t = d <= 0 ? 1.0f : static_cast<float>(std::min(1.0, e / d));
    if (s.what != What::Shake) t = ease(s.o.ease, t);
  } else {
    // With 2 s legs, 5 s elapsed is 2.5 legs: leg 2 is even, so it runs forward and is half done.
    // At 3 s, leg 1 is odd and runs backwards.
    const double legs = d <= 0 ? 1e18 : e / d;
    const auto leg = static_cast<long long>(std::floor(legs));
    // An odd number of legs ends on the target, an even number back at the start.
    if (s.o.legs > 0 && leg >= s.o.legs) {
      t = (s.o.legs % 2) ? 1.0f : 0.0f;
    } else {
      const float frac = ease(s.o.ease, static_cast<float>(legs - leg));
      t = (leg % 2 == 0) ? frac : 1 - frac;
    }
  }
  Node& n = *s.node;
  auto lerp = [t](float a, float b) { return a + (b - a) * t; };
  switch (s.what) {
    case What::Move:
      n.position = {lerp(s.from.x, s.to.x), lerp(s.from.y, s.to.y)};
      break;
    case What::Rotate:
      n.rotation = lerp(s.from.x, s.to.x);
      break;
    case What::Scale:
      n.scale = {lerp(s.from.x, s.to.x), lerp(s.from.y, s.to.y)};
      break;
    case What::Fade:
      n.alpha = lerp(s.from.x, s.to.x);
      break;
    case What::Shake: {
      // two sines of unrelated frequencies: a lively, repeatable wobble
      const float fade = s.o.loop == Loop::Once ? 1 - t : 1;
      // An amplitude of 10 has faded to 5 at half time, so the node then swings at most 5 units
      // sideways and 3 vertically.
      const float amp = s.to.x * fade, k = 2 * std::numbers::pi_v<float> * static_cast<float>(e);
      n.position = t >= 1 && s.o.loop == Loop::Once ? s.from
                                                    : Vec2{s.from.x + amp * std::sin(k * 13),
                                                           s.from.y + amp * 0.6f * std::sin(k * 9 + 1.3f)};
      break;
    }
  }
}

void Tweens::finish(TweenId id) {
  auto it = tweens_.find(id);
  if (it == tweens_.end()) return;
  std::shared_ptr<State> s = it->second;
  std::function<void()> done;
  if (!s->life.expired()) {
    // Uses the exact total instead of the clock, so rounding cannot leave the node short of its
    // final value.
    apply(*s, s->total());
    done = s->o.onComplete;
  }
  drop(id);
  // Runs last, when the tween is already gone, so the callback may start another on the same node.
  if (done) done();
}

void Tweens::drop(TweenId id) {
  auto it = tweens_.find(id);
  if (it == tweens_.end()) return;
  // Keeps the state alive after the erase, so its address is still a valid owner key for the
  // removal below.
  std::shared_ptr<State> keep = it->second;
  tweens_.erase(it);
  sched_.removeOwner(keep.get());
}

void Tweens::stop(TweenId id, bool jumpToEnd) {
  auto it = tweens_.find(id);
  if (it == tweens_.end()) return;
  State& s = *it->second;
  // Before launch there is no start value, so a tween stopped during its delay leaves the node as
  // it is.
  if (jumpToEnd && s.launched && !s.life.expired()) {
    const double total = s.total();
    // An endless ping-pong has no end value and jumps back to its start instead.
    apply(s, std::isfinite(total) ? total : 0.0);
  }
  drop(id);
}

void Tweens::stopAll(const Node& n) {
  std::vector<TweenId> ids;
  for (auto& [id, s] : tweens_)
    if (s->node == &n) ids.push_back(id);
  // Dropped in a second pass, because drop() erases from the map being searched above.
  for (TweenId id : ids) drop(id);
}

void Tweens::stopAll() {
  while (!tweens_.empty()) drop(tweens_.begin()->first);
}

bool Tweens::isRunning(TweenId id) const {
  return tweens_.count(id) > 0;
}

}  // namespace platform::ui
