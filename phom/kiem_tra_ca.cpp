/*
 * Counts the live cards that could complete a set, reading the dead-card matrix through song. The
 * pair counts are the base, and cacCayQueTrongCa walks a chain with them to find its dead cards.
 */
#include "phom/kiem_tra_ca.h"

namespace Phom {
namespace {
bool song(const MangBai& D, int so, int chat) { return HamVeMang::giaTri(D, so, chat) == 0; }
}  // namespace

int KiemTraCa::soCayCoTheAnCaNgang(const DanhSach& set, const MangBai& D) {
  if (set.empty()) return 0;
  int live = 0;
  for (int s = BICH; s <= CO; ++s)
    if (song(D, set[0].so, s)) ++live;
  // Four live cards of the rank leave 2 to wait for, one dead leaves 1; the set's own two must not
  // be marked dead.
  return live - 2;
}

int KiemTraCa::soCayCoTheAnCaDoc(const BC& card1, const BC& card2, const MangBai& D) {
  if (card1.chat != card2.chat) return 0;
  const BC& lo = card1.so <= card2.so ? card1 : card2;
  const BC& hi = card1.so <= card2.so ? card2 : card1;
  const int s = lo.chat;
  if (hi.so == lo.so + 1) {
    int n = 2;
    // The edge test is needed because giaTri returns 0 outside the matrix, which song would read
    // as live.
    if (lo.so == AT || !song(D, lo.so - 1, s)) --n;
    if (hi.so == K || !song(D, hi.so + 1, s)) --n;
    return n;
  }
  // Only a gap of exactly one card can be filled; cards further apart are no pair.
  if (hi.so != lo.so + 2) return 0;
  return song(D, lo.so + 1, s) ? 1 : 0;
}

int KiemTraCa::soCayCoTheAnCaDoc(const DanhSach& set, const MangBai& D) {
  if (set.size() < 2) return 0;
  return soCayCoTheAnCaDoc(set[0], set[1], D);
}

int KiemTraCa::soCayCoTheAn(const DanhSach& set, const MangBai& D) {
  if (set.size() < 2) return 0;
  if (set[0].so == set[1].so) return soCayCoTheAnCaNgang(set, D);
  return soCayCoTheAnCaDoc(set, D);
}

DanhSach KiemTraCa::cacCayQueTrongCa(const DanhSach& set, const MangBai& D) {
  DanhSach que;
  if (set.empty()) return que;
  bool truocSong = false;  // the previous pair could still be completed
  // A card is dead when the links on both its sides are. For 3, 4, 9 with the 5 live, the first
  // link keeps 3 and 4, and 9 is returned.
  for (std::size_t k = 1; k < set.size(); ++k) {
    const int n = soCayCoTheAnCaDoc(set[k - 1], set[k], D);
    if (n != 0 || truocSong) {
      truocSong = n != 0;
    } else {
      que.push_back(set[k - 1]);
    }
  }
  if (!truocSong) que.push_back(set.back());
  return que;
}

}  // namespace Phom
