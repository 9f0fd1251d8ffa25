#pragma once
// The verdict on a play: its shape and whether (and what) it chops.
#include <cstdint>

namespace tlmn {

struct TrangThaiDanh {
  // Shape codes (iKieuBo).
  static constexpr int CAY_QUE = 0;      // single card (also the shape of a refused play)
  static constexpr int BO_DOI = 1;       // pair
  static constexpr int BO_BA = 2;        // triple
  static constexpr int DAY_SANH = 3;     // straight
  static constexpr int DOI_THONG_3 = 4;  // three consecutive pairs
  static constexpr int DOI_THONG_4 = 5;  // four consecutive pairs
  static constexpr int DOI_THONG_5 = 6;  // five consecutive pairs (a lead nothing can answer)
  static constexpr int TU_QUY = 7;       // four of a kind

  // Verdict codes (iKieuTrat). Anything but KHONG_HOP_LE means the play is allowed.
  static constexpr int KHONG_HOP_LE = 0;   // not allowed
  static constexpr int HOP_LE = 1;         // an ordinary lead or beat
  static constexpr int TRAT_HAI_DEN = 2;   // chops a black 2 (or a pair of 2s, lower card black)
  static constexpr int TRAT_HAI_DO = 3;    // chops a red 2 (or a pair of 2s, lower card red)
  static constexpr int TRAT_BO_DAY_3 = 4;  // chops three consecutive pairs
  static constexpr int TRAT_TU_QUY = 5;    // chops a four of a kind
  static constexpr int TRAT_BO_DAY_4 = 6;  // chops four consecutive pairs

  std::int32_t iKieuTrat = KHONG_HOP_LE;
  std::int32_t iKieuBo = CAY_QUE;

  TrangThaiDanh() = default;
  TrangThaiDanh(int kieuTrat, int kieuBo) : iKieuTrat(kieuTrat), iKieuBo(kieuBo) {}

  bool hopLe() const { return iKieuTrat != KHONG_HOP_LE; }
  bool laTrat() const { return iKieuTrat >= TRAT_HAI_DEN; }
  bool laDoiThong() const { return iKieuBo >= DOI_THONG_3 && iKieuBo <= DOI_THONG_5; }
  bool operator==(const TrangThaiDanh& o) const {
    return iKieuTrat == o.iKieuTrat && iKieuBo == o.iKieuBo;
  }
};

}  // namespace tlmn
