#pragma once
// The 4 x 13 card matrix ([suit][rank - 1]) and the card-list helpers.
#include <array>

#include "phom/bc.h"

namespace Phom {

// The table keeps one of these as its dead-card matrix: 1 for every card that is
// no longer live (discarded, laid down in a meld or sent).
using MangBai = std::array<std::array<int, 13>, 4>;

struct HamVeMang {
  static MangBai taoMangChuaSoCayBai() { return MangBai{}; }
  static void reSetMang(MangBai& m) { m = MangBai{}; }
  static MangBai cloneMangChuaSoCayBai(const MangBai& m) { return m; }
  // The entry of a card; 0 for a card outside the matrix.
  static int giaTri(const MangBai& m, int so, int chat);
  static void danhDau(MangBai& m, const BC& card, int value = 1);

  // Removes the first card equal to card; true when one was removed.
  static bool xoaBC(DanhSach& list, const BC& card);
  static void ThemBaiVaoList(DanhSach& list, const DanhSach& cards);
  // Inserts at position (clamped to the list).
  static void ThemBaiVaoList(DanhSach& list, const BC& card, int position);
  static bool chua(const DanhSach& list, const BC& card);
};

}  // namespace Phom
