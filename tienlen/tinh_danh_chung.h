#pragma once
// Small helpers shared by the computer player's files (not part of its API).
#include <vector>

#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn::tinh_danh_chung {

constexpr int HAI = 13;

// a beats b as a single card: higher rank, or the same rank and a higher suit.
inline bool toHon(const BC& a, const BC& b) {
  return a.so > b.so || (a.so == b.so && a.chat > b.chat);
}
inline bool giongNhau(const BC& a, const BC& b) { return a.so == b.so && a.chat == b.chat; }

inline std::vector<BC> motCay(const BC& c) { return std::vector<BC>{c}; }

inline std::vector<BC> boDau(const CaBoBai& ca) {
  return ca.boBai.empty() ? std::vector<BC>{} : ca.boBai.front();
}
inline std::vector<BC> boThu(const CaBoBai& ca, size_t i) {
  return ca.boBai.size() > i ? ca.boBai[i] : std::vector<BC>{};
}
inline int soBo(const CaBoBai& ca) { return static_cast<int>(ca.boBai.size()); }

// The first run of consecutive pairs of exactly this many cards; empty when none.
inline std::vector<BC> doiThongDung(const BaiTay& bt, size_t soCay) {
  for (const auto& bo : bt.doiThong.boBai)
    if (bo.size() == soCay) return bo;
  return {};
}

}  // namespace tlmn::tinh_danh_chung
