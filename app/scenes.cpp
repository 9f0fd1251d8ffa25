#include "app/scenes.h"

namespace app {

void registerScenes(platform::ui::SceneManager& scenes) { registerPlaceholderLobby(scenes); }

void useEngineTexts(platform::Engine& engine) {
  platform::ui::Label::setLookup([&engine](const std::string& key, const std::vector<std::string>& args) {
    return args.empty() ? engine.text().get(key) : engine.text().format(key, args);
  });
}

}  // namespace app
