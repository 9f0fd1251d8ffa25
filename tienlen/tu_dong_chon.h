#pragma once
// Completing the person's selection when a card is tapped: the whole
// combination the tapped card belongs to, chosen to fit the play on the table.
// Hands are ascending; results are cards of the hand (matched by rank and
// suit), ascending, or empty when nothing is proposed.
#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

struct TudongChon {
  // baiTrenTay: the hand's grouping; listBaiTay: the hand; baiChon: the tapped
  // card; baiDaChon: the current selection; baiCanTrat: the play on the table
  // (empty when leading) and trangThaiDanh its verdict.
  static DanhSachBC TuDongChon(const BaiTay& baiTrenTay, const DanhSachBC& listBaiTay,
                               const BC& baiChon, const DanhSachBC& baiDaChon,
                               const DanhSachBC& baiCanTrat, const TrangThaiDanh& trangThaiDanh);

  // The longest straight through a and b (one rank apart).
  static DanhSachBC TimDay(const DanhSachBC& hand, const BC& a, const BC& b);
  // All cards of the tapped card's rank; empty when it is alone.
  static DanhSachBC TimBoNgang(const DanhSachBC& hand, const BC& tapped);
  // n cards of one rank holding the tapped card that beat min.
  static DanhSachBC TimBoNgang(const DanhSachBC& hand, const BC& tapped, const BC& min, int n);
  // A run of 3 or 4 pairs holding the tapped card (leading).
  static DanhSachBC TimBoDay(const DanhSachBC& hand, const BC& tapped);
  // A run of n pairs holding the tapped card whose top beats min.
  static DanhSachBC TimBoDay(const DanhSachBC& hand, const BC& tapped, const BC& min, int n);
  // A straight of the table's length holding the tapped card that beats it.
  static DanhSachBC timDayTrat(const DanhSachBC& hand, const BC& tapped, const DanhSachBC& day);
};

}  // namespace tlmn
