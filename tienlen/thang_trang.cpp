/*
 * Tests a dealt hand for an instant win, mostly from the sizes of its groups; only the red-card
 * test reads the raw card list. The grouping must therefore match that list.
 */
#include "tienlen/thang_trang.h"

namespace tlmn {

bool KiemTraThangTrang::tuQuyHai(const BaiTay& bt) { return bt.quanHai.size() == 4; }

bool KiemTraThangTrang::namDoiThong(const BaiTay& bt) {
  // Runs store two cards per pair, so more than 8 cards means at least five pairs.
  for (const auto& run : bt.doiThong.boBai)
    if (run.size() > 8) return true;
  return false;
}

int KiemTraThangTrang::soDoi(const BaiTay& bt) {
  // A four of a kind counts as two pairs: three pairs, a triple and a four give 3 + 1 + 2 = 6.
  int c = bt.boBa.soBo() + bt.boDoi.soBo() + 2 * bt.tuQuy.soBo();
  if (bt.quanHai.size() >= 2) ++c;
  for (const auto& run : bt.doiThong.boBai) c += static_cast<int>(run.size()) / 2;
  // With one straight, a single of a rank inside it pairs with its card.
  if (bt.sanhDay.soBo() == 1 && !bt.quanLe.empty()) {
    const auto& sanh = bt.sanhDay.boBai[0];
    for (const BC& c1 : bt.quanLe)
      if (c1.so >= sanh.front().so && c1.so <= sanh.back().so) ++c;
  }
  return c;
}

bool KiemTraThangTrang::sauDoi(const BaiTay& bt) { return soDoi(bt) >= 6; }

bool KiemTraThangTrang::sanhRong(const BaiTay& bt) {
  return bt.sanhDay.soBo() == 1 && bt.sanhDay.boBai[0].size() > 11;
}

bool KiemTraThangTrang::dongMau(const DanhSachBC& listBai) {
  int soDo = 0;
  for (const BC& c : listBai) soDo += c.laDo() ? 1 : 0;
  return soDo >= 12;
}

bool KiemTraThangTrang::isThangTrang(const BaiTay& bt, const DanhSachBC& listBai) {
  return tuQuyHai(bt) || namDoiThong(bt) || sauDoi(bt) || sanhRong(bt) || dongMau(listBai);
}

}  // namespace tlmn
