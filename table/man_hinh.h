#pragma once
// What the room needs of a game's screen (its views): the per-frame display
// work, the side of the play buttons (a setting), the end panel's buttons,
// which the room answers, and the table's toast.
#include <functional>
#include <string>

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
};

}  // namespace table
