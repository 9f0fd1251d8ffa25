#pragma once
// Hands for the tests, drawn as small tables of cards: one row per suit, one
// column per rank.
//
//          A 2 3 4 5 6 7 8 9 T J Q K
//   "b     . . x x 1 . . . . . . . ."
//
//   .     not in the hand
//   x     in the hand
//   1..9  in the hand and eaten; the digit is its place in the eaten list
//   d     not in the hand, dead on the table (in the dead-card matrix)
// The first letter of a row is its suit (b t r c); spaces are ignored.
#include <initializer_list>
#include <string>
#include <string_view>

#include "phom/bc.h"
#include "phom/cac_bo.h"
#include "phom/ham_ve_mang.h"

namespace veBai {

struct BanVe {
  Phom::DanhSach hand;   // in the order of the table: suit by suit, rank by rank
  Phom::DanhSach eaten;  // by their digits
  Phom::MangBai dead{};
};

BanVe ve(std::initializer_list<std::string_view> rows);

// Cards in face-picture names, separated by spaces: "3b 4b 5b".
Phom::DanhSach bai(std::string_view text);
std::string chu(const Phom::DanhSach& cards);
// Groups as text, separated by " | ": "3b 4b 5b | 5r 5c".
std::string chu(const Phom::CaBoBai& groups);
std::string chu(const std::vector<Phom::DanhSach>& groups);

}  // namespace veBai
