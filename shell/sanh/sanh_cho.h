#pragma once
// The main lobby "SanhCho": the title, the player's profile and purse, the four
// game tiles (Tiến lên, Sâm lốc and Phỏm open the bet chooser and then their
// table; Chắn opens its table directly; a game whose table is not in this
// build is shown but disabled), free chips, settings, delete-data and exit
// (two presses within 3 s quit). At start it fixes the language and the sound
// volume, records the day of the first start, initialises the advertising
// service and may ask for a rating.
#include <memory>

#include "platform/ui/scene.h"
#include "shell/chon_cuoc.h"
#include "shell/remote_config.h"
#include "shell/sanh/bang_sanh.h"
#include "shell/sanh/luat_choi.h"
#include "shell/sanh/popup.h"
#include "shell/sanh/setting.h"
#include "shell/sanh/thong_bao.h"
#include "shell/sanh/thong_tin.h"

namespace shell {

class SanhCho : public platform::ui::Behaviour {
 public:
  // Builds the scene's nodes and adds the lobby and its toast.
  static void dung(platform::ui::Scene& scene);

  void start() override;
  bool onBack() override;

  void onClickTienLen();
  void onClickSamLoc();
  void onClickPhom();
  void onClickChan();
  void onClickPlayNow();
  void onClickFreeChip();
  void onClickSetting();
  // Asks first; a yes deletes every stored value.
  void onClickXoaDulieu();
  void xoaDuLieu();
  void onClickThoat();
  void huyThoat() { bThoat = false; }
  void onClickGuilde() {}
  void hienRate();
  void rategame();
  void Notshow();

  ChonCuoc* chonCuoc = nullptr;
  Setting* caiDat = nullptr;
  ThongTin* thongTin = nullptr;
  platform::ui::Button* freeChip = nullptr;
  // The free-chip panel, when the scene has one (FreeChip::them); without
  // it the free-chips button stays disabled.
  BangSanh* bangFreeChip = nullptr;
  ThongBao* thongBao = nullptr;
  Popup* popup = nullptr;     // the rating prompt
  Popup* popupXoa = nullptr;  // delete-data confirmation
  LuatChoi* luatChoi = nullptr;  // a game's rules page (each tile's "?")
  bool bThoat = false;

 private:
  void moChonCuoc(LoaiGame loai);
  void batNutGame();
  std::unique_ptr<RemoteConfig> config_;
};

}  // namespace shell
