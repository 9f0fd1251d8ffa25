/*
 * Counts, joins and empties the card groups of a sorted hand.
 */
#include "samloc/bai_tay.h"

namespace SamLoc::Cards {

int CaBoBai::soBai() const {
  int n = 0;
  for (const auto& bo : boBai) n += static_cast<int>(bo.size());
  return n;
}

// Cards come out group after group, so the whole is not sorted: groups 9 9 and 4 4 give 9 9 4 4.
DanhSachBC CaBoBai::getboBai() const {
  DanhSachBC ds;
  for (const auto& bo : boBai) ds.insert(ds.end(), bo.begin(), bo.end());
  return ds;
}

void CaBoBai::resetBo(int unCheck) {
  if (unCheck == 1)
    for (auto& bo : boBai)
      for (BC& c : bo) c.reSet();
  boBai.clear();
}

void BaiTay::reSetBaiTay() {
  tuQuy.boBai.clear();
  doiThong.boBai.clear();
  sanhDay.boBai.clear();
  boBa.boBai.clear();
  boDoi.boBai.clear();
  quanLe.clear();
  quanHai.clear();
}

}  // namespace SamLoc::Cards
