#pragma once
// Tweens: move, rotate, scale, fade and shake nodes over virtual time, once or
// back and forth, with a completion callback. They run on the Scheduler: the
// picture follows the clock every frame, and the end (final value, then the
// callback) falls exactly at its virtual time, also when the clock jumps.
// A tween whose node is destroyed stops quietly; destroying the Tweens object
// (a scene unloading) stops all of its tweens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/scheduler.h"
#include "platform/ui/node.h"

namespace platform::ui {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };
float ease(Ease e, float t);

enum class Loop {
  Once,      // from the start value to the target, then done
  PingPong,  // to the target and back, leg after leg
};

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Once;
  // PingPong: the number of one-way legs before it ends (2 = there and back);
  // 0 runs until stopped. Ignored for Once.
  int legs = 0;
  double delay = 0;  // virtual seconds before it starts moving
  std::function<void()> onComplete;

  // chained setters: TweenOptions().easing(Ease::OutBack).after(0.2).then(fn)
  TweenOptions& easing(Ease e) {
    ease = e;
    return *this;
  }
  TweenOptions& pingPong(int n = 0) {
    loop = Loop::PingPong;
    legs = n;
    return *this;
  }
  TweenOptions& after(double seconds) {
    delay = seconds;
    return *this;
  }
  TweenOptions& then(std::function<void()> fn) {
    onComplete = std::move(fn);
    return *this;
  }
};

using TweenId = std::uint64_t;

class Tweens {
 public:
  explicit Tweens(Scheduler& scheduler);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // each starts from the node's current value (taken when the delay is over)
  TweenId moveTo(Node& n, Vec2 to, double seconds, TweenOptions o = {});
  TweenId moveBy(Node& n, Vec2 by, double seconds, TweenOptions o = {});
  TweenId rotateTo(Node& n, float degrees, double seconds, TweenOptions o = {});
  TweenId scaleTo(Node& n, Vec2 to, double seconds, TweenOptions o = {});
  TweenId fadeTo(Node& n, float alpha, double seconds, TweenOptions o = {});
  // shakes the node around its position with a fading swing of amplitude
  // design units, then puts it back where it was
  TweenId shake(Node& n, float amplitude, double seconds, TweenOptions o = {});

  // Stops a tween where it is (or at its end value, without the callback).
  void stop(TweenId id, bool jumpToEnd = false);
  void stopAll(const Node& n);
  void stopAll();
  bool isRunning(TweenId id) const;
  std::size_t running() const { return tweens_.size(); }

 private:
  enum class What { Move, Rotate, Scale, Fade, Shake };
  struct State;
  TweenId begin(Node& n, What w, Vec2 to, bool relative, double seconds, TweenOptions o);
  void launch(const std::shared_ptr<State>& s);
  void apply(State& s, double elapsed);
  void finish(TweenId id);
  void drop(TweenId id);

  Scheduler& sched_;
  TweenId last_ = 0;
  std::map<TweenId, std::shared_ptr<State>> tweens_;
};

}  // namespace platform::ui
