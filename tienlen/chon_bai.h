#pragma once
// The person's selection rule: a tapped card brings in the whole combination
// it belongs to, chosen to fit the play on the table, and whether the
// selection may be played.
#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

struct ChonBai {
  // The selection after the person taps `tapped` (a card of hand, not
  // selected), ascending, into `selection`; `truoc` is room for the selection
  // without the tapped card. selected is the selection before the tap, table
  // the play to beat (empty when leading).
  static void chonVao(const BaiTay& baiTrenTay, const DanhSachBC& hand, const BC& tapped,
                      const DanhSachBC& selected, const DanhSachBC& table, const TrangThaiDanh& tableVerdict,
                      DanhSachBC& selection, DanhSachBC& truoc);
  // The selection beats the table (or may lead).
  static bool choiDuoc(const DanhSachBC& selection, const DanhSachBC& table);
};

}  // namespace tlmn
