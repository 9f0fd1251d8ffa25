#pragma once
// The scenes of the program, by name, for the window and the screenshot verb.
#include "platform/ui/scene.h"

namespace app {

// Every scene the program knows ("SanhCho", and the tables as they are added).
void registerScenes(platform::ui::SceneManager& scenes);

// Labels fetch their texts from the engine's localization table.
void useEngineTexts(platform::Engine& engine);

}  // namespace app
