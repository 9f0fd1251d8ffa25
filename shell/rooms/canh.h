#pragma once
// The scenes the shell builds, by name: the main lobby "SanhCho" and the
// tables whose rooms are part of this build ("TienLenMienNam").
#include "platform/ui/scene.h"

namespace shell {

void dangKyCanh(platform::ui::SceneManager& scenes);

}  // namespace shell
