/*
 * Writes a card's rank and suit as log text, debug listings and picture names, and parses a
 * picture name back into a card. A suit outside 0..3 is written as a question mark instead of
 * indexing past the suit tables.
 */
#include "phom/bc.h"

namespace Phom {
namespace {
constexpr const char* kChat[] = {"Bich", "Tep", "Ro", "Co"};
constexpr const char* kChatCoDau[] = {"Bích", "Tép", "Rô", "Cơ"};
constexpr char kChuChat[] = {'b', 't', 'r', 'c'};
}  // namespace

std::string BC::sSo() const {
  switch (so) {
    case AT: return "A";
    case J: return "J";
    case Q: return "Q";
    case K: return "K";
    default: return std::to_string(so);
  }
}

std::string BC::sChat() const { return chat >= 0 && chat < 4 ? kChat[chat] : "?"; }

std::string BC::toString() const { return sSo() + "-" + sChat(); }

std::string BC::tenAnh() const {
  return std::to_string(so) + (chat >= 0 && chat < 4 ? kChuChat[chat] : '?');
}

std::optional<BC> BC::tuTenAnh(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  int chat = -1;
  for (int s = 0; s < 4; ++s)
    if (text.back() == kChuChat[s]) chat = s;
  if (chat < 0) return std::nullopt;
  std::string_view digits = text.substr(0, text.size() - 1);
  // One spelling per card: "07r" and "0b" are refused here.
  if (digits[0] == '0') return std::nullopt;
  int so = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    // "13c" gives 1, then 1 * 10 + 3 = 13. The length check leaves at most two digits, so this
    // cannot overflow.
    so = so * 10 + (c - '0');
  }
  if (so < AT || so > K) return std::nullopt;
  return BC(so, chat);
}

std::string inDanhSach(const DanhSach& list) {
  std::string s;
  for (const BC& c : list)
    s += std::to_string(c.so) + (c.chat >= 0 && c.chat < 4 ? kChatCoDau[c.chat] : "?") + " ,";
  return s;
}

}  // namespace Phom
