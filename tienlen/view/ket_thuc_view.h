#pragma once
// The end panel of the Tiến lên table: it sits between the table's middle and
// the person's hand, so the cards a losing person still holds stay in sight
// below it: the title on top, the person's badge with the rank and the amount
// on the left, New game (and Feedback / Video when they show) on the right.
// The computer seats' badges and amounts sit on their avatars, and the cards
// they still hold are laid open. Five seconds after the payout the second
// stage shows the new-game button and the promotion or feedback and video
// buttons.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "shell/quang_cao/load_and_cache_image.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/view/ghe_view.h"

namespace tlmn {

class VanTlmn;

class KetThucVanTlmn {
 public:
  KetThucVanTlmn(platform::Engine& engine, platform::ui::Node& parent, std::array<GheView, 4>& ghe,
                 platform::ui::Tweens& tweens);
  ~KetThucVanTlmn();
  KetThucVanTlmn(const KetThucVanTlmn&) = delete;
  KetThucVanTlmn& operator=(const KetThucVanTlmn&) = delete;

  platform::ui::Node* goc = nullptr;     // the panel
  platform::ui::Node* ketQua = nullptr;  // the person's badges and money labels
  platform::ui::Button* nutVanMoi = nullptr;
  platform::ui::Button* nutVideo = nullptr;
  platform::ui::Button* nutGopY = nullptr;
  platform::ui::Node* quanCao = nullptr;
  platform::ui::Node* mo = nullptr;
  shell::loadAndCacheImage* quancao1 = nullptr;  // the cross-promotion tiles
  shell::loadAndCacheImage* quancao2 = nullptr;
  platform::ui::Label* hangNguoi = nullptr;
  bool nguoiCHoiNhat = false;

  // Shows the settled game: its finishing order and settlement.
  void hien(const VanTlmn& van, const PhanXu& px);
  // The second stage.
  void hienNutVanMoi();
  void an();  // hides the panel (new game)
  bool dangHien() const { return goc && goc->active; }
  void anNutVideo();
  // The second stage clears the table's middle.
  std::function<void()> khiDonBan;

 private:
  void hienTien(int id, std::int64_t soTien);
  void addThuHang(int id, HangVan hang);
  void xepKetQua();
  platform::Engine& engine_;
  std::array<GheView, 4>& ghe_;
};

}  // namespace tlmn
