#pragma once
// What the window and the screenshot verb share: the engine, the scenes, the
// fonts and the renderer on an SDL target, set up in the right order.
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/ui/scene.h"

namespace app {

struct Frontend {
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::sdl::Window> window;
  std::unique_ptr<platform::sdl::Fonts> fonts;
  std::unique_ptr<platform::sdl::Renderer> renderer;
  std::unique_ptr<platform::ui::SceneManager> scenes;

  // fonts, the atlas drawn into textures, the scenes registered and texts bound
  void setUp();
  ~Frontend();
};

}  // namespace app
