// `vncards`: the window on the main lobby, and the frame loop.
#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "app/frontend.h"
#include "app/verbs.h"
#include "platform/log.h"
#include "platform/sdl/audio.h"
#include "platform/ui/atlas.h"

namespace app {

int playWindow() {
  platform::sdl::SdlRuntime sdl(true);
  if (!sdl.ok()) {
    std::cerr << "vncards: " << sdl.error() << '\n';
    return 1;
  }
  Frontend f;
  f.engine = platform::makeAppEngine();
  std::string error;
  f.window = platform::sdl::Window::open(platform::sdl::WindowOptions{}, error);
  if (!f.window) {
    std::cerr << "vncards: " << error << '\n';
    return 1;
  }
  f.engine->setAudio(std::make_unique<platform::sdl::SdlAudio>());
  f.setUp();
  const Uint64 t0 = SDL_GetPerformanceCounter();
  f.renderer->prepareAtlas();
  platform::log::info("atlas: " + std::to_string(f.renderer->spriteTextures()) + " pictures in " +
                      std::to_string(static_cast<int>((SDL_GetPerformanceCounter() - t0) * 1000 /
                                                      SDL_GetPerformanceFrequency())) +
                      " ms");
  f.window->setIcon(platform::ui::Atlas::instance().render("bieu_tuong"));
  platform::log::info(std::string("renderer ") + f.window->rendererName());

  f.scenes->load("SanhCho");
  f.scenes->applyPending();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!f.scenes->quitRequested()) {
    if (!f.window->pump(*f.scenes)) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // a long stall (a dragged window) counts as one short frame
    const double dt = std::min(0.1, (now - last) / freq);
    last = now;
    f.scenes->frame(dt);
    f.renderer->draw(f.scenes->current()->root());
    f.window->present();
    if (f.window->minimised()) {
      SDL_Delay(30);  // nothing to show: keep the game going without spinning
    } else if (f.window->software()) {
      // no vsync in software: keep to about 60 frames a second
      const double spent = (SDL_GetPerformanceCounter() - now) / freq;
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }
  return 0;
}

}  // namespace app
