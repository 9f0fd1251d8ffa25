/*
 * Binds scene names to the functions that build them, and finds a scene's table by its behaviour
 * type to switch on automatic play.
 */
#include "shell/rooms/canh.h"

#include "shell/hang_so.h"
#include "shell/rooms/phong_choi_tlmn.h"
#include "shell/rooms/sanh_cho.h"

namespace shell {

void dangKyCanh(platform::ui::SceneManager& scenes) {
  scenes.add(HangSo::SCENE_SANH_CHO, SanhCho::dung);
  scenes.add(HangSo::SCENE_TIEN_LEN, PhongChoiTlmn::dung);
}

bool batTuDong(platform::ui::Scene& scene) {
  auto* phong = scene.findBehaviour<PhongChoiTlmn>();
  if (!phong) return false;
  phong->batTuDong();
  return true;
}

}  // namespace shell
