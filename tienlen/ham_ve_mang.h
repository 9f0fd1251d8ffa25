#pragma once
// List helpers over card values: removal by rank and suit, appending, and the
// 13 x 4 count array of cards.
#include <string>

#include "tienlen/bc.h"

namespace tlmn {

struct HamVeMang {
  // For each card of boDi in order, removes the first card of ds with the same
  // rank and suit, if any.
  static void xoaBC(DanhSachBC& ds, const DanhSachBC& boDi);
  // Removes the first card with c's rank and suit; true when one was removed.
  static bool xoaBC(DanhSachBC& ds, const BC& c);
  static void ThemBaiVaoList(DanhSachBC& dich, const DanhSachBC& nguon);
  static MangBai taoMangChuaSoCayBai() { return MangBai{}; }
  static MangBai cloneMangChuaSoCayBai(const MangBai& m) { return m; }
  static void reSetMang(MangBai& m) { m = MangBai{}; }
  // Marks every valid card of ds with a 1.
  static void danhDau(MangBai& m, const DanhSachBC& ds);
  // Suit name with diacritics ("Bích", "Tép", "Rô", "Cơ"); "" out of range.
  static std::string Chat(int chat);
};

}  // namespace tlmn
