#pragma once
// The scenes the shell builds, by name: the main lobby "SanhCho" and the
// tables whose rooms are part of this build ("TienLenMienNam").
#include "platform/ui/scene.h"

namespace shell {

void dangKyCanh(platform::ui::SceneManager& scenes);

// Lets the computer player play the person's seat of the scene's table, by
// the same taps and buttons (demonstrations); false when the scene has no table.
bool batTuDong(platform::ui::Scene& scene);

}  // namespace shell
