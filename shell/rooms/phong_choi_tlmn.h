#pragma once
// The Tiến lên room: the scene "TienLenMienNam". One object is both the table
// controller (BanChoiTlmn) and the room around it: the back key with the exit
// penalty (two presses within 3 s; leaving a game that has not ended costs
// 4 × the bet), new game, deal again, the table's settings panel, rating and
// the feedback mail, the rewarded video (none offline), play fast, pause and
// resume when the window loses or regains the focus, and the scene content:
// the felt and the table, the seats with their avatars, the hand fanned at
// the bottom, the buttons, the toast and the end panel.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/scene.h"
#include "shell/rooms/setting.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/ban_choi_tu_dong.h"

namespace shell {

class PhongChoiTlmn : public tlmn::BanChoiTlmn, public platform::ui::Behaviour {
 public:
  // The room of the current scene.
  static PhongChoiTlmn* goPhongChongCHoi;

  // Builds the scene: the felt, then the room (which builds the table).
  static void dung(platform::ui::Scene& scene);

  explicit PhongChoiTlmn(platform::ui::Scene& scene);
  ~PhongChoiTlmn() override;

  void start() override;
  void update(double dt) override;
  bool onBack() override;
  void onFocusLost() override { tamDungPhong(); }
  void onFocusRegained() override { tiepTucPhong(); }
  void onPause() override { tamDungPhong(); }
  void onResume() override { tiepTucPhong(); }
  void onDestroy() override;

  // ---- the buttons
  void onClickBack();
  void huyThoat() { bThoat = false; }
  void onClickVanMoi();
  void onClickChialai();
  void onClickSetUp();
  void onClick5Sao();
  void onClickBaoLoi();
  void onXemVideo();
  void capNhatNut();
  void onClickBangXepHang() {}
  void OnClikMayChoi() {}

  // Lets the computer player's strategy play the person's seat through the
  // same taps and buttons (the screenshot verb's demonstration games).
  void batTuDong();

  void tamDungPhong();
  void tiepTucPhong();

  // URL-escapes text, spaces as %20.
  static std::string MyEscapeURL(std::string_view url);
  // The feedback mail address for a recipient, platform and version.
  static std::string diaChiGopY(const std::string& mail, const std::string& nenTang,
                                const std::string& phienBan);

  platform::ui::Button* goBack = nullptr;
  platform::ui::Button* goSetting = nullptr;
  platform::ui::Node* goCuoc = nullptr;
  platform::ui::Button* goPlayNow = nullptr;  // play fast
  platform::ui::Button* btChiaLai = nullptr;
  platform::ui::Button* btHuyChon = nullptr;
  Settingtlmn* caiDat = nullptr;
  bool bThoat = false;
  platform::RoutineHandle coroutimeLoadXml;  // stopped by a pause; nothing starts it

 protected:
  // The gift box of the table counts a game here once it is part of the build.
  void demVanQua() override {}

 private:
  void boTri();
  void boTriGhe();
  void boTriKetThuc();
  void xepKetQua();
  void xoeBai();
  void toMauTien();
  void nhanThuong();
  platform::ui::Node* manTamDung_ = nullptr;
  platform::ui::Sprite* nenThongBao_ = nullptr;
  platform::ui::Label* hangNguoi_ = nullptr;
  std::uint64_t thuongId_ = 0, bannerId_ = 0;
  std::unique_ptr<tlmn::NguoiChoiTuDong> tuDong_;
};

}  // namespace shell
