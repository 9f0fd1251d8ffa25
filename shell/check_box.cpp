/*
 * The two marks share one spot and exactly one is active, so the visible mark is itself the state
 * isOn reads; the store is written on a press and read back by docLai.
 */
#include "shell/check_box.h"

#include "platform/log.h"
#include "shell/hinh_shell.h"

namespace shell {

CheckBox::CheckBox(std::string name, platform::Store& store, platform::ui::Vec2 size)
    : platform::ui::Button(std::move(name), "", size), store_(store) {
  dangKyHinh();
  const float markX = -size.x / 2 + 32;
  on_ = &add<platform::ui::Sprite>("on", "o_bat");
  off_ = &add<platform::ui::Sprite>("off", "o_tat");
  for (auto* mark : {on_, off_}) {
    mark->position = {markX, 0};
    mark->size = {48, 48};
  }
  auto& chu = label();
  chu.align = platform::ui::Align::Left;
  chu.position = {markX + 40, 0};
  chu.shadow = true;
  hien(false);
  onClick = [this] { OncClick(); };
}

void CheckBox::hien(bool bat) {
  on_->active = bat;
  off_->active = !bat;
}

void CheckBox::addInfo(std::string key, std::string text, std::int64_t macDinh) {
  sKey = std::move(key);
  macDinh_ = macDinh;
  updateText(std::move(text));
  docLai();
}

void CheckBox::docLai() {
  if (!sKey.empty()) hien(store_.getInt(sKey, macDinh_) == 1);
}

// The new state is stored before the listeners run, so one that reads the key finds the value it
// was handed. With no key bound, a press still flips the marks and fires, but saves nothing.
void CheckBox::OncClick() {
  const bool bat = !isOn();
  hien(bat);
  if (sKey.empty()) {
    platform::log::errorOnce("checkbox-nokey:" + name, "toggle " + name + " pressed before it was bound to a key");
  } else {
    store_.setInt(sKey, bat ? 1 : 0);
  }
  callBack.fire(bat);
}

void CheckBox::updateText(std::string text) { label().setText(std::move(text)); }

}  // namespace shell
