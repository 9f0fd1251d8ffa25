#pragma once
// The automatic player: it decides the person's seat (the simulator, the
// tests, the screenshot verb's demonstration games) the way a person does:
// the buttons show, and it chooses with the computer player's own rules on
// the person's hand, then taps cards and presses the buttons that show.
#include <cstdint>

#include "phom/ban_choi_phom.h"
#include "platform/random.h"

namespace Phom {

class NguoiChoiTuDong : public GheQuyetDinhPhom {
 public:
  explicit NguoiChoiTuDong(std::uint64_t seed = 1) : random(seed) {}

  platform::Routine quyetDinh(BanChoiPhom& ban, int ghe, NuocPhom& nuoc) override;
  bool quyetDinhNgay(BanChoiPhom& ban, int ghe, NuocPhom& nuoc, double& giay) override;

  platform::Random random;
  std::int64_t soLanAn = 0, soLanBoc = 0, soLanDanh = 0, soLanHa = 0, soLanGui = 0, soLanU = 0;
  std::int64_t soLanBiTuChoi = 0;  // presses the controls refused (a toast)

  // Acts through the person's controls when their buttons show; true when it pressed one.
  bool choi(BanChoiPhom& ban);

 private:
  bool chamDen(DieuKhienPhom& dk, const BC& c);  // selects c (one tap, or none when selected)
};

}  // namespace Phom
