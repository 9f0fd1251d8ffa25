#pragma once
// The verdict on a play: its shape and whether (and what) it chops.
#include <cstdint>

namespace SamLoc::Cards {

struct TrangThaiDanh {
  // Verdict codes (iKieuTrat). Anything but KHONG_HOP_LE means the play is allowed.
  static constexpr int KHONG_HOP_LE = 0;  // not allowed
  static constexpr int HOP_LE = 1;        // an ordinary lead or beat
  static constexpr int TRAT_HAI = 2;      // chops a 2 or a pair of 2s (any colour)
  static constexpr int TRAT_TU_QUY = 5;   // chops a four of a kind

  // Shape codes (iKieuBo).
  static constexpr int CAY_QUE = 0;   // single card (also the shape of a refused play)
  static constexpr int BO_DOI = 1;    // pair
  static constexpr int BO_BA = 2;     // triple
  static constexpr int DAY_SANH = 3;  // straight
  static constexpr int TU_QUY = 7;    // four of a kind, or two of them on a pair of 2s

  std::int32_t iKieuTrat = KHONG_HOP_LE;
  std::int32_t iKieuBo = CAY_QUE;

  TrangThaiDanh() = default;
  TrangThaiDanh(int kieuTrat, int kieuBo) : iKieuTrat(kieuTrat), iKieuBo(kieuBo) {}

  bool hopLe() const { return iKieuTrat != KHONG_HOP_LE; }
  bool laTrat() const { return iKieuTrat == TRAT_HAI || iKieuTrat == TRAT_TU_QUY; }
  bool operator==(const TrangThaiDanh& o) const {
    return iKieuTrat == o.iKieuTrat && iKieuBo == o.iKieuBo;
  }
};

}  // namespace SamLoc::Cards
