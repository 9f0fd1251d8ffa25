#pragma once
// The bet chooser: a panel with one button per rung of the bet ladder, a
// highlight frame on the chosen rung, a play button and a close button. A
// lobby opens it for a game; the play button loads that game's table scene.
//
//   auto& chonCuoc = scene.root().add<shell::ChonCuoc>("chonCuoc", engine, scene.manager());
//   chonCuoc.capNhatMucCuoc(shell::LoaiGame::TIENLEN);
//
// Children by name: "C50", "C100", "C500", "C1k", "C10k", "C100k", "C1m"
// (the rungs), "chon" (the frame, a child of the chosen rung's button),
// "btChoi" (play), "btDong" (close), "tieuDe" and "tien" (title and purse).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/scene.h"
#include "shell/muc_cuoc.h"

namespace shell {

class ChonCuoc : public platform::ui::Node, public MucCuoc {
 public:
  ChonCuoc(std::string name, platform::Engine& engine, platform::ui::SceneManager& canh);

  // Opens the chooser for a game: the banner is shown, the stored bet (100
  // when none is stored) is kept when the purse covers it and is otherwise 50,
  // stored back, and framed when it is a rung.
  void capNhatMucCuoc(LoaiGame loaiGame);
  // A rung's button was pressed: a bet the purse covers is framed and
  // stored; another bet changes nothing but is refused through khiKhongDuTien.
  void onClickChon(platform::ui::Button& button, std::int32_t cuoc);
  // A bet the purse cannot cover was pressed: the bet, and what the purse must exceed.
  std::function<void(std::int32_t cuoc, std::int64_t canHon)> khiKhongDuTien;
  void onClickClose();
  // Loads the table scene of the game, then hides the banner.
  void onClickPlay();

  LoaiGame loaiGame() const { return loaiGame_; }
  // The rung's button, or nullptr when the bet is not a rung.
  platform::ui::Button* nutMuc(std::int32_t cuoc);
  // The highlight frame, or nullptr when no rung is framed.
  platform::ui::Sprite* danhDau() { return danhDau_; }
  // The scene the play button loads for a game ("" for Chắn, which has no bet).
  static std::string tenCanh(LoaiGame loaiGame);
  // The button name of a rung: "C50" .. "C1m".
  static std::string tenNut(std::int32_t cuoc);

 private:
  void showChon(std::int32_t cuoc);
  void datDanhDau(platform::ui::Button& nut);
  void huyChon();
  void capNhatNhan(std::int64_t tien);

  platform::Engine& engine_;
  platform::ui::SceneManager& canh_;
  LoaiGame loaiGame_ = LoaiGame::PHOM;
  platform::ui::Sprite* danhDau_ = nullptr;
  platform::ui::Label* tien_ = nullptr;
  platform::ui::Button* nut_[BAC.size()] = {};
};

}  // namespace shell
