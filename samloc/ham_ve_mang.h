#pragma once
// List helpers over card values: removal by rank and suit, appending, and the
// 4 x 13 count array of played cards, marked at [suit][rank - 1].
#include <string>

#include "cards/the_bai.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

struct HamVeMang {
  // For each card of boDi in order, removes the first card of ds with the same
  // rank and suit, if any.
  template <class T, class U>
  static void xoaBC(std::vector<T>& ds, const std::vector<U>& boDi) { cards::xoaBC(ds, boDi); }
  // Removes the first card with c's rank and suit; true when one was removed.
  template <class T>
  static bool xoaBC(std::vector<T>& ds, const BC& c) { return cards::xoaBC(ds, c); }
  static void ThemBaiVaoList(DanhSachBC& dich, const DanhSachBC& nguon) {
    dich.insert(dich.end(), nguon.begin(), nguon.end());
  }
  static MangBai taoMangChuaSoCayBai() { return MangBai{}; }
  static MangBai cloneMangChuaSoCayBai(const MangBai& m) { return m; }
  static void reSetMang(MangBai& m) { m = MangBai{}; }
  // Marks every valid card of ds with a 1, at [suit][rank - 1].
  static void danhDau(MangBai& m, const DanhSachBC& ds) {
    for (const BC& c : ds)
      if (cards::laBaiThat(c)) m[static_cast<std::size_t>(c.chat)][static_cast<std::size_t>(c.so - 1)] = 1;
  }
  // Suit name with diacritics ("Bích", "Tép", "Rô", "Cơ"); "" out of range.
  static std::string Chat(int chat) { return cards::tenChatDayDu(chat); }
};

}  // namespace SamLoc::Cards
