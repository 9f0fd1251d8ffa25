#pragma once
// The scenes of the program, by name: the main lobby "SanhCho" and the tables
// whose rooms are part of this build ("TienLenMienNam", "Chan"). Each table scene is
// the one room (PhongChoi) around its game's table and screen.
#include "platform/ui/scene.h"

namespace rooms {

void dangKyCanh(platform::ui::SceneManager& scenes);

// Lets the automatic player play the person's seat of the scene's table, by
// the same taps and buttons (demonstrations); false when the scene has no table.
bool batTuDong(platform::ui::Scene& scene);

}  // namespace rooms
