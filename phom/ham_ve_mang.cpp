/*
 * Reads and marks the card matrix and edits card lists. Cards are matched with GiongNhau, and a
 * card outside the matrix is ignored rather than marked.
 */
#include "phom/ham_ve_mang.h"

#include <algorithm>

namespace Phom {

int HamVeMang::giaTri(const MangBai& m, int so, int chat) {
  // Tested before indexing, since rank 0 would give column -1.
  if (so < AT || so > K || chat < BICH || chat > CO) return 0;
  return m[chat][so - 1];
}

void HamVeMang::danhDau(MangBai& m, const BC& card, int value) {
  if (card.so < AT || card.so > K || card.chat < BICH || card.chat > CO) return;
  m[card.chat][card.so - 1] = value;
}

bool HamVeMang::xoaBC(DanhSach& list, const BC& card) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->GiongNhau(card)) {
      list.erase(it);
      return true;
    }
  return false;
}

void HamVeMang::ThemBaiVaoList(DanhSach& list, const DanhSach& cards) {
  list.insert(list.end(), cards.begin(), cards.end());
}

void HamVeMang::ThemBaiVaoList(DanhSach& list, const BC& card, int position) {
  // Position 9 in a list of four becomes 4, which appends; a negative one becomes 0.
  position = std::clamp(position, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + position, card);
}

bool HamVeMang::chua(const DanhSach& list, const BC& card) {
  for (const BC& c : list)
    if (c.GiongNhau(card)) return true;
  return false;
}

}  // namespace Phom
