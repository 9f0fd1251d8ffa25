#pragma once
// The computer player's discard: which card of its hand a computer seat lets
// go, and how safe a card is to let go (how unlikely another seat is to eat
// it), read from the cards it knows are out of play. Pure functions of what
// they are given; the seat's random draw comes in as a roll.
#include <optional>

#include "phom/bc.h"
#include "phom/ham_ve_mang.h"

namespace Phom {

struct TinhDanh {
  // How safe card is, on the matrix of known cards K (1: known out of play
  // or in the seat's own hand): the known cards of its rank, and of its suit
  // just below and above it. Higher is safer.
  static double chiSoAnToan(const BC& card, const MangBai& known);
  // The known cards: the dead cards with the seat's own hand.
  static MangBai mangBiet(const DanhSach& hand, const MangBai& dead);
  // Of the candidates (ascending), the safest; among equal scores the later one.
  static BC cayDanh(const DanhSach& hand, const DanhSach& candidates, const MangBai& dead);
  // The roll a discard takes at this bet: a draw in [0, soMatXucXac(bet)).
  static int soMatXucXac(int bet);

  struct VaoDanh {
    int ID = 1;                      // the seat (3: the seat just before the person)
    const DanhSach* hand = nullptr;  // its hand, eaten cards flagged
    const DanhSach* eaten = nullptr;
    int soBaiDanh = 0;               // its discards so far
    const MangBai* dead = nullptr;   // the cards out of play
    int soBaiNGuoiChoi = 0;          // the person's discards so far
    int bet = 50;
    int roll = 0;                    // in [0, soMatXucXac(bet))
  };
  // The card to discard; none when every card of the hand is in a meld (the
  // seat lays down and wins with ù).
  static std::optional<BC> Danh(const VaoDanh& v);
};

}  // namespace Phom
