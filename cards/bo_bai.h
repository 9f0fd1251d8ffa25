#pragma once
// The 52-card deck of Tiến lên and Sâm lốc and its deal: shuffling with the
// deck's own generator, dealing one card or a hand, dealing a hand that must
// hold given cards, and the undealt stock. The games differ only in how many
// passes the shuffle makes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "cards/the_bai.h"
#include "platform/random.h"

namespace cards {

// The 52 cards in order: rank 1..13, within a rank suit 0..3.
template <class C>
std::vector<C> taoBoBaiMoi() {
  std::vector<C> ds;
  ds.reserve(52);
  for (int so = 1; so <= 13; ++so)
    for (int chat = 0; chat <= 3; ++chat) ds.emplace_back(so, chat);
  return ds;
}

// The shuffle: soLuot passes of swapping position i, from the first card to
// the last, with a uniform draw over the whole deck from the deck's generator.
template <class C>
void xaoBai(std::vector<C>& ds, platform::Random& random, int soLuot) {
  const int n = static_cast<int>(ds.size());
  // (The whole 52-card deck, the shuffle of every game, draws from a range the
  // compiler knows: the same draws, without a division each.)
  const auto xao = [&ds, &random, soLuot](int soLa) {
    for (int luot = 0; luot < soLuot; ++luot)
      for (int i = 0; i < soLa; ++i) std::swap(ds[i], ds[random.range(0, soLa)]);
  };
  if (n == 52)
    xao(52);
  else
    xao(n);
}

// Position of the first card equal to c at or after tu, or -1.
template <class C, class D>
int timViTri(const std::vector<C>& ds, int tu, const D& c) {
  for (int k = tu < 0 ? 0 : tu; k < static_cast<int>(ds.size()); ++k)
    if (giongNhau(ds[k], c)) return k;
  return -1;
}

// Dealing a wanted card: when the card equal to fix is still undealt (at or
// after viTri), it changes places with the card at viTri, so the next card
// dealt is the wanted one. An already-dealt wanted card changes nothing.
template <class C, class D>
void datBaiCanChia(std::vector<C>& ds, int viTri, const D& fix) {
  const int k = timViTri(ds, viTri, fix);
  if (k >= 0 && k != viTri) std::swap(ds[k], ds[viTri]);
}

// What a deck says when a deal asks for more cards than it has left.
inline constexpr const char* HET_BAI = "BoBai.chia Het bai roi";

// The next card of the deck ds, dealt from viTri on. With the deck used up it
// says HET_BAI through ghiLog and gives an empty card (rank and suit 0).
template <class C>
C chiaMotLa(const std::vector<C>& ds, int& viTri, void (*ghiLog)(const char*)) {
  if (viTri >= static_cast<int>(ds.size())) {
    ghiLog(HET_BAI);
    return C{};
  }
  return ds[viTri++];
}

// A hand of soLa cards dealt one by one; the i-th of the first fix.size() is
// made to be fix[i] when that card is still undealt. A deck that runs out
// says HET_BAI once and the hand is shorter.
template <class C>
std::vector<C> chiaLBai(std::vector<C>& ds, int& viTri, int soLa, const std::vector<C>& fix,
                        void (*ghiLog)(const char*)) {
  std::vector<C> tay;
  const int conLai = static_cast<int>(ds.size()) - viTri;
  tay.reserve(static_cast<std::size_t>(std::max(0, std::min(soLa, conLai))));  // one allocation a hand
  for (int i = 0; i < soLa; ++i) {
    if (viTri >= static_cast<int>(ds.size())) {
      ghiLog(HET_BAI);
      break;
    }
    if (i < static_cast<int>(fix.size())) datBaiCanChia(ds, viTri, fix[i]);
    tay.push_back(ds[viTri++]);
  }
  return tay;
}

// The undealt cards in deck order.
template <class C>
std::vector<C> xemNoc(const std::vector<C>& ds, int viTri) {
  const int tu = viTri < 0 ? 0 : viTri;
  if (tu >= static_cast<int>(ds.size())) return {};
  return std::vector<C>(ds.begin() + tu, ds.end());
}

// Where a deck says HET_BAI unless redirected: standard error.
void ghiLenStderr(const char* line);

// The deck of card type C whose shuffle makes SO_LUOT_TRAO passes.
template <class C, int SO_LUOT_TRAO>
class BoBai {
 public:
  static constexpr int SO_LA = 52;

  // Fills the deck in order (3 of spades first, 2 of hearts last); the
  // generator is seeded with seed.
  explicit BoBai(std::uint64_t seed) : random(seed), danhSachBai(taoBoBaiMoi<C>()) {}

  platform::Random random;
  std::vector<C> danhSachBai;  // the deck in its current order
  int viTriBai = 0;            // index of the next card to deal

  // Shuffles and restarts the deal.
  void traoBai() {
    xaoBai(danhSachBai, random, SO_LUOT_TRAO);
    viTriBai = 0;
  }
  // The next card. With the deck used up, says HET_BAI and returns an empty
  // card (rank and suit 0): the deal fails.
  C chia() { return chiaMotLa(danhSachBai, viTriBai, ghiLog); }
  // The next card, made to be fixBC when fixBC is still undealt.
  C chia(const C& fixBC) {
    datBaiCanChia(danhSachBai, viTriBai, fixBC);
    return chia();
  }
  // iSoBai cards from chia(); stops early (shorter list) when the deck runs out.
  std::vector<C> lBai(int iSoBai) { return lBai(iSoBai, {}); }
  // iSoBai cards: the i-th of the first fixBC.size() comes from chia(fixBC[i]).
  std::vector<C> lBai(int iSoBai, const std::vector<C>& fixBC) {
    return chiaLBai(danhSachBai, viTriBai, iSoBai, fixBC, ghiLog);
  }
  int soBaiConLai() const { return SO_LA - viTriBai; }
  std::vector<C> xemNoc() const { return cards::xemNoc(danhSachBai, viTriBai); }  // undealt, in order

  // Where log lines go (standard error by default); the table may redirect it.
  static inline void (*ghiLog)(const char* line) = ghiLenStderr;
};

}  // namespace cards
