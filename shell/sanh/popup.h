#pragma once
// The yes/no panel: a title, a message and two buttons over a dimmed screen.
// Each answer calls its listener with the panel's parameter (when one is set),
// then closes the panel.
//
//   auto& p = root.add<shell::Popup>("popup");
//   p.addInfoKey("Popup_rate_msg", "Popup_rate_title");
//   p.onYesClick = [&](std::any&) { ... };
//   p.mo();
#include <any>
#include <functional>
#include <string>

#include "platform/ui/node.h"

namespace shell {

class Popup : public platform::ui::Node {
 public:
  explicit Popup(std::string name = "Popup");

  std::function<void(std::any&)> onYesClick, onNoClick;
  std::any objParam;
  platform::ui::Label* lblMsg;
  platform::ui::Label* lblTitle;
  platform::ui::Label* lblok;
  platform::ui::Label* lblno;
  platform::ui::Button* btYes;
  platform::ui::Button* btNo;

  // Labels the buttons with the texts of "Popup_ok" and "Popup_no".
  void onStart();
  // Message and title as texts, or as localization keys.
  void addInfo(const std::string& strMsg, const std::string& strTitle);
  void addInfoKey(const std::string& keyMsg, const std::string& keyTitle);
  void addinfoButtom(const std::string& strOk, const std::string& strNo);
  void addinfoButtomKey(const std::string& keyOk, const std::string& keyNo);
  void yesClick();
  void noClick();
  void mo();     // shows the panel
  void close();  // hides it
};

}  // namespace shell
