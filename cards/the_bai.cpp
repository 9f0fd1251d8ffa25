/*
 * Converts between rank and suit codes and their letters or display names. Letters are read
 * through one search of CHU_SO or CHU_CHAT, where a letter's position fixes its code. The lenient
 * readers turn a miss into a default code; the strict one returns no value.
 */
#include "cards/the_bai.h"

namespace cards {
namespace {

bool laKhoangTrang(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view catKhoangTrang(std::string_view s) {
  while (!s.empty() && laKhoangTrang(s.front())) s.remove_prefix(1);
  while (!s.empty() && laKhoangTrang(s.back())) s.remove_suffix(1);
  return s;
}

// Code of a letter (from base), or -1.
int maChu(std::string_view letters, char c, int base) {
  const auto p = letters.find(c);
  return p == std::string_view::npos ? -1 : static_cast<int>(p) + base;
}

}  // namespace

int soTuChu(std::string_view text) {
  text = catKhoangTrang(text);
  // Any trimmed length but one counts as unknown: "T" gives 8, while "10" gives the default 1.
  const int ma = text.size() == 1 ? maChu(CHU_SO, text[0], 1) : -1;
  return ma < 0 ? 1 : ma;
}

int chatTuChu(std::string_view text) {
  text = catKhoangTrang(text);
  const int ma = text.size() == 1 ? maChu(CHU_CHAT, text[0], 0) : -1;
  return ma < 0 ? 0 : ma;
}

Ma maTuChu(std::string_view text) {
  // Characters are split off before any trimming, so " Tc" yields rank 1, suit 0. Without the size
  // check, substr(1, 1) would throw on empty text.
  return {soTuChu(text.size() > 0 ? text.substr(0, 1) : std::string_view{}),
          chatTuChu(text.size() > 1 ? text.substr(1, 1) : std::string_view{})};
}

std::optional<Ma> docMa(std::string_view text) {
  text = catKhoangTrang(text);
  if (text.size() != 2) return std::nullopt;
  const int so = maChu(CHU_SO, text[0], 1);
  const int chat = maChu(CHU_CHAT, text[1], 0);
  if (so < 0 || chat < 0) return std::nullopt;
  return Ma{so, chat};
}

std::string vietMa(int so, int chat) {
  if (so < 1 || so > 13 || chat < 0 || chat > 3) return "??";
  // Ranks start at 1, hence the shift; suits index directly from 0.
  return std::string{CHU_SO[so - 1], CHU_CHAT[chat]};
}

std::string tenSo(int so) {
  static const char* const TEN[] = {"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "A", "2"};
  return so >= 1 && so <= 13 ? TEN[so - 1] : "";
}

std::string tenChat(int chat) {
  static const char* const TEN[] = {"Bich", "Tep", "Ro", "Co"};
  return chat >= 0 && chat <= 3 ? TEN[chat] : "";
}

std::string tenChatDayDu(int chat) {
  static const char* const TEN[] = {"Bích", "Tép", "Rô", "Cơ"};
  return chat >= 0 && chat <= 3 ? TEN[chat] : "";
}

}  // namespace cards
