#pragma once
// The Sâm lốc card value: a rank code and a suit code (cards/the_bai.h), with
// the Sâm order of single cards: ranks alone decide which card is higher;
// suits only order the cards in a sorted hand. Two cards are the same card
// when both codes are equal.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/the_bai.h"

namespace SamLoc::Cards {

// A single card beats another by a strictly higher rank. Two cards of one
// rank never beat each other, whatever their suits.
struct ThuTuSam {
  template <class C>
  static bool toHon(const C& a, const C& b) {
    return a.so > b.so;
  }
};

struct BC : cards::TheBai<ThuTuSam> {
  using TheBai::TheBai;
};
static_assert(sizeof(BC) == 2 * sizeof(std::int32_t), "a card value is its two codes");

using DanhSachBC = std::vector<BC>;

// Cards played in a game: 4 rows (suit code) of 13 counts (rank code - 1),
// the card c at [c.chat][c.so - 1].
using MangBai = std::array<std::array<int, 13>, 4>;

// Card text ("Tc" = 10 of hearts), in the notation both games share.
inline int khoaSapXep(const BC& c) { return cards::khoaSapXep(c); }
inline std::optional<BC> docTheBai(std::string_view text) { return cards::docTheBai<BC>(text); }
inline std::optional<DanhSachBC> docDanhSachBai(std::string_view text) {
  return cards::docDanhSachBai<BC>(text);
}
inline std::string vietTheBai(const BC& c) { return cards::vietTheBai(c); }
inline std::string vietDanhSachBai(const DanhSachBC& ds) { return cards::vietDanhSachBai(ds); }
inline std::optional<BC> timBaiTrung(const DanhSachBC& ds) { return cards::timBaiTrung(ds); }

// Copies any list of card-like objects (views that extend BC) into values.
template <class T>
DanhSachBC thanhGiaTri(const std::vector<T>& ds) {
  return DanhSachBC(ds.begin(), ds.end());
}

}  // namespace SamLoc::Cards
