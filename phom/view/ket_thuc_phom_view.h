#pragma once
// The end panel of the Phỏm table: the rank badges on the seats (ù, first to
// last), each seat's money label, and the stages: the badges of the losers
// go 4 s after a normal end, and after ù every badge but the ù seat's 3 s
// after it; the pot's toast 2 s after ù (when it held anything); the
// new-game button 5 s after the end, with the video and feedback buttons
// after a won game, or the two cross-promotion tiles after a lost one (when
// the remote settings name both).
#include <array>
#include <cstdint>
#include <functional>

#include "phom/view/ghe_phom_view.h"
#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "shell/quang_cao/load_and_cache_image.h"

namespace Phom {

class BanChoiPhom;

class KetThucPhomView {
 public:
  KetThucPhomView(platform::Engine& engine, platform::ui::Node& parent, std::array<GhePhomView, 4>& ghe,
                  platform::ui::Tweens& tweens);
  ~KetThucPhomView();
  KetThucPhomView(const KetThucPhomView&) = delete;
  KetThucPhomView& operator=(const KetThucPhomView&) = delete;

  platform::ui::Node* goc = nullptr;
  platform::ui::Label* tieuDe = nullptr;
  platform::ui::Button* nutVanMoi = nullptr;
  platform::ui::Button* nutVideo = nullptr;
  platform::ui::Button* nutGopY = nullptr;
  platform::ui::Node* quanCao = nullptr;         // the promotion area
  platform::ui::Sprite* mo = nullptr;            // its dimmed background
  shell::loadAndCacheImage* quancao1 = nullptr;  // the cross-promotion tiles
  shell::loadAndCacheImage* quancao2 = nullptr;
  bool nguoiCHoiNhat = false;
  int nguoiU = -1;

  // The game just settled: its badges and money labels, then the stages.
  void hien(const BanChoiPhom& ban);
  void addThuHang(int g, int hang);
  void xoaThuHang();
  void hienNutVanMoi();
  void an();
  void anNutVideo() { nutVideo->active = false; }
  bool dangHien() const { return goc->active; }
  int soHuyHieu(int g) const;  // badges on a seat's anchor

 private:
  void hienTien(int g, std::int64_t soTien);
  platform::Engine& engine_;
  std::array<GhePhomView, 4>& ghe_;
  std::array<int, 4> thuTu_{};  // the seats from first to last
};

}  // namespace Phom
