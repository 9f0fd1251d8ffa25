#pragma once
// What may be played and what beats what in Sâm lốc. Only ranks decide. The
// checks read the cards in the order they are given: the person's selection
// keeps its tap order, so a straight counts only when its cards are tapped
// from the bottom up.
#include "samloc/bc.h"
#include "samloc/trang_thai_danh.h"

namespace SamLoc::Cards {

struct KiemTraCayQue {
  // a beats b as a single card: a strictly higher rank.
  static bool toHon(const BC& a, const BC& b) { return a.so > b.so; }
  static bool hopLe(const BC&) { return true; }
};

// Cards of one rank: pair, triple, four of a kind.
struct KiemTraDoi {
  static bool hopLe(const DanhSachBC& ds);  // 2, 3 or 4 cards, all of one rank
  // bo1 is a set of bo2's size whose rank is higher than bo2's.
  static bool toHon(const DanhSachBC& bo1, const DanhSachBC& bo2);
  // Eight cards that are exactly two fours of a kind, in any order.
  static bool haiTuQuy(const DanhSachBC& ds);
};

// Straights: 3 or more cards, each one rank above the one before it in the
// order given. The 2 joins a straight only at its bottom: A-2-3-... (the ace
// first) and 2-3-4-... (the 2 first); it is never the top card.
struct KiemTraDay {
  static bool hopLe(const DanhSachBC& ds);
  // bo1 a straight of bo2's length whose last (top) card has a higher rank.
  static bool toHon(const DanhSachBC& bo1, const DanhSachBC& bo2);
};

struct KiemTra {
  // The verdict on playing listDanh onto listCu (empty: the seat leads).
  static TrangThaiDanh Danh(const DanhSachBC& listDanh, const DanhSachBC& listCu);
  static TrangThaiDanh Danh(const DanhSachBC& listDanh) { return Danh(listDanh, {}); }
  // Lists of card views (anything extending BC) are copied into values.
  template <class T, class U>
  static TrangThaiDanh Danh(const std::vector<T>& listDanh, const std::vector<U>& listCu) {
    return Danh(thanhGiaTri(listDanh), thanhGiaTri(listCu));
  }
};

}  // namespace SamLoc::Cards
