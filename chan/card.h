#pragma once
// The Chắn card value. A card is identified by its value (so) and suit (chat)
// only: the deck holds four interchangeable copies of every card.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Chan {

// Suit and value codes, and the picture keys of the suits.
struct Giatri {
  static constexpr int VANJ = 0;  // Vạn
  static constexpr int VAWN = 1;  // Văn
  static constexpr int SACH = 2;  // Sách

  static constexpr int NHI = 2;
  static constexpr int TAM = 3;
  static constexpr int TU = 4;
  static constexpr int NGU = 5;
  static constexpr int LUC = 6;
  static constexpr int THAT = 7;
  static constexpr int BAT = 8;
  static constexpr int CUU = 9;
  static constexpr int CHI_CHI = 10;  // exists only in suit Văn

  static constexpr const char* VANJ_T = "vanj";
  static constexpr const char* VAWN_T = "van";
  static constexpr const char* SACH_T = "sach";
};

struct Card {
  int chat = 0;  // suit code 0..2
  int so = 0;    // value code 2..10
  bool trongChan = false;  // belongs to a chắn of its list (written by the pair analysis)
  bool trongCa = false;    // belongs to a cạ of its list
  bool chuyen = false;     // scratch mark of the pair analysis
  bool isNoc = false;      // came to the table by a draw from the stock

  Card() = default;
  Card(int so_, int chat_) : chat(chat_), so(so_) {}

  // Copy with the analysis marks (trongChan, trongCa); chuyen and isNoc cleared.
  Card Clone() const;
  // Copy of value and suit only.
  Card clone() const { return Card(so, chat); }
  void khoiTaoLai() { trongChan = trongCa = chuyen = false; }
  // Red cards (quân đỏ): Sách 8, Sách 9, Vạn 8, Vạn 9 and Chi chi.
  bool quanDo() const;
  bool isChiChi() const { return so == Giatri::CHI_CHI; }
  // A card that exists in the deck: 2..9 in any suit, or Chi chi of Văn.
  bool hopLe() const;

  // Picture name: decimal value, "-", suit picture key ("5-vanj", "10-van").
  std::string tenHinh() const;
  // Reads a picture name; nothing when the text is not a card of the deck.
  static std::optional<Card> tuTenHinh(std::string_view text);

  // Two cards are the same card when value and suit are equal.
  friend bool operator==(const Card& a, const Card& b) { return a.so == b.so && a.chat == b.chat; }
};

using DsBai = std::vector<Card>;

// Reads picture names separated by spaces or commas ("5-vanj 5-van 10-van").
std::optional<DsBai> docDsBai(std::string_view text);
// Writes picture names separated by single spaces.
std::string vietDsBai(const DsBai& list);

// Picture key of a suit code ("vanj", "van", "sach"; empty for a bad code).
std::string tenHinhChat(int chat);

// List helpers.
namespace HamVeMang {
using MangDaDanh = std::array<std::array<int, 11>, 3>;  // [chat][so]: cards seen this game

MangDaDanh taoMangChuaSoCayBai();
void reSetMang(MangDaDanh& mang);
// Removes the first card identical to card; false (list unchanged) when there is none.
bool xoaCard(DsBai& list, const Card& card);
// "[so,chat] = count. " for every card of the deck not held exactly four times.
std::string kiemTraBoBai(const DsBai& list);
// Suit display text: "Vạn", "Văn", "Sách" (empty for a bad code).
std::string Chat(int chat);
}  // namespace HamVeMang

}  // namespace Chan
