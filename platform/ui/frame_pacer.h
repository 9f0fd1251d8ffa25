#pragma once
// When the window draws. A frame is drawn only when the scene would look
// different from the last frame drawn (an animation, a tween, a routine
// moving something, a text changed), or when the window forces it (an input,
// a resize); a still screen is not drawn again. Between frames that change
// nothing the loop may sleep until the next timed event is due (at most
// kMaxWait, so a per-frame update still gets its turn), or only a short while
// while downloads are polled.
//
//   FramePacer pacer;
//   scenes.frame(dt);
//   if (pacer.shouldDraw(root, hadInput)) { draw(); present(); }
//   wait = pacer.idleWait(engine);   // 0 right after a drawn frame
#include <cstdint>

#include "platform/engine.h"
#include "platform/ui/node.h"

namespace platform::ui {

// A fingerprint of what a frame of root would draw: every shown node's place,
// depth, opacity, tint, size and its picture, text or button state.
std::uint64_t drawSignature(Node& root);

class FramePacer {
 public:
  static constexpr double kMaxWait = 0.5;   // real seconds
  static constexpr double kPollWait = 0.05;  // while downloads are in flight

  // After a frame's work: true when the frame must be drawn.
  bool shouldDraw(Node& root, bool forced);
  // Real seconds the loop may wait for input before its next frame: none
  // after a drawn frame (something may still be moving).
  double idleWait(Engine& engine) const;

  std::uint64_t drawn() const { return drawn_; }
  std::uint64_t skipped() const { return skipped_; }

 private:
  std::uint64_t last_ = 0;
  bool haveLast_ = false;
  bool drewLast_ = true;
  std::uint64_t drawn_ = 0, skipped_ = 0;
};

}  // namespace platform::ui
