#pragma once
// The automatic player: it decides the person's seat, for the simulator, the
// tests and the screenshot verb's demonstration games, the way a person does:
// the buttons show, and it picks a play with the computer player's own
// strategy on the person's hand and makes it by tapping cards (the selection
// completion may join in) and pressing play or pass, as the buttons show.
#include <cstdint>

#include "platform/random.h"
#include "tienlen/ban_choi_tlmn.h"

namespace tlmn {

class NguoiChoiTuDong : public GheQuyetDinhTlmn {
 public:
  explicit NguoiChoiTuDong(std::uint64_t seed = 1) : random(seed) {}

  platform::Routine quyetDinh(BanChoiTlmn& ban, int ghe, NuocDi& nuoc) override;
  bool quyetDinhNgay(BanChoiTlmn& ban, int ghe, NuocDi& nuoc, double& giay) override;

  platform::Random random;
  std::int64_t soLanDanh = 0;  // plays pressed
  std::int64_t soLanBo = 0;    // passes pressed
  // Plays that went out as another selection than the one chosen (the
  // completion changed it).
  std::int64_t soLanLech = 0;

  // Plays or passes through the person's controls when the buttons show;
  // true when it pressed one.
  bool choi(BanChoiTlmn& ban);

};

}  // namespace tlmn
