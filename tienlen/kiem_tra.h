#pragma once
// What may be played and what beats what. Every list handed in is sorted
// ascending (SapXep); the checks read its first, second or last card.
#include "tienlen/bc.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

struct KiemTraCayQue {
  // a beats b as a single card.
  static bool toHon(const BC& a, const BC& b);
  static bool hopLe(const BC&) { return true; }
};

// Cards of one rank: pair, triple, four of a kind.
struct KiemTraDoi {
  static bool hopLe(const DanhSachBC& ds);  // non-empty, all of one rank
  // bo1 is of one rank, as many cards as bo2, and higher: higher rank, or same
  // rank and bo1's second (higher) card at least bo2's second card.
  static bool toHon(const DanhSachBC& bo1, const DanhSachBC& bo2);
};

// Straights: 3 or more cards of consecutive ranks, the top one not a 2.
struct KiemTraDay {
  static bool hopLe(const DanhSachBC& ds);
  // bo1 a straight of bo2's length whose top card beats bo2's top card.
  static bool toHon(const DanhSachBC& bo1, const DanhSachBC& bo2);
};

// Runs of consecutive pairs (đôi thông): 6, 8, ... cards, no pair of 2s.
struct KiemTraBoThong {
  static bool hopLe(const DanhSachBC& ds);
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

}  // namespace tlmn
