#pragma once
// A seat's marks on the table, for every game: the "passed" tag kept until
// the round ends, the rank badge shown as the seat goes out, and the mark of
// a seat down to one card. The game places them by its seat's layout and
// names the badge picture of each rank (its own art).
//
//   table::DauGhe dau;
//   dau.tao(seatNode, {0, 70});
//   dau.boLuot(true);             // the seat passed
//   dau.hang("hang-nhat", 1);     // the seat went out first
#include <string>

#include "platform/ui/node.h"
#include "platform/ui/tween.h"

namespace table {

struct DauGhe {
  platform::ui::Node* goc = nullptr;       // the marks' anchor in the seat
  platform::ui::Sprite* theBo = nullptr;   // "passed" tag
  platform::ui::Sprite* huyHieu = nullptr; // rank badge
  platform::ui::Sprite* motLa = nullptr;   // one card left
  int hangHien = 0;                        // the rank the badge shows (0: none)

  // Builds the marks under the seat: the pass tag at viTri, the badge and
  // the one-card mark beside it.
  void tao(platform::ui::Node& ghe, platform::ui::Vec2 viTri);
  void boLuot(bool on);
  // The badge of a finishing rank (1 first ...) with the game's picture.
  void hang(const std::string& hinh, int thuHang);
  void conMotLa(bool on, platform::ui::Tweens* tweens = nullptr);
  // Every mark off (a new game).
  void xoa();

 private:
  void tatMotLa();  // the one-card mark off, its pulse stopped
  platform::ui::Tweens* tweens_ = nullptr;  // the pulse's, once one was given
};

}  // namespace table
