#pragma once
// The 100-card Chắn deck, the dealer card and the deal of a new game.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chan/card.h"
#include "platform/random.h"

namespace Chan {

class BoBai {
 public:
  static constexpr int SO_BAI = 100;
  static constexpr int SO_VI_TRI_CAI = 19;  // the dealer card is one of the first 19 cards

  // The 100 cards in creation order: values 2..9 × suits 0..2, four copies each, then four Chi chi.
  explicit BoBai(std::uint64_t seed = 1);

  platform::Random random;  // used only by the shuffle
  DsBai danhSachBai;
  int viTriBai = 0;  // next card to deal

  // Shuffle (for each position i, swap with a draw from 0..98), then deal from the top.
  void traoBai();
  // The dealer card: the card at a uniform position 0..18 (it stays in the deck).
  std::optional<Card> bocCai(platform::Random& chung) const;
  // The card at viTriBai; nothing (and an error line) when the deck is exhausted.
  std::optional<Card> chia();
  // n successive cards (fewer when the deck runs out).
  DsBai lBai(int n);
  // A hand of n cards that starts with the given cards, for fixed hands when trying out rules.
  DsBai lBai(int n, const DsBai& fixCard);
  // Brings a copy of card to stock position vtDoi from the positions at or after vtBatDauTim.
  void fixCardNoc(int vtBatDauTim, int vtDoi, const Card& card);
  int soBaiConLai() const { return SO_BAI - viTriBai; }
  // The undealt cards in stock order.
  DsBai xemNoc() const;
  // The deck integrity text (empty for a complete deck); a bad deck is also logged.
  std::string kiemTraBoBai() const;
};

// Dealer seat for the dealer card: counting from the last winner (who counts as 1),
// the card's value selects the dealer; on a Chi chi the last winner deals.
int chonCai(int nguoiBocCai, const Card& cardCai);

// The human's rank: 1 + the number of computer seats scoring at least as much.
int tinhThuTu(int diemNguoiChoi, const std::array<int, 3>& diemMay);

struct VanChia {
  Card cardCai;                       // the dealer card
  int cai = 0;                        // the dealer seat (20 cards, plays first)
  std::array<DsBai, 4> lBaiTrenTay;   // each seat's hand, sorted by the pair analysis
};

// Deals a new game from an already shuffled deck whose dealer card lies at viTriCai:
// 20 cards to the dealer, then 19 to every other seat in seat order; 23 stay in the stock.
VanChia chiaBai(BoBai& boBai, int nguoiBocCai, int viTriCai);
// Shuffles, draws the dealer card from the shared random source and deals.
VanChia chiaBai(BoBai& boBai, int nguoiBocCai, platform::Random& chung);

}  // namespace Chan
