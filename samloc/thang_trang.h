#pragma once
// Instant wins (thắng trắng) on a dealt Sâm hand of 10, read from its grouping.
#include "samloc/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

struct KiemTraThangTrang {
  // Any of the five tests below, tried in this order.
  static bool isThangTrang(const BaiTay& baiTay, const DanhSachBC& listBai);
  static bool tuQuyHai(const BaiTay& baiTay);     // a four of a kind of 2s
  static bool baSamCo(const BaiTay& baiTay);      // exactly three triples
  static bool namDoi(const BaiTay& baiTay);       // five pairs (soDoi == 5)
  static bool sanhRong(const BaiTay& baiTay);     // one straight of all 10 cards
  static bool dongMau(const DanhSachBC& listBai); // all 10 cards red
  // The pair count of namDoi: triples, pairs, two for a four of a kind, one for
  // two or more 2s, and the singles inside the range of a lone straight.
  static int soDoi(const BaiTay& baiTay);
};

}  // namespace SamLoc::Cards
