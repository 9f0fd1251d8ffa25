#pragma once
// The Tiến lên card value: a rank code and a suit code (cards/the_bai.h), with
// the Tiến lên order of single cards. Two cards are the same card when both
// codes are equal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/mang_bai.h"
#include "cards/the_bai.h"

namespace tlmn {

// A single card beats another by a higher rank, or the same rank and a higher
// suit: the 52 cards are in one line, the 3 of spades lowest, the 2 of hearts
// highest.
struct ThuTuTienLen {
  template <class C>
  static bool toHon(const C& a, const C& b) {
    return a.so > b.so || (a.so == b.so && a.chat > b.chat);
  }
};

struct BC : cards::TheBai<ThuTuTienLen> {
  using TheBai::TheBai;
  // The card holds no grouping marks (they are the grouping's own, see
  // tienlen/xep_bo.h); this clears nothing and stays only for the callers
  // that still ask.
  void reSet() {}
};
static_assert(sizeof(BC) == 2 * sizeof(std::int32_t), "a card value is its two codes");

using DanhSachBC = std::vector<BC>;

// 13 rows (rank code - 1) of 4 counts (suit code): cards played in a game.
using MangBai = cards::MangBai;

// ---- card text: the two-character notation ("Tc" = 10 of hearts) ----
// Rank letters "3".."9","T","J","Q","K","A","2"; suit letters "b","t","r","c".

// Sort key of a card: so * 10 + chat (ascending = rank, then suit).
inline int khoaSapXep(const BC& c) { return cards::khoaSapXep(c); }
// Strict parse: exactly a rank letter and a suit letter (blanks around are
// allowed); anything else gives no card.
std::optional<BC> docTheBai(std::string_view text);
// Strict parse of a comma-separated list; no value when any item is not a card.
// Empty items (",,", a trailing comma) are skipped. Duplicates are kept.
std::optional<DanhSachBC> docDanhSachBai(std::string_view text);
// "Tc" for rank 8, suit 3; "??" for codes out of range.
std::string vietTheBai(const BC& c);
// Cards joined by commas: "4c,4t,4b".
std::string vietDanhSachBai(const DanhSachBC& ds);
// The first duplicate (same rank and suit) in a list, if any.
std::optional<BC> timBaiTrung(const DanhSachBC& ds);

// Copies any list of card-like objects (views that extend BC) into values.
template <class T>
DanhSachBC thanhGiaTri(const std::vector<T>& ds) {
  return DanhSachBC(ds.begin(), ds.end());
}

}  // namespace tlmn
