/*
 * Converts cards to and from their picture names and provides checks and helpers for card lists. A
 * list text is cut into pieces, each piece is parsed as one card, and a single bad piece rejects
 * the whole list. Parsed cards have passed the validity check, so callers can use suit and value
 * directly as array indexes.
 */
#include "chan/card.h"

#include <charconv>

namespace Chan {

// Differs from clone() only by the capital letter: this one keeps the two analysis marks.
Card Card::Clone() const {
  Card c(so, chat);
  c.trongChan = trongChan;
  c.trongCa = trongCa;
  return c;
}

bool Card::quanDo() const {
  if (so == Giatri::CHI_CHI) return chat == Giatri::VAWN;
  return (so == Giatri::BAT || so == Giatri::CUU) && (chat == Giatri::SACH || chat == Giatri::VANJ);
}

bool Card::hopLe() const {
  if (so == Giatri::CHI_CHI) return chat == Giatri::VAWN;
  return so >= Giatri::NHI && so <= Giatri::CUU && chat >= Giatri::VANJ && chat <= Giatri::SACH;
}

std::string tenHinhChat(int chat) {
  switch (chat) {
    case Giatri::VANJ: return Giatri::VANJ_T;
    case Giatri::VAWN: return Giatri::VAWN_T;
    case Giatri::SACH: return Giatri::SACH_T;
    default: return "";
  }
}

std::string Card::tenHinh() const { return std::to_string(so) + "-" + tenHinhChat(chat); }

std::optional<Card> Card::tuTenHinh(std::string_view text) {
  // A missing dash is tested before text[0] is read, which also covers empty text.
  const auto dash = text.find('-');
  // the value is written in plain decimal: no sign, no leading zero
  if (dash == std::string_view::npos || dash == 0 || text[0] < '1' || text[0] > '9') return std::nullopt;
  int so = 0;
  const char* first = text.data();
  const char* last = text.data() + dash;
  auto [p, ec] = std::from_chars(first, last, so);
  // Stopping short of the dash means stray characters, as in "5x-van"; an overflowing number sets
  // ec.
  if (ec != std::errc() || p != last) return std::nullopt;
  const std::string_view key = text.substr(dash + 1);
  for (int chat = Giatri::VANJ; chat <= Giatri::SACH; ++chat) {
    if (key == tenHinhChat(chat)) {
      Card c(so, chat);
      // Catches names that are well formed but not in the deck, such as "10-vanj" or "11-van".
      if (!c.hopLe()) return std::nullopt;
      return c;
    }
  }
  return std::nullopt;
}

std::optional<DsBai> docDsBai(std::string_view text) {
  DsBai out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != ',') ++j;
    // Empty when the text ends in separators; that is not an error.
    if (j > i) {
      auto c = Card::tuTenHinh(text.substr(i, j - i));
      if (!c) return std::nullopt;
      out.push_back(*c);
    }
    i = j;
  }
  return out;
}

std::string vietDsBai(const DsBai& list) {
  std::string s;
  for (const Card& c : list) {
    if (!s.empty()) s += ' ';
    s += c.tenHinh();
  }
  return s;
}

namespace HamVeMang {

MangDaDanh taoMangChuaSoCayBai() { return MangDaDanh{}; }

void reSetMang(MangDaDanh& mang) {
  for (auto& row : mang) row.fill(0);
}

// Marks are ignored in the comparison, so the copy removed may carry different marks from card.
// The order of the rest is kept.
bool xoaCard(DsBai& list, const Card& card) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == card) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

std::string kiemTraBoBai(const DsBai& list) {
  int dem[3][11] = {};
  // Invalid cards are skipped to keep the indexes in range; they show up only through the card
  // they displace. Three 5-vanj yield "[5,0] = 3. ".
  for (const Card& c : list)
    if (c.hopLe()) ++dem[c.chat][c.so];
  std::string s;
  auto check = [&](int so, int chat) {
    if (dem[chat][so] != 4)
      s += "[" + std::to_string(so) + "," + std::to_string(chat) + "] = " + std::to_string(dem[chat][so]) + ". ";
  };
  for (int so = Giatri::NHI; so <= Giatri::CUU; ++so) check(so, Giatri::VANJ);
  for (int so = Giatri::NHI; so <= Giatri::CUU; ++so) check(so, Giatri::VAWN);
  check(Giatri::CHI_CHI, Giatri::VAWN);
  for (int so = Giatri::NHI; so <= Giatri::CUU; ++so) check(so, Giatri::SACH);
  return s;
}

// Text for display only; picture names use the keys from tenHinhChat.
std::string Chat(int chat) {
  switch (chat) {
    case Giatri::VANJ: return "Vạn";
    case Giatri::VAWN: return "Văn";
    case Giatri::SACH: return "Sách";
    default: return "";
  }
}

}  // namespace HamVeMang
}  // namespace Chan
