#pragma once
// The Sâm lốc card value: a rank code and a suit code. Ranks alone decide
// which card is higher; suits only order the cards in a sorted hand. Two
// cards are the same card when both codes are equal.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/mang_bai.h"
#include "cards/the_bai.h"

namespace SamLoc::Cards {

struct BC {
  // Rank codes: 3 is the lowest rank, 2 the highest. (The five is NAM: NAN
  // is the not-a-number macro of <cmath>.)
  static constexpr int BA = 1, BON = 2, NAM = 3, SAU = 4, BAY = 5, TAM = 6, CHIN = 7, MUOI = 8,
                       J = 9, Q = 10, K = 11, AT = 12, HAI = 13;
  // Suit codes: spades, clubs (black), diamonds, hearts (red).
  static constexpr int BICH = 0, TEP = 1, RO = 2, CO = 3;

  std::int32_t so = 0;    // rank code 1..13
  std::int32_t chat = 0;  // suit code 0..3

  BC() = default;
  BC(int so_, int chat_) : so(so_), chat(chat_) {}
  // Lenient parse of the two-character text (docTheBai is the strict one): an
  // unknown rank letter gives the 3, an unknown suit letter spades.
  explicit BC(std::string_view text) {
    const cards::Ma m = cards::maTuChu(text);
    so = m.so;
    chat = m.chat;
  }

  void init(int so_, int chat_) { so = so_; chat = chat_; }
  int So() const { return so; }
  int Chat() const { return chat; }
  void So(int v) { so = v; }
  void Chat(int v) { chat = v; }

  bool GiongNhau(const BC& o) const { return so == o.so && chat == o.chat; }
  // This card beats o as a single card: a strictly higher rank. Two cards of
  // one rank never beat each other, whatever their suits.
  bool ToHon(const BC& o) const { return so > o.so; }
  bool laHai() const { return so == HAI; }
  bool laDo() const { return chat == RO || chat == CO; }  // diamonds or hearts

  static int StringToSo(std::string_view text) { return cards::soTuChu(text); }
  static int StringToChat(std::string_view text) { return cards::chatTuChu(text); }
  std::string SoToString() const { return cards::tenSo(so); }
  std::string ChatToString() const { return cards::tenChat(chat); }
  std::string toStringNumber() const { return SoToString() + "-" + ChatToString(); }
};

inline bool operator==(const BC& a, const BC& b) { return a.GiongNhau(b); }
inline bool operator!=(const BC& a, const BC& b) { return !a.GiongNhau(b); }

using DanhSachBC = std::vector<BC>;

// Cards played in a game: 13 rows (rank code - 1) of 4 counts (suit code).
using MangBai = cards::MangBai;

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
