#pragma once
// The SDL2 window: resizable (1280 x 720 by default), the design space
// letterboxed into it; an accelerated renderer where one exists, the software
// renderer otherwise (the dummy video driver has only that). Also a window-less
// target (a software renderer on a surface) for screenshots with no display.
// Events go to the scenes: mouse and touch mapped to design coordinates,
// Escape (and the phone's back key) as the back key, focus and minimise;
// F11 or Alt+Enter toggles full screen.
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/ui/canvas.h"
#include "platform/ui/geometry.h"
#include "platform/ui/scene.h"

namespace platform::sdl {

// SDL, SDL_ttf and SDL_image started for the life of this object.
class SdlRuntime {
 public:
  // withVideo false: no video subsystem (window-less drawing only)
  explicit SdlRuntime(bool withVideo);
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool video_ = false;
  std::string error_;
};

struct WindowOptions {
  std::string title = "vncards";
  int width = 1280, height = 720;
};

class Window {
 public:
  // nullptr with a reason when no window can be made
  static std::unique_ptr<Window> open(const WindowOptions& o, std::string& error);
  // a renderer on a surface of the given size, no window and no display
  static std::unique_ptr<Window> offscreen(int width, int height, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() { return renderer_; }
  SDL_Window* sdl() { return window_; }
  bool software() const { return software_; }
  bool minimised() const { return minimised_; }
  const char* rendererName() const;
  void present();
  // the window's icon (a no-op for the window-less target)
  void setIcon(const ui::Canvas& picture);

  // Hands every waiting event to the scenes; false once the window is closed.
  bool pump(ui::SceneManager& scenes);
  // The same, first waiting up to waitSeconds for an event when none is
  // queued (the loop sleeps on a still screen).
  bool pump(ui::SceneManager& scenes, double waitSeconds);
  // Events handled by the last pump (an input or a window change: draw).
  int lastEvents() const { return lastEvents_; }
  // One event (exposed for tests of the mapping).
  void handle(const SDL_Event& e, ui::SceneManager& scenes);
  // A window point (SDL's mouse coordinates) in design coordinates.
  ui::Vec2 toDesign(float windowX, float windowY) const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool software_ = false;
  bool closed_ = false;
  bool handCursor_ = false;
  SDL_Cursor* hand_ = nullptr;
  bool minimised_ = false;
  int lastEvents_ = 0;
};

}  // namespace platform::sdl
