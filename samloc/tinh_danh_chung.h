#pragma once
// Small helpers shared by the computer player's files (not part of its API).
#include <cstddef>
#include <cstdint>

#include "samloc/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc::TuDong::chung {

using Cards::BC;
using Cards::CaBoBai;
using Cards::DanhSachBC;

inline constexpr int HAI = BC::HAI;

inline bool giongNhau(const BC& a, const BC& b) { return a.so == b.so && a.chat == b.chat; }
inline DanhSachBC motCay(const BC& c) { return DanhSachBC{c}; }
inline DanhSachBC boDau(const CaBoBai& ca) { return ca.boBai.empty() ? DanhSachBC{} : ca.boBai.front(); }
inline int soBo(const CaBoBai& ca) { return static_cast<int>(ca.boBai.size()); }
// The first n cards of a list (all of it when shorter).
inline DanhSachBC dauTien(const DanhSachBC& ds, std::size_t n) {
  return DanhSachBC(ds.begin(), ds.begin() + static_cast<long>(n < ds.size() ? n : ds.size()));
}

// The highest exchange draw (0..9) at each bet that still tries the exchange,
// at a lead and in an answer alike; -1: never at this bet.
inline int mucDoi(std::int32_t cuoc) {
  switch (cuoc) {
    case 100: return 4;
    case 500: return 5;
    case 1000: return 6;
    case 10000: return 7;
    case 100000: return 8;
    case 1000000: return 9;
    default: return -1;
  }
}

}  // namespace SamLoc::TuDong::chung
