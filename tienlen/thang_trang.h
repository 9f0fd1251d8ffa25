#pragma once
// Instant wins (thắng trắng) on the dealt hand, read from its grouping.
#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

struct KiemTraThangTrang {
  // Any of the five tests below, tried in this order.
  static bool isThangTrang(const BaiTay& baiTay, const DanhSachBC& listBai);
  static bool tuQuyHai(const BaiTay& baiTay);     // all four 2s
  static bool namDoiThong(const BaiTay& baiTay);  // a run of five or more pairs
  static bool sauDoi(const BaiTay& baiTay);       // six pairs (soDoi >= 6)
  static bool sanhRong(const BaiTay& baiTay);     // the dragon: one straight 3 up to ace
  static bool dongMau(const DanhSachBC& listBai); // 12 or more red cards
  // The pair count of sauDoi.
  static int soDoi(const BaiTay& baiTay);
};

}  // namespace tlmn
