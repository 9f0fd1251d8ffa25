#pragma once
// The automatic player of the person's seat (the simulator, the tests, the
// demonstration games): the buttons show, it chooses with the computer
// player's own rules on the person's cards, and taps and presses as a person
// does. It never makes a move the rules refuse; it takes every win worth
// taking and every chíu, and declares its cước (now and then only Xuông).
#include <cstdint>

#include "chan/ban_choi_chan.h"
#include "platform/random.h"

namespace Chan {

class NguoiChoiTuDongChan : public GheQuyetDinhChan {
 public:
  explicit NguoiChoiTuDongChan(std::uint64_t seed = 1) : random(seed) {}

  platform::Routine quyetDinh(BanChoiChan& ban, int ghe, NuocChan& nuoc) override;
  bool quyetDinhNgay(BanChoiChan& ban, int ghe, NuocChan& nuoc, double& giay) override;

  // Acts through the person's controls when they show; true when it pressed.
  bool choi(BanChoiChan& ban);

  platform::Random random;
  // Seconds it looks at the table before each decision, as a person would
  // (the demonstration games); 0: at once (the simulator, the tests).
  double nghi = 0;
  std::int64_t soLanAn = 0, soLanBoc = 0, soLanDuoi = 0, soLanDanh = 0;
  std::int64_t soLanChiu = 0, soLanU = 0, soLanBoU = 0, soLanXuong = 0;
};

}  // namespace Chan
