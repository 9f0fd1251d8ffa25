#pragma once
// The scenes of the program, by name, for the window and the screenshot verb.
#include "platform/ui/scene.h"

namespace app {

// Every scene the program knows ("SanhCho", and the tables as they are added).
void registerScenes(platform::ui::SceneManager& scenes);

// The lobby that stands in until the real one is built: a title, the four game
// tiles (each shows a "coming soon" toast), the language switch and the exit
// button (a second press within 3 s quits).
void registerPlaceholderLobby(platform::ui::SceneManager& scenes);

// Labels fetch their texts from the engine's localization table.
void useEngineTexts(platform::Engine& engine);

}  // namespace app
