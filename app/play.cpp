// `vncards`: the window on the main lobby, and the frame loop (in a browser,
// one frame per animation frame of the page).
#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "app/frontend.h"
#include "app/play.h"
#include "app/verbs.h"
#include "platform/log.h"
#include "platform/sdl/audio.h"
#include "platform/ui/atlas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/page.h"
#endif

namespace app {

namespace {

// One frame: events, the scenes advanced by the real time gone, drawing.
// False once the window is closed or the game asked to quit.
bool frame(Play& p) {
  if (p.f.scenes->quitRequested() || !p.f.window->pump(*p.f.scenes)) return false;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 now = SDL_GetPerformanceCounter();
  // a long stall (a dragged window, a hidden tab) counts as one short frame
  const double dt = std::min(0.1, (now - p.last) / freq);
  p.last = now;
  for (int i = 0; i < p.stepsPerFrame; ++i) p.f.scenes->frame(dt);
  p.f.renderer->draw(p.f.scenes->current()->root());
  p.f.window->present();
  ++p.frames;
  return true;
}

#ifdef __EMSCRIPTEN__
void browserFrame(void* arg) {
  Play& p = *static_cast<Play*>(arg);
  if (!frame(p)) {
    // a page cannot close itself: it says the game has ended
    emscripten_cancel_main_loop();
    platform::web::showEnded(p.f.engine->text().get("Web_DaThoat"));
    return;
  }
  if (p.frames == 1) platform::web::firstFrameDrawn();
  // the page's hint follows the language the player picks
  static std::string hintLanguage;
  if (const std::string& l = p.f.engine->text().language(); l != hintLanguage) {
    hintLanguage = l;
    platform::web::setTurnPhoneHint(p.f.engine->text().get("Web_XoayNgang"));
  }
}
#endif

}  // namespace

Play* Play::current = nullptr;

int playWindow() {
#ifdef __EMSCRIPTEN__
  // kept to the end of the program: in a browser the loop outlives this call
  static platform::sdl::SdlRuntime sdl(true);
  static Play p;
#else
  platform::sdl::SdlRuntime sdl(true);
  Play p;
#endif
  if (!sdl.ok()) {
    std::cerr << "vncards: " << sdl.error() << '\n';
    return 1;
  }
  Frontend& f = p.f;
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
  p.last = SDL_GetPerformanceCounter();
  Play::current = &p;
#ifdef __EMSCRIPTEN__
  // the page's animation frames drive the loop; this call never returns
  emscripten_set_main_loop_arg(browserFrame, &p, 0, 1);
#else
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!frame(p)) break;
    if (f.window->minimised()) {
      SDL_Delay(30);  // nothing to show: keep the game going without spinning
    } else if (f.window->software()) {
      // no vsync in software: keep to about 60 frames a second
      const double spent = (SDL_GetPerformanceCounter() - start) / freq;
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }
  Play::current = nullptr;
#endif
  return 0;
}

}  // namespace app
