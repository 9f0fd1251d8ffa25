#include "tienlen/bc.h"

#include <string>

namespace tlmn {
namespace {

constexpr std::string_view CHU_SO = "3456789TJQKA2";  // rank letters, code 1..13
constexpr std::string_view CHU_CHAT = "btrc";         // suit letters, code 0..3

bool laKhoangTrang(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view catKhoangTrang(std::string_view s) {
  while (!s.empty() && laKhoangTrang(s.front())) s.remove_prefix(1);
  while (!s.empty() && laKhoangTrang(s.back())) s.remove_suffix(1);
  return s;
}

// Code of a letter in letters (from base), or -1.
int maChu(std::string_view letters, char c, int base) {
  const auto p = letters.find(c);
  return p == std::string_view::npos ? -1 : static_cast<int>(p) + base;
}

}  // namespace

int BC::StringToSo(std::string_view text) {
  text = catKhoangTrang(text);
  const int ma = text.size() == 1 ? maChu(CHU_SO, text[0], 1) : -1;
  return ma < 0 ? BA : ma;
}

int BC::StringToChat(std::string_view text) {
  text = catKhoangTrang(text);
  const int ma = text.size() == 1 ? maChu(CHU_CHAT, text[0], 0) : -1;
  return ma < 0 ? BICH : ma;
}

BC::BC(std::string_view text) {
  so = StringToSo(text.size() > 0 ? text.substr(0, 1) : std::string_view{});
  chat = StringToChat(text.size() > 1 ? text.substr(1, 1) : std::string_view{});
}

std::string BC::SoToString() const {
  static const char* const TEN[] = {"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "A", "2"};
  return so >= 1 && so <= 13 ? TEN[so - 1] : "";
}

std::string BC::ChatToString() const {
  static const char* const TEN[] = {"Bich", "Tep", "Ro", "Co"};
  return chat >= 0 && chat <= 3 ? TEN[chat] : "";
}

std::optional<BC> docTheBai(std::string_view text) {
  text = catKhoangTrang(text);
  if (text.size() != 2) return std::nullopt;
  const int so = maChu(CHU_SO, text[0], 1);
  const int chat = maChu(CHU_CHAT, text[1], 0);
  if (so < 0 || chat < 0) return std::nullopt;
  return BC(so, chat);
}

std::optional<DanhSachBC> docDanhSachBai(std::string_view text) {
  DanhSachBC ds;
  while (true) {
    const auto p = text.find(',');
    const std::string_view muc = catKhoangTrang(text.substr(0, p));
    if (!muc.empty()) {
      const auto c = docTheBai(muc);
      if (!c) return std::nullopt;
      ds.push_back(*c);
    }
    if (p == std::string_view::npos) break;
    text.remove_prefix(p + 1);
  }
  return ds;
}

std::string vietTheBai(const BC& c) {
  if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3) return "??";
  return std::string{CHU_SO[c.so - 1], CHU_CHAT[c.chat]};
}

std::string vietDanhSachBai(const DanhSachBC& ds) {
  std::string s;
  for (const BC& c : ds) {
    if (!s.empty()) s += ',';
    s += vietTheBai(c);
  }
  return s;
}

std::optional<BC> timBaiTrung(const DanhSachBC& ds) {
  for (std::size_t i = 0; i < ds.size(); ++i)
    for (std::size_t j = i + 1; j < ds.size(); ++j)
      if (ds[i] == ds[j]) return ds[i];
  return std::nullopt;
}

}  // namespace tlmn
