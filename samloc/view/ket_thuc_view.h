#pragma once
// The end panel of the Sâm table (KetThucVan): between the table's middle and
// the person's hand, the title on top, the person's badge, result and amount
// on the left, New game (and Feedback, Rate, Video when they show) on the
// right; the computer seats' badges and amounts sit on their avatars, and
// after an end by play or an instant win the cards they still hold are laid
// open. Five seconds after the payout the second stage shows the new-game
// button and, only for a person who won something, feedback, rating and the
// rewarded video (when one is ready); otherwise (a lost game) the two
// cross-promotion tiles when the remote settings name both store links, their
// pictures filled at payout so they download while the panel waits.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "samloc/ban_choi_sam.h"
#include "shell/quang_cao/load_and_cache_image.h"
#include "table/ghe_view.h"

namespace SamLoc::View {

class KetThucVanSam {
 public:
  KetThucVanSam(platform::Engine& engine, platform::ui::Node& parent, std::array<table::GheView, 4>& ghe,
                platform::ui::Tweens& tweens);
  ~KetThucVanSam();
  KetThucVanSam(const KetThucVanSam&) = delete;
  KetThucVanSam& operator=(const KetThucVanSam&) = delete;

  platform::ui::Node* goc = nullptr;     // the panel
  platform::ui::Node* ketQua = nullptr;  // the person's badge and money label
  platform::ui::Label* ketQuaChu = nullptr;
  platform::ui::Button* nutVanMoi = nullptr;
  platform::ui::Button* xemVideo = nullptr;
  platform::ui::Button* nutGopY = nullptr;
  platform::ui::Button* nutRate = nullptr;
  platform::ui::Node* quanCao = nullptr;
  platform::ui::Node* mo = nullptr;
  shell::loadAndCacheImage* quancao1 = nullptr;  // the cross-promotion tiles
  shell::loadAndCacheImage* quancao2 = nullptr;
  std::int64_t tienThang = 0;  // the person's winnings of the last game (the video pays them again)

  // Shows the settled game.
  void hien(const BanChoiSam& ban);
  void hienNutVanMoi();  // the second stage
  void an();
  bool dangHien() const { return goc && goc->active; }
  void anNutVideo();
  std::function<void()> khiDonBan;  // the second stage clears the table's middle

 private:
  void hienTien(int id, std::int64_t soTien);
  void huyHieu(int id, const char* hinh);
  void xep();
  platform::Engine& engine_;
  std::array<table::GheView, 4>& ghe_;
};

}  // namespace SamLoc::View
