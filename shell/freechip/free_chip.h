#pragma once
// The free-chip panel of the lobby: chips for the daily claim (2000), a
// rewarded video (3000, then a 15-minute cool-down), liking the fan page
// (10000, once) and sharing the link (5000, once a day), and two buttons that
// only say something (rate the game, try the other games). Every reward goes
// to the purse through HamHeThong::congTienNguoiChoi and is kept in the
// profile under the free-chip keys; today's day and minute come from the
// engine's calendar. Where the advertising or social-network service has
// nothing (offline, always on a desktop) the player is told so, and nothing
// is paid.
//
//   shell::SanhCho::dung(scene);
//   shell::FreeChip::them(scene);   // the lobby's free-chips button opens it
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/services/ads.h"
#include "platform/services/social.h"
#include "platform/ui/node.h"
#include "platform/ui/scene.h"
#include "shell/quay_tron.h"
#include "shell/sanh/bang_sanh.h"
#include "shell/sanh/popup.h"
#include "shell/sanh/thong_bao.h"

namespace shell {

class FreeChip : public platform::ui::Node, public BangSanh {
 public:
  FreeChip(std::string name, platform::Engine& engine, platform::ui::Tweens& tweens);
  ~FreeChip() override;

  // Builds the panel in the lobby scene (with its toast) and hands it to the
  // lobby's free-chips button.
  static FreeChip& them(platform::ui::Scene& scene);

  // ---- BangSanh
  // Shows the panel: the banner hides, the panel listens to the video reward.
  void show() override;
  bool dangMo() const override { return active; }
  void quayLai() override;
  // Stops listening, the banner shows again, the panel hides.
  void close();

  void hangNgayClick();
  void videoClick();
  void likeFB();
  void DongYlikeFb();
  void OnClickShareFB();
  void Chip5kClick();
  void Chip10kClick();

  // The advertising service's reward for a watched video.
  void nhanThuongVideo(const platform::AdReward& thuong);
  // The social network's answers.
  void InitCallback();
  void ShareCallback(const platform::ShareResult& ketQua);

  Popup* thongBao = nullptr;   // the confirmation popup
  ThongBao* tooltip = nullptr;  // the panel's toast
  // Called after the purse has changed (the lobby's profile shows it).
  std::function<void()> khiDoiTien;

 private:
  void congTien(std::int64_t tien);
  void bao(const std::string& key, double giay, std::vector<std::string> args = {});
  void baoChu(const std::string& text, double giay);
  void chiaSe();
  void hoi(const std::string& key);  // the popup with a message and no title, no reward
  platform::ui::Button& o(const std::string& ten, const char* key, const char* bieuTuong, const std::string& soTien,
                          platform::ui::Vec2 pos);
  platform::Engine& engine_;
  std::unique_ptr<QuayTron> quay_;
  std::uint64_t thuongId_ = 0;
  bool ngheThuong_ = false;
};

}  // namespace shell
