#pragma once
// What the hand groupings of Tiến lên and Sâm lốc do alike: the marks a
// grouping leaves on the cards it takes, kept beside the list, and the
// searches that walk a sorted list upward for the next free four of a kind,
// pair or triple, and straight. Each game's xep_bo decides the order of the
// steps and what else it looks for; the one point on which the games' common
// searches differ is given by the game as a policy Luat with
//   static constexpr bool TU_QUY_CO_HAI;  // four 2s are a four of a kind
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/bai_tay.h"

namespace cards {

// The grouping marks of a list's cards, by position: entry i belongs to the
// i-th card of the list the marks were made for, which must not change while
// the marks are in use. A pass over a list owns its marks; two cards of one
// rank and suit in a list are marked apart.
class DauNhom {
 public:
  static constexpr std::uint8_t TRONG_BO = 1;  // taken into some combination
  // The shape that took the card.
  static constexpr std::uint8_t TU_QUY = 2, BO_THONG = 4, BO = 8, DAY = 16;

  // Marks for a list of soLa cards, all clear.
  explicit DauNhom(std::size_t soLa) : lon_(soLa > NHO ? soLa : 0) {}

  bool tuDo(int i) const { return (dau(i) & TRONG_BO) == 0; }
  std::uint8_t operator[](int i) const { return dau(i); }
  void lay(int i, std::uint8_t hinh) { dau(i) |= static_cast<std::uint8_t>(TRONG_BO | hinh); }

 private:
  static constexpr std::size_t NHO = 64;  // every hand and every pool of hands fits here
  std::uint8_t dau(int i) const { return lon_.empty() ? nho_[i] : lon_[i]; }
  std::uint8_t& dau(int i) { return lon_.empty() ? nho_[i] : lon_[i]; }

  std::array<std::uint8_t, NHO> nho_{};
  std::vector<std::uint8_t> lon_;  // a longer list (only ever given from outside)
};

// Positions in a list of the cards a search is collecting. Hands hold at most
// 52 distinct cards; anything past the capacity is ignored.
class ChiSo {
 public:
  void them(int i) {
    if (n_ < static_cast<int>(v_.size())) v_[n_++] = i;
  }
  void xoa() { n_ = 0; }
  void batDau(int i) {
    n_ = 0;
    them(i);
  }
  void boCuoi() {
    if (n_ > 0) --n_;
  }
  int size() const { return n_; }
  int operator[](int k) const { return v_[k]; }

 private:
  std::array<int, 64> v_;  // only the first n_ are ever read
  int n_ = 0;
};

// Marks the collected cards as taken by shape hinh and returns copies, in
// list order, in a kept list (see danhSachTrong).
template <class C>
std::vector<C> layRa(const std::vector<C>& ds, const ChiSo& cs, DauNhom& dau, std::uint8_t hinh) {
  std::vector<C> kq = danhSachTrong<C>();
  kq.reserve(static_cast<std::size_t>(cs.size()));
  for (int k = 0; k < cs.size(); ++k) {
    dau.lay(cs[k], hinh);
    kq.push_back(ds[cs[k]]);
  }
  return kq;
}

// The next free four of a kind: the first four free cards of one rank met
// walking upward (a taken card or a card of another rank starts the count
// again). The walk stops at the first 2 unless the game's fours hold 2s.
template <class Luat, class C>
std::vector<C> timTuQuy(const std::vector<C>& ds, DauNhom& dau) {
  std::optional<int> so;  // none until a free card sets it
  ChiSo nhom;
  for (int i = 0; i < static_cast<int>(ds.size()) && nhom.size() < 4; ++i) {
    const C& c = ds[i];
    if (!Luat::TU_QUY_CO_HAI && c.so == C::HAI) break;
    if (c.so != so) {
      nhom.xoa();
      if (dau.tuDo(i)) so = c.so;
    }
    if (dau.tuDo(i)) nhom.them(i);
  }
  if (nhom.size() != 4) return {};
  return layRa(ds, nhom, dau, DauNhom::TU_QUY);
}

// The next free pair or triple, searched from position tu, below the 2s: a
// free card starts a group, the cards of its rank after it join it (taken or
// not), and the walk stops at the next rank once the group holds two. When a
// group is found, tu moves past it; on a sorted list the cards before it are
// left as they were and its rank is below every later card, so a search again
// from tu finds what a search from the start would.
template <class C>
std::vector<C> timBoDoi(const std::vector<C>& ds, DauNhom& dau, int& tu) {
  std::optional<int> so;  // none until a free card starts a group
  ChiSo nhom;
  for (int i = tu; i < static_cast<int>(ds.size()); ++i) {
    const C& c = ds[i];
    if (c.so == C::HAI) break;
    if (c.so != so) {
      if (nhom.size() >= 2) break;
      if (!dau.tuDo(i)) continue;
      nhom.batDau(i);
      so = c.so;
    } else {
      nhom.them(i);
    }
  }
  if (nhom.size() < 2) return {};
  tu = nhom[nhom.size() - 1] + 1;
  return layRa(ds, nhom, dau, DauNhom::BO);
}

// The same from the lowest card.
template <class C>
std::vector<C> timBoDoi(const std::vector<C>& ds, DauNhom& dau) {
  int tu = 0;
  return timBoDoi(ds, dau, tu);
}

// The next free straight below the 2s: the lowest free suit of each of 3 or
// more consecutive ranks, a rank whose cards are all taken ending it.
template <class C>
std::vector<C> timDay(const std::vector<C>& ds, DauNhom& dau) {
  long long d = -2;  // rank of the straight's last card (wide: any code is safe)
  ChiSo day;
  for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
    const C& c = ds[i];
    if (c.so == C::HAI) break;
    if (c.so == d + 1) {
      if (dau.tuDo(i)) {
        day.them(i);
        d = c.so;
      }
    } else if (c.so > d + 1) {
      if (day.size() > 2) break;
      if (dau.tuDo(i)) {
        day.batDau(i);
        d = c.so;
      }
    }
  }
  if (day.size() < 3) return {};
  return layRa(ds, day, dau, DauNhom::DAY);
}

// The steps both games take alike, each into the grouping bt.
template <class Luat, class C>
void nhatTuQuy(BaiTay<C>& bt, const std::vector<C>& ds, DauNhom& dau) {
  for (auto bo = timTuQuy<Luat>(ds, dau); bo.size() == 4; bo = timTuQuy<Luat>(ds, dau))
    bt.themTuQuy(std::move(bo));
}

template <class C>
void nhatSanhDay(BaiTay<C>& bt, const std::vector<C>& ds, DauNhom& dau) {
  for (auto bo = timDay(ds, dau); bo.size() > 2; bo = timDay(ds, dau)) bt.themSanhDay(std::move(bo));
}

// Every 2 of the list, in order.
template <class C>
void nhatHai(BaiTay<C>& bt, const std::vector<C>& ds) {
  for (const C& c : ds)
    if (c.so == C::HAI) bt.themQuanHai(c);
}

// Every free card that is not a 2, in order.
template <class C>
void nhatQuanQue(BaiTay<C>& bt, const std::vector<C>& ds, const DauNhom& dau) {
  for (int i = 0; i < static_cast<int>(ds.size()); ++i)
    if (dau.tuDo(i) && ds[i].so != C::HAI) bt.themQuanQue(ds[i]);
}

}  // namespace cards
