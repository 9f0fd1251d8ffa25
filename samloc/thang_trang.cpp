/*
 * Tests a dealt hand for an instant win, mostly from its grouping; only the red-card test reads
 * the plain card list, so both arguments of the combined check must describe the same hand.
 */
#include "samloc/thang_trang.h"

#include "samloc/bo_bai.h"

namespace SamLoc::Cards {

bool KiemTraThangTrang::tuQuyHai(const BaiTay& bt) {
  for (const auto& bo : bt.tuQuy.boBai)
    if (!bo.empty() && bo[0].so == BC::HAI) return true;
  return false;
}

bool KiemTraThangTrang::baSamCo(const BaiTay& bt) { return bt.boBa.soBo() == 3; }

// A triple counts as one pair and a four of a kind as two, so a four with three pairs gives 2 + 3
// = 5.
int KiemTraThangTrang::soDoi(const BaiTay& bt) {
  int c = bt.boBa.soBo() + bt.boDoi.soBo() + 2 * bt.tuQuy.soBo();
  if (bt.quanHai.size() >= 2) ++c;
  // With one straight, a single of a rank inside it pairs with its card.
  if (bt.sanhDay.soBo() == 1 && !bt.quanLe.empty()) {
    // The range test needs the straight in ascending order, lowest card first.
    const auto& sanh = bt.sanhDay.boBai[0];
    for (const BC& c1 : bt.quanLe)
      if (c1.so >= sanh.front().so && c1.so <= sanh.back().so) ++c;
  }
  return c;
}

bool KiemTraThangTrang::namDoi(const BaiTay& bt) { return soDoi(bt) == 5; }

bool KiemTraThangTrang::sanhRong(const BaiTay& bt) {
  return bt.sanhDay.soBo() == 1 && bt.sanhDay.boBai[0].size() == BoBai::SO_BAI_TREN_TAY;
}

bool KiemTraThangTrang::dongMau(const DanhSachBC& listBai) {
  int soDo = 0;
  for (const BC& c : listBai) soDo += c.laDo() ? 1 : 0;
  return soDo == BoBai::SO_BAI_TREN_TAY;
}

bool KiemTraThangTrang::isThangTrang(const BaiTay& bt, const DanhSachBC& listBai) {
  return tuQuyHai(bt) || baSamCo(bt) || namDoi(bt) || sanhRong(bt) || dongMau(listBai);
}

}  // namespace SamLoc::Cards
