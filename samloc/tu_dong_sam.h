#pragma once
// The automatic player: it decides the person's seat, for the simulator, the
// tests and the screenshot verb's demonstration games, the way a person does:
// at the declare prompt it declares Sâm by a simple rule (a hand of at most
// one single card, with a 2 or a four of a kind) and otherwise declines; on
// its turn it picks a play with the computer player's own strategy on the
// person's hand and makes it by tapping cards (the selection completion may
// join in) and pressing play or pass, as the buttons show.
#include <cstdint>

#include "platform/random.h"
#include "samloc/ban_choi_sam.h"

namespace SamLoc {

class NguoiChoiTuDongSam : public GheQuyetDinhSam {
 public:
  explicit NguoiChoiTuDongSam(std::uint64_t seed = 1) : random(seed) {}

  platform::Routine quyetDinh(BanChoiSam& ban, int ghe, NuocDiSam& nuoc) override;
  bool quyetDinhNgay(BanChoiSam& ban, int ghe, NuocDiSam& nuoc, double& giay) override;

  // The declare rule on a dealt hand.
  static bool nenBaoSam(const Cards::BaiTay& baiTrenTay);

  platform::Random random;
  std::int64_t soLanDanh = 0;    // plays pressed
  std::int64_t soLanBo = 0;      // passes pressed
  std::int64_t soLanLech = 0;    // plays that went out as another selection than the one chosen
  std::int64_t soLanBaoSam = 0;  // Sâm declared

  // Presses the buttons that show; true when it pressed one.
  bool choi(BanChoiSam& ban);
};

}  // namespace SamLoc
