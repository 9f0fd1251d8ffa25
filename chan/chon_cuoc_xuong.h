#pragma once
// The declaration panel's state (ChonCuocXuong): one toggle per cước, four
// counters (chíu, bòn, lèo, tôm) and the preview text. The panel view shows it.
#include <array>
#include <string>

#include "chan/tong_ke.h"
#include "chan/xuong.h"

namespace Chan {

class ChonCuocXuong {
 public:
  // Counter types (DemCuoc) and their names.
  static constexpr int CHIU = 0;
  static constexpr int BON = 1;
  static constexpr int LEO = 2;
  static constexpr int TOM = 3;
  static constexpr std::array<const char*, 4> TEN_DEM = {"Chíu", "Bòn", "Lèo", "Tôm"};

  // The largest count of each counter: five chíu or bòn fit in a hand, four lèo or tôm.
  std::array<int, 4> soCuocToiDa = {5, 5, 4, 4};
  TongKeNguoiChoi xuong;   // the declared record
  bool isXuong = true;     // the Xuông mark
  std::array<int, 4> dem = {};

  ChonCuocXuong() { reStart(); }

  // Everything cleared: only the Xuông mark, counters at 0.
  void reStart();
  // Flips the toggle of a cước that has one (not the counted ones, not Xuông);
  // returns its new state. Turning one on takes the Xuông mark off.
  bool chonCuoc(int cuoc);
  bool daChon(int cuoc) const;
  // The Xuông toggle: off → everything cleared and the mark on; on → the mark off.
  void chonXuong();
  // A counter tap: one more, back to 0 past its largest count.
  void bamDem(int loai);
  void reSetDem(int loai);
  std::string nhanDem(int loai) const;  // the counter's label
  bool sangDem(int loai) const;         // the counter's highlight
  std::string xemTruoc() const;         // preview: the text of the declared list
  // Confirm: judge the declaration against the human's real statistics.
  KetQuaXuong xacNhan(const TongKeNguoiChoi& that, bool coGa, bool luat411) const;
};

}  // namespace Chan
