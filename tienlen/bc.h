#pragma once
// The Tiến lên card value: a rank code and a suit code. Two cards are the
// same card when both codes are equal.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/mang_bai.h"
#include "cards/the_bai.h"

namespace tlmn {

struct BC {
  // Rank codes: 3 is the lowest rank, 2 the highest. (The five is NAM: NAN
  // is the not-a-number macro of <cmath>.)
  static constexpr int BA = 1, BON = 2, NAM = 3, SAU = 4, BAY = 5, TAM = 6, CHIN = 7, MUOI = 8,
                       J = 9, Q = 10, K = 11, AT = 12, HAI = 13;
  // Suit codes: spades lowest, hearts highest; spades and clubs are black.
  static constexpr int BICH = 0, TEP = 1, RO = 2, CO = 3;

  std::int32_t so = 0;    // rank code 1..13
  std::int32_t chat = 0;  // suit code 0..3

  BC() = default;
  BC(int so_, int chat_) : so(so_), chat(chat_) {}
  // Lenient parse of the two-character text (see docTheBai for the strict
  // one): an unknown rank letter gives the 3, an unknown suit letter spades.
  explicit BC(std::string_view text);

  void init(int so_, int chat_) { so = so_; chat = chat_; }
  int So() const { return so; }
  int Chat() const { return chat; }
  void So(int v) { so = v; }
  void Chat(int v) { chat = v; }

  // The card holds no grouping marks (they are the grouping's own, see
  // tienlen/xep_bo.h); this clears nothing and stays only for the callers
  // that still ask.
  void reSet() {}
  bool GiongNhau(const BC& o) const { return so == o.so && chat == o.chat; }
  // This card beats o as a single card: higher rank, or same rank and higher suit.
  bool ToHon(const BC& o) const { return so > o.so || (so == o.so && chat > o.chat); }
  bool laHai() const { return so == HAI; }
  bool laDo() const { return chat == RO || chat == CO; }  // diamonds or hearts

  // Lenient letter parsing, as used by BC(text).
  static int StringToSo(std::string_view text);
  static int StringToChat(std::string_view text);
  // Display texts; codes out of range give "".
  std::string SoToString() const;
  std::string ChatToString() const;
  std::string toStringNumber() const { return SoToString() + "-" + ChatToString(); }
};

inline bool operator==(const BC& a, const BC& b) { return a.GiongNhau(b); }
inline bool operator!=(const BC& a, const BC& b) { return !a.GiongNhau(b); }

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
