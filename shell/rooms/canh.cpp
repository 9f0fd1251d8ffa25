#include "shell/rooms/canh.h"

#include "shell/hang_so.h"
#include "shell/rooms/sanh_cho.h"

namespace shell {

void dangKyCanh(platform::ui::SceneManager& scenes) {
  scenes.add(HangSo::SCENE_SANH_CHO, SanhCho::dung);
}

}  // namespace shell
