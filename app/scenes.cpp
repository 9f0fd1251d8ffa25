/*
 * Connects the shell to the rooms' scenes and the labels to the engine's texts.
 */
#include "app/scenes.h"

#include "rooms/canh.h"

namespace app {

void registerScenes(platform::ui::SceneManager& scenes) {
  rooms::dangKyCanh(scenes);
}

void useEngineTexts(platform::Engine& engine) {
  // Holds the engine by reference, so the lookup must be cleared before the engine is destroyed,
  // as ~Frontend() does.
  platform::ui::Label::setLookup([&engine](const std::string& key, const std::vector<std::string>& args) {
    return args.empty() ? engine.text().get(key) : engine.text().format(key, args);
  });
}

}  // namespace app
