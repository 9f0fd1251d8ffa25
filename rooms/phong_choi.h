#pragma once
// The room around every table: one scene behaviour that holds a game's table
// through the narrow table::BanChoi and its screen through table::ManHinhBan.
// It gives the table the buttons along the top (back, settings, rating,
// feedback mail, deal again), the bet beside the back button, the exit
// penalty (two presses within 3 s; leaving a game that has not ended costs
// the table's charge, 4 × the bet in Tiến lên), new game from the end panel, the rewarded video (none
// offline), the pause screen with pause and resume when the window loses or
// regains the focus, and the table's settings panel. It knows no game's rules.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/scene.h"
#include "shell/sanh/luat_choi.h"
#include "shell/sanh/setting.h"
#include "table/ban_khung.h"
#include "table/man_hinh.h"

namespace rooms {

class PhongChoi : public platform::ui::Behaviour {
 public:
  // tenGame names the game in the feedback mail's subject ("tlmn").
  PhongChoi(std::unique_ptr<table::BanChoi> ban, std::unique_ptr<table::ManHinhBan> manHinh, std::string tenGame);
  ~PhongChoi() override;

  void start() override;
  void update(double dt) override;
  bool onBack() override;
  void onFocusLost() override { ban().tamDung(); }
  void onFocusRegained() override { ban().tiepTuc(); }
  void onPause() override { ban().tamDung(); }
  void onResume() override { ban().tiepTuc(); }
  void onDestroy() override;

  table::BanChoi& ban() { return *ban_; }
  table::ManHinhBan& manHinh() { return *manHinh_; }

  // ---- the buttons
  void onClickBack();
  // What leaving now costs: four bets while the game is on, at most the chips.
  std::int64_t tienPhatThoat() const;
  void huyThoat() { bThoat = false; }
  void onClickVanMoi();
  void onClickChialai();
  void onClickSetUp();
  void onClick5Sao();
  void onClickBaoLoi();
  void onXemVideo();

  // URL-escapes text, spaces as %20.
  static std::string MyEscapeURL(std::string_view url);
  // The feedback mail address for a recipient, game, platform and version.
  static std::string diaChiGopY(const std::string& mail, const std::string& tenGame, const std::string& nenTang,
                                const std::string& phienBan);

  platform::ui::Button* goBack = nullptr;
  platform::ui::Button* goSetting = nullptr;
  platform::ui::Node* goCuoc = nullptr;
  platform::ui::Label* mucCuoc = nullptr;
  platform::ui::Button* btChiaLai = nullptr;
  shell::Settingtlmn* caiDat = nullptr;
  shell::LuatChoi* luatChoi = nullptr;  // the rules page ("?")
  bool bThoat = false;

 private:
  void boTri();
  void nhanThuong();
  // The screen goes before the table it shows.
  std::unique_ptr<table::BanChoi> ban_;
  std::unique_ptr<table::ManHinhBan> manHinh_;
  std::string tenGame_;
  platform::ui::Node* manTamDung_ = nullptr;
  std::uint64_t thuongId_ = 0, bannerId_ = 0;
  std::int64_t cuocHien_ = -1;
};

}  // namespace rooms
