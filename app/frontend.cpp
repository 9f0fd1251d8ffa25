#include "app/frontend.h"

#include "platform/sdl/image_decoder.h"

#include "app/scenes.h"
#include "platform/ui/art.h"

namespace app {

void Frontend::setUp() {
  engine->setImageDecoder(std::make_unique<platform::sdl::SdlImageDecoder>());  // the tiles' pictures
  fonts = std::make_unique<platform::sdl::Fonts>();
  fonts->installCanvasText();
  platform::ui::art::registerBuiltIns();
  renderer = std::make_unique<platform::sdl::Renderer>(window->renderer(), *fonts);
  scenes = std::make_unique<platform::ui::SceneManager>(*engine);
  useEngineTexts(*engine);
  registerScenes(*scenes);
}

Frontend::~Frontend() {
  // scenes first (their behaviours use the engine), textures before the window
  scenes.reset();
  platform::ui::Label::setLookup({});
  renderer.reset();
  fonts.reset();
  window.reset();
  engine.reset();
}

}  // namespace app
