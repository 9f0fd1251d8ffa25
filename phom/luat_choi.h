#pragma once
// The legality rules of a seat's moves: may it eat the discard on the table
// (TinhAn.An), may it discard a card (KiemTraDanh.Danh), is its whole hand in
// melds (kiemTraUTron), and where a card can be sent (guiBai). Pure functions
// of the cards they are given; the hand's eaten cards carry isCayAn.
#include <array>
#include <vector>

#include "phom/bc.h"
#include "phom/ham_ve_mang.h"

namespace Phom {

// The eaten cards of a list (isCayAn), in list order.
DanhSach cacCayAn(const DanhSach& list);

struct TinhAn {
  // A computer seat's willingness to eat at the bet, from a roll in [0, 10):
  // 9 in 10 at bet 100, 8 in 10 at bet 50, always at any other bet.
  static bool muonAn(int bet, int roll);
  // May the seat eat card into hand (its eaten cards flagged and listed in
  // eaten)? Every eaten card must stay in a meld, no meld with two eaten
  // cards; a computer seat also has to want it (roll, as muonAn).
  static bool An(const DanhSach& hand, const DanhSach& eaten, const BC& card, bool isMay, int bet, int roll);
};

struct KiemTraDanh {
  // May the seat discard card from hand? Never an eaten card; with eaten
  // cards, only a card whose going leaves every eaten card in a meld.
  static bool Danh(const DanhSach& hand, const DanhSach& eaten, const BC& card);
  // The cards of the hand that may be discarded. When the test refuses every
  // card (an eaten card left outside any meld by an earlier lay-down), every
  // card that was not eaten may go, and when all were eaten, any card: a seat
  // is never left without a discard.
  static DanhSach danhDuoc(const DanhSach& hand, const DanhSach& eaten);
};

// The hand (more than 8 cards: with its eaten cards) lies wholly in melds.
bool kiemTraUTron(const DanhSach& hand, const DanhSach& eaten);
// Every card of the list has two more of its rank, or lies in three
// neighbours of its suit: what a list wholly in melds needs (a quick test
// before the split).
bool moiCayCoPhom(const DanhSach& list);

// The melds laid down at the table: for each seat that laid down, in the
// order they did, its meld rows.
struct PhomDaHa {
  int ghe = -1;
  std::vector<DanhSach> phom;
};
using DanhSachHaPhom = std::vector<PhomDaHa>;

struct ChoGui {
  bool duoc = false;
  int ghe = -1;  // the seat whose meld takes the card
  int hang = -1; // its meld row
};

struct GuiBai {
  // Where the person's card goes (hand: the person's hand). When the hand
  // holds a neighbour of the card in its suit, runs are tried first, then
  // every meld; otherwise every meld, then runs; seats in lay-down order,
  // rows in order.
  static ChoGui guiBai(const DanhSach& hand, const BC& card, const DanhSachHaPhom& listHaPhom);
  // A computer seat sends what it can: for each seat that laid down (itself
  // included), each of its rows in turn takes the sendable cards of the hand.
  struct Gui {
    BC bai;
    int ghe = -1, hang = -1;
  };
  static std::vector<Gui> guiBai(const DanhSach& hand, const DanhSachHaPhom& listHaPhom);
};

}  // namespace Phom
