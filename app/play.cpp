// `vncards`: the window on the main lobby, and the frame loop.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include "app/frontend.h"
#include "app/verbs.h"
#include "platform/log.h"
#include "platform/sdl/audio.h"
#include "platform/ui/atlas.h"
#include "platform/ui/frame_pacer.h"

namespace app {

int playWindow() {
  const auto batDau = std::chrono::steady_clock::now();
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
  f.window->setIcon(platform::ui::Atlas::instance().render("bieu_tuong"));
  platform::log::info(std::string("renderer ") + f.window->rendererName());

  f.scenes->load("SanhCho");
  f.scenes->applyPending();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  // A frame is drawn only when the scene changed or an input came; on a
  // still screen the loop sleeps in the event wait until the next timed
  // event, an input or a poll falls due.
  platform::ui::FramePacer pacer;
  double wait = 0;
  std::size_t downloads = 0;
  while (!f.scenes->quitRequested()) {
    if (!f.window->pump(*f.scenes, f.window->minimised() ? std::max(wait, 0.03) : wait)) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // a long stall (a dragged window) counts as one short frame; a sleep of
    // our own counts as the time it took, so timers keep to real time
    const double dt = std::min(std::max(0.1, wait + 0.05), (now - last) / freq);
    last = now;
    const std::string scene = f.scenes->current() ? f.scenes->current()->name() : std::string();
    f.scenes->frame(dt);
    // a finished download may bring a picture the scene already names
    const std::size_t dangTai = f.engine->web().pending();
    const bool forced = f.window->lastEvents() > 0 || dangTai < downloads ||
                        (f.scenes->current() && f.scenes->current()->name() != scene);
    downloads = dangTai;
    if (forced && f.scenes->current() && f.scenes->current()->name() != scene) {
      // a new scene's pictures are drawn into textures now, not one by one
      // as they first show during its game
      f.renderer->prepareAtlas();
    }
    const bool ve = !f.window->minimised() && pacer.shouldDraw(f.scenes->current()->root(), forced);
    if (ve) {
      f.renderer->draw(f.scenes->current()->root());
      f.window->present();
      if (pacer.drawn() == 1) {
        platform::log::info("first frame " +
                            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now() - batDau)
                                               .count()) +
                            " ms after start");
        // the first frame drew what the lobby shows; the rest of the
        // pictures are drawn into textures now, while the lobby is still
        const Uint64 t0 = SDL_GetPerformanceCounter();
        f.renderer->prepareAtlas();
        platform::log::info("atlas: " + std::to_string(f.renderer->spriteTextures()) + " pictures in " +
                            std::to_string(static_cast<int>((SDL_GetPerformanceCounter() - t0) * 1000 /
                                                            SDL_GetPerformanceFrequency())) +
                            " ms");
      }
      // keep to about 60 frames a second where the renderer has no vsync
      const double spent = (SDL_GetPerformanceCounter() - now) / freq;
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
    wait = ve ? 0 : pacer.idleWait(*f.engine);
  }
  platform::log::info("frames drawn " + std::to_string(pacer.drawn()) + ", not drawn " +
                      std::to_string(pacer.skipped()));
  return 0;
}

}  // namespace app
