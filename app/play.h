#pragma once
// The running program's window, scenes and frame loop state (the browser
// build's test hooks reach the game through it).
#include <SDL.h>

#include <chrono>
#include <cstddef>

#include "app/frontend.h"
#include "platform/ui/frame_pacer.h"

namespace app {

struct Play {
  Frontend f;
  std::chrono::steady_clock::time_point start;  // when the program began
  Uint64 last = 0;                   // the performance counter at the previous frame
  platform::ui::FramePacer pacer;    // whether a frame needs drawing
  double wait = 0;                   // real seconds the next pump may wait for input
  std::size_t downloads = 0;         // downloads in flight at the previous frame
  bool atlasPending = false;         // the rest of the pictures are still to be drawn into textures
  int stepsPerFrame = 1;             // scene steps per frame (the browser test speeds games up)
  static Play* current;              // the running program's, or nullptr
};

}  // namespace app
