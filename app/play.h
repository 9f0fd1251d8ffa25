#pragma once
// The running program's window, scenes and frame loop state (the browser
// build's test hooks reach the game through it).
#include <SDL.h>

#include "app/frontend.h"

namespace app {

struct Play {
  Frontend f;
  Uint64 last = 0;        // the performance counter at the previous frame
  int stepsPerFrame = 1;  // scene steps per drawn frame (the browser test speeds games up)
  long frames = 0;        // frames drawn
  static Play* current;   // the running program's, or nullptr
};

}  // namespace app
