#pragma once
// The settings panels. Setting belongs to the main lobby: vibration, sound,
// Phỏm's sending of cards and the side of the play button, the language, and
// the avatar. Settingtlmn belongs to a table: vibration, sound and the side of
// the play button (which moves the table's play and pass buttons at once),
// and the language. Every toggle is stored at once; a language change
// re-labels the panel (and every text of the scene) at once.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "shell/check_box.h"

namespace shell {

class ThongTin;

// What both panels share: the frame, the toggles they both have, the language row.
class BangCaiDat : public platform::ui::Node {
 public:
  BangCaiDat(std::string name, platform::Engine& engine, float cao);

  CheckBox* chbDung = nullptr;
  CheckBox* chbTieng = nullptr;
  CheckBox* chbPlaybutton = nullptr;
  platform::ui::Sprite* Vn = nullptr;
  platform::ui::Sprite* En = nullptr;
  std::string ngonngu;
  // A table's play and pass buttons, moved by the play-button toggle (left
  // play: true); the table's screen moves them.
  std::function<void(bool trai)> khiDoiBenNut;

  // Opens the panel as the store has it now.
  void mo();
  // Every toggle, the language and (the lobby's) the avatar as stored: after
  // the store was emptied nothing shows the old state.
  virtual void docLai();
  virtual void onClickClose();
  void NgonNguClick();
  virtual void showNgonNgu();
  void playButtom(bool show);
  void amThanh(bool show);

  // Where the play and pass buttons sit for a side: left play (true) or right.
  static void datViTriNut(platform::ui::Node* danh, platform::ui::Node* bo, bool trai);

 protected:
  CheckBox& themO(const std::string& ten, platform::ui::Vec2 pos);
  void Start();
  platform::Engine& engine_;
  platform::ui::Node* noiDung_;
};

class Setting : public BangCaiDat {
 public:
  Setting(std::string name, platform::Engine& engine, bool isSanhCho, ThongTin* thongtin = nullptr);

  CheckBox* chbGuiBai = nullptr;
  CheckBox* chbCongBang = nullptr;  // fair play, for the next game
  bool isSanhCho;
  ThongTin* thongtin;

  void showNgonNgu() override;
  void docLai() override;
  void onClickClose() override;
  void guibai(bool show);
  void avataClick(std::int32_t n);  // avata1Click .. avata5Click

 private:
  void danhDauAvata(std::int32_t n);
  platform::ui::Sprite* dauAvata_ = nullptr;
};

class Settingtlmn : public BangCaiDat {
 public:
  Settingtlmn(std::string name, platform::Engine& engine);
};

}  // namespace shell
