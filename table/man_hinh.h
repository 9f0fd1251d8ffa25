#pragma once
// What the room needs of a game's screen (its views): the per-frame display
// work, the side of the play buttons (a setting), the end panel's buttons,
// which the room answers, and the table's toast.
#include <functional>
#include <string>

#include "platform/ui/node.h"

namespace table {

class ManHinhBan {
 public:
  virtual ~ManHinhBan() = default;
  virtual void capNhat(double dt) = 0;           // once a frame
  virtual void datBenNut(bool benTrai) = 0;      // play on the left (else on the right)
  virtual void hienThongBao(const std::string& text, double giay) = 0;
  virtual void anKetThuc() = 0;                  // the end panel goes (a new game)
  virtual void anNutVideo() = 0;                 // the video was asked for
  // The end panel's buttons: new game, the rewarded video, feedback, rating
  // (where the panel has one).
  std::function<void()> khiVanMoi, khiXemVideo, khiGopY, khiDanhGia;

 protected:
  // The end panel's buttons press through the callbacks above (a panel
  // without one of them passes nullptr).
  void noiNutKetThuc(platform::ui::Button* vanMoi, platform::ui::Button* video, platform::ui::Button* gopY,
                     platform::ui::Button* danhGia = nullptr) {
    const auto noi = [](platform::ui::Button* nut, std::function<void()>& khi) {
      if (nut) nut->onClick = [&khi] {
        if (khi) khi();
      };
    };
    noi(vanMoi, khiVanMoi);
    noi(video, khiXemVideo);
    noi(gopY, khiGopY);
    noi(danhGia, khiDanhGia);
  }
};

}  // namespace table
