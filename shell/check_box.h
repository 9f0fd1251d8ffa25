#pragma once
// The persisted on/off toggle of the settings panels: an "on" mark, an "off"
// mark and a text, bound to an integer key of the store (1 on, 0 off). A
// press flips it, stores the new state and tells every listener.
//
//   auto& tieng = panel.add<shell::CheckBox>("chbTieng", engine.store());
//   tieng.addInfo(HangSo::KEY_TIENG, engine.text().get("Poupup_Tieng"), 1);
//   tieng.callBack.add([&](bool bat) { engine.audio().setVolume(bat ? 1 : 0); });
#include <cstdint>
#include <string>

#include "platform/event.h"
#include "platform/store.h"
#include "platform/ui/node.h"

namespace shell {

class CheckBox : public platform::ui::Button {
 public:
  CheckBox(std::string name, platform::Store& store, platform::ui::Vec2 size = {420, 64});

  // Remembers the key, shows the text, and shows "on" when the integer under
  // the key (read with the default) is 1, "off" otherwise.
  void addInfo(std::string key, std::string text, std::int64_t macDinh);
  // A press: flips the marks, stores 1 or 0 under the key, tells the listeners.
  void OncClick();
  void updateText(std::string text);
  // Shows the state stored under the key now (the store may have been
  // changed behind the toggle, or emptied).
  void docLai();

  bool isOn() const { return on_->active; }
  platform::ui::Sprite& on() { return *on_; }
  platform::ui::Sprite& off() { return *off_; }

  std::string sKey;
  // Listeners get the new state; added and removed by id.
  platform::Event<bool> callBack;

 private:
  void hien(bool bat);

  platform::Store& store_;
  std::int64_t macDinh_ = 0;
  platform::ui::Sprite* on_;
  platform::ui::Sprite* off_;
};

}  // namespace shell
