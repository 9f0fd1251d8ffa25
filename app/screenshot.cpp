// `vncards screenshot --scene NAME --out FILE.png`: a scene drawn to a PNG on
// a window-less software renderer (no display needed), after its start and
// one virtual second of frames so its opening animations have settled.
#include <iostream>

#include "app/frontend.h"
#include "app/verbs.h"

namespace app {

int screenshot(const std::string& scene, const std::string& out) {
  platform::sdl::SdlRuntime sdl(false);
  if (!sdl.ok()) {
    std::cerr << "vncards: " << sdl.error() << '\n';
    return 1;
  }
  Frontend f;
  f.engine = platform::makeHeadlessEngine();
  std::string error;
  f.window = platform::sdl::Window::offscreen(1280, 720, error);
  if (!f.window) {
    std::cerr << "vncards: " << error << '\n';
    return 1;
  }
  f.setUp();
  if (!f.scenes->has(scene)) {
    std::cerr << "vncards: no scene named \"" << scene << "\"; known scenes:";
    for (const std::string& n : f.scenes->names()) std::cerr << ' ' << n;
    std::cerr << '\n';
    return 2;
  }
  f.scenes->load(scene);
  f.scenes->applyPending();
  for (int i = 0; i < 60; ++i) f.scenes->frame(1.0 / 60);
  f.renderer->draw(f.scenes->current()->root());
  if (!platform::sdl::savePng(f.window->renderer(), out, error)) {
    std::cerr << "vncards: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace app
