/*
 * Builds the cards in rank order, swaps them about with the seeded generator and deals by moving
 * viTriBai forward. Dealt cards stay in danhSachBai, so resetting viTriBai makes the whole deck
 * available again.
 */
#include "phom/bo_bai.h"

#include <utility>

namespace Phom {

BoBai::BoBai(std::uint64_t seed) : random(seed) {
  danhSachBai.reserve(52);
  for (int so = AT; so <= K; ++so)
    for (int chat = BICH; chat <= CO; ++chat) danhSachBai.emplace_back(so, chat);
}

void BoBai::traoBai() {
  const int n = static_cast<int>(danhSachBai.size());
  for (int i = 0; i < n; ++i) std::swap(danhSachBai[i], danhSachBai[random.range(0, n)]);
  viTriBai = 0;
}

std::optional<BC> BoBai::chia() {
  if (viTriBai >= static_cast<int>(danhSachBai.size())) return std::nullopt;
  return danhSachBai[viTriBai++];
}

DanhSach BoBai::lBai(int n) {
  DanhSach cards;
  for (int i = 0; i < n; ++i) {
    std::optional<BC> c = chia();
    // A spent deck gives a short list, not an error.
    if (!c) break;
    cards.push_back(*c);
  }
  return cards;
}

}  // namespace Phom
