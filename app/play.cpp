// `vncards`: the window on the main lobby, and the frame loop (in a browser,
// one frame per animation frame of the page, never a wait of its own).
#include "app/play.h"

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

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/page.h"
#endif

namespace app {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

void prepareAtlas(Play& p) {
  const Uint64 t0 = SDL_GetPerformanceCounter();
  p.f.renderer->prepareAtlas();
  platform::log::info("atlas: " + std::to_string(p.f.renderer->spriteTextures()) + " pictures in " +
                      std::to_string(static_cast<int>((SDL_GetPerformanceCounter() - t0) * 1000 /
                                                      SDL_GetPerformanceFrequency())) +
                      " ms");
}

// One turn of the loop: events, the scenes advanced by the real time gone,
// and a frame drawn when the scene changed or an input came. False once the
// window is closed or the game asked to quit.
bool frame(Play& p) {
  Frontend& f = p.f;
  if (f.scenes->quitRequested()) return false;
  if (p.atlasPending) {
    // the first frame drew what the lobby shows; the rest of the pictures
    // are drawn into textures now, while the lobby is still
    p.atlasPending = false;
    prepareAtlas(p);
  }
  // A browser calls us again at its next animation frame: no waiting here.
  const double wait = kBrowser ? 0 : f.window->minimised() ? std::max(p.wait, 0.03) : p.wait;
  if (!f.window->pump(*f.scenes, wait)) return false;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 now = SDL_GetPerformanceCounter();
  // a long stall (a dragged window) counts as one short frame; a sleep of
  // our own counts as the time it took, so timers keep to real time
  const double dt = std::min(std::max(0.1, p.wait + 0.05), (now - p.last) / freq);
  p.last = now;
  const std::string scene = f.scenes->current() ? f.scenes->current()->name() : std::string();
  for (int i = 0; i < p.stepsPerFrame; ++i) f.scenes->frame(dt);
  // a finished download may bring a picture the scene already names
  const std::size_t dangTai = f.engine->web().pending();
  const bool newScene = f.scenes->current() && f.scenes->current()->name() != scene;
  const bool forced = f.window->lastEvents() > 0 || dangTai < p.downloads || newScene;
  p.downloads = dangTai;
  // a new scene's pictures are drawn into textures now, not one by one as
  // they first show during its game
  if (newScene) f.renderer->prepareAtlas();
  const bool ve = !f.window->minimised() && p.pacer.shouldDraw(f.scenes->current()->root(), forced);
  if (ve) {
    f.renderer->draw(f.scenes->current()->root());
    f.window->present();
    if (p.pacer.drawn() == 1) {
      platform::log::info("first frame " +
                          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - p.start)
                                             .count()) +
                          " ms after start");
#ifdef __EMSCRIPTEN__
      platform::web::firstFrameDrawn();
      p.atlasPending = true;  // at the next frame: the browser shows this one first
#else
      prepareAtlas(p);
#endif
    }
    // keep to about 60 frames a second where the renderer has no vsync (a
    // browser paces the frames itself)
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    if (!kBrowser && spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
  }
  p.wait = ve ? 0 : p.pacer.idleWait(*f.engine);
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
  const auto batDau = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
  // kept to the end of the program: in a browser the loop outlives this call
  static platform::sdl::SdlRuntime sdl(true);
  static Play p;
#else
  platform::sdl::SdlRuntime sdl(true);
  Play p;
#endif
  p.start = batDau;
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
  while (frame(p)) {
  }
  Play::current = nullptr;
  platform::log::info("frames drawn " + std::to_string(p.pacer.drawn()) + ", not drawn " +
                      std::to_string(p.pacer.skipped()));
#endif
  return 0;
}

}  // namespace app
