#pragma once
// A Phỏm card. Cards are values: two cards are the same card when their rank
// and suit are equal, whatever their flags say.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Phom {

// Ranks: the ace is low only, the king is the top card. (The five is NAM: NAN is
// the C library's not-a-number macro.)
constexpr int AT = 1, HAI = 2, BA = 3, BON = 4, NAM = 5, SAU = 6, BAY = 7, TAM = 8, CHIN = 9, MUOI = 10,
              J = 11, Q = 12, K = 13;
// Suits.
constexpr int BICH = 0, TEP = 1, RO = 2, CO = 3;

struct BC {
  int so = AT;        // rank 1..13
  int chat = BICH;    // suit 0..3
  bool isNoc = false;
  bool isChuyen = false;  // scratch mark of the meld and set search
  bool isCayAn = false;   // eaten from another seat's discard
  bool isCayGui = false;  // sent onto another seat's laid-down meld

  BC() = default;
  BC(int so, int chat) : so(so), chat(chat) {}

  bool GiongNhau(const BC& o) const { return so == o.so && chat == o.chat; }
  BC Clone() const { return *this; }
  // Points of the card: its rank (ace 1, jack 11, queen 12, king 13).
  int diem() const { return so; }

  std::string sSo() const;     // "A", "2" … "10", "J", "Q", "K"
  std::string sChat() const;   // "Bich", "Tep", "Ro", "Co"
  std::string toString() const;  // "A-Bich" (for logs)
  // Face picture name: decimal rank and suit letter, "1b" … "13c".
  std::string tenAnh() const;
  // Reads a face picture name; nothing when the text is not exactly a card.
  static std::optional<BC> tuTenAnh(std::string_view text);
};

// The same card: equal rank and suit (flags are not compared).
inline bool operator==(const BC& a, const BC& b) { return a.GiongNhau(b); }

using DanhSach = std::vector<BC>;

// Debug listing of a card list: "1Bích ,13Cơ ," (rank, suit word, " ,").
std::string inDanhSach(const DanhSach& list);

}  // namespace Phom
