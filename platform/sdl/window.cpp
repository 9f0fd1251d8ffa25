/*
 * Starts the SDL libraries, makes a window or a window-less surface with a renderer on it, and
 * turns SDL events into calls on the scenes. An SdlRuntime has to be made before a window and
 * outlive it. pump() empties the event queue through handle(), which maps positions to design
 * coordinates with the same letterbox fit the drawing uses. handle() also keeps the state that
 * lasts between events: closed_, minimised_ and the cursor shown.
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace platform::sdl {

// Stops at the first library that fails, with the reason in error_ and ok_ still false. Nothing is
// thrown, so the caller has to check ok().
SdlRuntime::SdlRuntime(bool withVideo) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const Uint32 flags = withVideo ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
  if (SDL_Init(flags) != 0) {
    error_ = std::string("SDL_Init: ") + SDL_GetError();
    return;
  }
  video_ = withVideo;
  if (TTF_Init() != 0) {
    error_ = std::string("TTF_Init: ") + TTF_GetError();
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  ok_ = true;
}

SdlRuntime::~SdlRuntime() {
  IMG_Quit();
  // The destructor also runs after a start that failed halfway, when SDL_ttf may never have been
  // started, hence the check. SDL itself goes last, as the others build on it.
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

namespace {
// With high DPI allowed the output can have more pixels than the window has points; toDesign()
// makes up for that.
SDL_Window* taoCuaSo(const WindowOptions& o) {
  return SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
  // The constructor is private, so std::make_unique cannot reach it. Early returns need no
  // clean-up: the destructor releases whatever has been made so far.
  std::unique_ptr<Window> w(new Window());
  // SDL's software renderer unless VN_RENDERER=accelerated asks for the
  // GPU's: the table is flat pictures drawn only when something changed, and
  // a GL driver that rasterizes on the processor (a virtual display) costs
  // tens of megabytes and more time per frame than SDL's own drawing.
  const char* chon = std::getenv("VN_RENDERER");
  const bool tangToc = chon && std::string(chon) == "accelerated";
  // Has to be set before the software renderer takes the window's surface; it keeps SDL from
  // showing that surface through a 3D texture.
  if (!tangToc) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  w->window_ = taoCuaSo(o);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  if (tangToc) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) log::info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
  }
  // Reached when software was chosen and also when the accelerated renderer failed, since
  // renderer_ is null in both cases.
  if (!w->renderer_) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    w->software_ = true;
  }
  if (!w->renderer_) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  // What SDL reports about the renderer it made overrides the assumption above.
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return w;
}

std::unique_ptr<Window> Window::offscreen(int width, int height, std::string& error) {
  std::unique_ptr<Window> w(new Window());
  w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!w->surface_) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return nullptr;
  }
  // The renderer draws straight into surface_, which must live as long as it does. window_ stays
  // null, and the methods that need a window test for that.
  w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
  if (!w->renderer_) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  w->software_ = true;
  return w;
}

Window::~Window() {
  if (hand_) SDL_FreeCursor(hand_);
  // The renderer goes before the window or surface it draws into.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

const char* Window::rendererName() const {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
  return "none";
}

void Window::present() {
  // A window-less target has nothing to show, so this does nothing there.
  if (window_) SDL_RenderPresent(renderer_);
}

void Window::setIcon(const ui::Canvas& c) {
  if (!window_ || c.pixelWidth() <= 0) return;
  // The surface only borrows the canvas's pixels, and the const_cast is there because SDL takes a
  // non-const pointer. SDL keeps its own copy of the icon, so the surface can be freed right
  // after.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(c.pixels()), c.pixelWidth(),
                                         c.pixelHeight(), 32, c.pixelWidth() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

ui::Vec2 Window::toDesign(float x, float y) const {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  int ww = ow, wh = oh;
  // Without a window the point is already in output pixels: the sizes stay equal and both factors
  // are 1. With a window of 1280 points on an output of 2560 pixels kx is 2, so x = 100 becomes
  // pixel 200 before the letterbox is undone.
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  // mouse coordinates are in window points; the output may have more pixels (high DPI)
  const float kx = ww > 0 ? static_cast<float>(ow) / ww : 1, ky = wh > 0 ? static_cast<float>(oh) / wh : 1;
  return ui::Letterbox::fit(ow, oh).toDesign({x * kx, y * ky});
}

bool Window::pump(ui::SceneManager& scenes) { return pump(scenes, 0); }

bool Window::pump(ui::SceneManager& scenes, double waitSeconds) {
  SDL_Event e;
  lastEvents_ = 0;
  const int ms = static_cast<int>(waitSeconds * 1000);
  // The wait takes the event off the queue, so it is handled and counted here; the loop below
  // would not see it again. 0.25 s waits up to 250 ms, and anything under a millisecond is cut to
  // 0 and does not wait.
  if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) {
    handle(e, scenes);
    ++lastEvents_;
  }
  while (SDL_PollEvent(&e)) {
    handle(e, scenes);
    ++lastEvents_;
  }
  return !closed_;
}

void Window::handle(const SDL_Event& e, ui::SceneManager& scenes) {
  int ow = 0, oh = 0;
  switch (e.type) {
    case SDL_QUIT:
      // Only marks the window: pump() still hands over the rest of the queue before it returns
      // false.
      closed_ = true;
      break;
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so holding Escape goes back one step and holding F11
      // does not flicker between modes.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) scenes.back();
      if (window_ && (e.key.keysym.sym == SDLK_F11 ||
                      (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        // F11 or Alt+Enter: full screen and back
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes up from touches are skipped, here and below, as the finger
      // events already report them.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        scenes.pointerDown(toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        scenes.pointerUp(toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        const bool over =
            scenes.pointerMove(toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        // The cursor is touched only when the state changes. The hand is made at first use and
        // kept for the destructor; if it cannot be made the arrow stays.
        if (window_ && over != handCursor_) {
          // a hand over what can be clicked, the arrow elsewhere
          if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
          SDL_SetCursor(over && hand_ ? hand_ : SDL_GetDefaultCursor());
          handCursor_ = over;
        }
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      // finger positions are fractions of the window
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      // Fractions are multiplied by the output size directly, so no point-to-pixel factor is
      // needed: 0.5 of 2560 is pixel 1280.
      const ui::Vec2 p = ui::Letterbox::fit(ow, oh).toDesign({e.tfinger.x * ow, e.tfinger.y * oh});
      if (e.type == SDL_FINGERDOWN)
        scenes.pointerDown(p);
      else
        scenes.pointerUp(p);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press under way is dropped, since its release may go to another window.
          scenes.pointerCancel();
          scenes.focusLost();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          scenes.focusRegained();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // minimised_ pairs each pause with one resume, though minimising and going to the
          // background can both report the same change. It also keeps the SHOWN event of a newly
          // opened window from resuming scenes that were never paused.
          if (!minimised_) scenes.pause();
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) scenes.resume();
          minimised_ = false;
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!minimised_) scenes.pause();
      minimised_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (minimised_) scenes.resume();
      minimised_ = false;
      break;
    default:
      break;
  }
}

}  // namespace platform::sdl
