#pragma once
// The toast: one message line on dark glass that shows for a number of
// seconds. A second message before the first has gone replaces it and
// restarts the time. Each scene makes its own toast the program-wide one
// (ThongBao::thongBao), through which every part of the game shows messages.
//
//   auto& tb = shell::ThongBao::tao(scene, scene.root(), {0, -292});
//   tb.hienThongBaoKey("ThongBao_NhanLai", 2);
#include <string>
#include <vector>

#include "platform/ui/node.h"
#include "platform/ui/scene.h"

namespace shell {

class ThongBao : public platform::ui::Behaviour {
 public:
  // The toast of the current scene; null before any scene has set one.
  static ThongBao* thongBao;

  // Builds the toast's nodes under parent at pos and adds it to the scene.
  static ThongBao& tao(platform::ui::Scene& scene, platform::ui::Node& parent, platform::ui::Vec2 pos);

  ThongBao(platform::ui::Sprite& nen, platform::ui::Label& msg);
  ~ThongBao() override;

  // Shows text for some seconds, replacing the label's text.
  void hienThongBao(const std::string& text, double seconds);
  // The same with the text of a localization key (it follows a language change).
  void hienThongBaoKey(const std::string& key, double seconds, std::vector<std::string> args = {});
  // Appends text to what the label shows.
  void hienThongBaoDebug(const std::string& text, double seconds);
  void anThongBao();

  bool dangHien() const { return dangHien_; }
  const std::string& text() const { return Msg->text; }
  // Makes this the program-wide toast.
  void lamThongBaoChung() { thongBao = this; }

  platform::ui::Label* Msg;
  platform::ui::Sprite* Nen;

  void onDestroy() override;

 private:
  void hien(double seconds);
  bool dangHien_ = false;
};

}  // namespace shell
