#pragma once
// Completing the person's selection when a card is tapped: the whole
// combination the tapped card belongs to, chosen to fit the play on the table.
// The hand is ascending; the selection and the play on the table are in the
// order they were tapped or played. Results are cards of the hand (matched by
// rank and suit), in an order the rules accept, or empty when nothing is
// proposed.
#include "samloc/bai_tay.h"
#include "samloc/bc.h"
#include "samloc/trang_thai_danh.h"

namespace SamLoc::Cards {

struct TudongChon {
  // baiTrenTay: the hand's grouping; listBaiTay: the hand; baiChon: the tapped
  // card; baiDaChon: the current selection; baiCanTrat: the play on the table
  // (empty when leading) and trangThaiDanh its verdict.
  static DanhSachBC TuDongChon(const BaiTay& baiTrenTay, const DanhSachBC& listBaiTay,
                               const BC& baiChon, const DanhSachBC& baiDaChon,
                               const DanhSachBC& baiCanTrat, const TrangThaiDanh& trangThaiDanh);

  // The longest straight through a and b (one rank apart, or a 2 and a 3):
  // 2-3-4-..., A-2-3-..., or an ordinary straight below the 2.
  static DanhSachBC TimDay(const DanhSachBC& hand, const BC& a, const BC& b);
  // All cards of the tapped card's rank; empty when it is alone.
  static DanhSachBC TimBoNgang(const DanhSachBC& hand, const BC& tapped);
  // n cards of one rank holding the tapped card, of a rank above min's; for
  // n = 4 any four of a kind holding the tapped card.
  static DanhSachBC TimBoNgang(const DanhSachBC& hand, const BC& tapped, const BC& min, int n);
  // The hand's cards equal to the given ones, only when all eight are found.
  static DanhSachBC TimHaiTuQuy(const DanhSachBC& hand, const DanhSachBC& listTuQuy);
  // A straight of the table's length holding the tapped card whose top rank is
  // above the table's top rank; through the 2 (2-3-4-...) against A-2-3-....
  static DanhSachBC timDayTrat(const DanhSachBC& hand, const BC& tapped, const DanhSachBC& day);
};

}  // namespace SamLoc::Cards
