#pragma once
// Each seat decides through one interface: a computer seat (its strategy and
// its thinking time), the person (waits for the buttons), the automatic
// player (plays the person's seat through the same taps and buttons). A seat
// that can decide at once says so, with the time it takes to show the move;
// else the game routine awaits its decision:
//
//   double giay = 0;
//   if (ghe.quyetDinhNgay(*this, id, nuoc, giay)) {
//     if (giay > 0) co_await platform::wait(giay);
//   } else {
//     co_await ghe.quyetDinh(*this, id, nuoc);   // nuoc is filled when it returns
//   }
#include "platform/routine.h"

namespace table {

template <class Ban, class Nuoc>
class GheQuyetDinh {
 public:
  virtual ~GheQuyetDinh() = default;
  // Fills nuoc with the move of seat ghe at the table. Everything it needs of
  // the table lives as long as the table; the routine is stopped with the game.
  virtual platform::Routine quyetDinh(Ban& ban, int ghe, Nuoc& nuoc) = 0;
  // Decides now when the seat can: fills nuoc and the virtual seconds it
  // takes (its thinking), true; false when the decision must be waited for.
  virtual bool quyetDinhNgay(Ban& /*ban*/, int /*ghe*/, Nuoc& /*nuoc*/, double& /*giay*/) { return false; }
};

// A seat that always decides at once (a computer seat): where a game awaits
// it anyway, it shows its move after its thinking time, then holds while the
// table is paused, as every wait of a game does. Ban is the game's table (a
// KhungBan).
template <class Ban, class Nuoc>
class GheQuyetDinhNgay : public GheQuyetDinh<Ban, Nuoc> {
 public:
  bool quyetDinhNgay(Ban& ban, int ghe, Nuoc& nuoc, double& giay) override = 0;
  platform::Routine quyetDinh(Ban& ban, int ghe, Nuoc& nuoc) final {
    double giay = 0;
    quyetDinhNgay(ban, ghe, nuoc, giay);
    co_await platform::wait(giay);
    if (ban.isPause) co_await ban.choTiepTuc();
  }
};

// The views of a game: observers of its events, absent in a headless game.
template <class SuKien>
class NguoiXem {
 public:
  virtual ~NguoiXem() = default;
  virtual void xem(const SuKien& e) = 0;
};

}  // namespace table
