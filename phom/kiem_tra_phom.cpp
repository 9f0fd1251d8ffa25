/*
 * Tests whether a card list forms a meld and whether two melds share a card. The run test compares
 * each card with the one before it, so 5, 3, 4 is refused until sorted; the same-rank test takes
 * any order.
 */
#include "phom/kiem_tra_phom.h"

namespace Phom {

bool KiemTraPhom::IsPhomDoc(const DanhSach& list) {
  if (list.size() < 3) return false;
  for (std::size_t k = 1; k < list.size(); ++k)
    if (list[k].chat != list[k - 1].chat || list[k].so != list[k - 1].so + 1) return false;
  return true;
}

bool KiemTraPhom::IsPhomNgang(const DanhSach& list) {
  if (list.size() < 3) return false;
  for (const BC& c : list)
    if (c.so != list[0].so) return false;
  return true;
}

bool KiemTraPhom::baiTrongPhom(const BC& card, const DanhSach& meld) {
  for (const BC& c : meld)
    if (c.GiongNhau(card)) return true;
  return false;
}

bool KiemTraPhom::haiPhomHopLe(const DanhSach& a, const DanhSach& b) {
  for (const BC& c : a)
    if (baiTrongPhom(c, b)) return false;
  return true;
}

}  // namespace Phom
