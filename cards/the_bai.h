#pragma once
// The card value of Tiến lên and Sâm lốc, its two-character text, and the list
// operations both games define the same way. A card is a rank code so (1..13:
// 3 lowest, 2 highest) and a suit code chat (0..3: spades, clubs, diamonds,
// hearts); two cards are the same card when both codes are equal. The games
// differ only in which single card beats which: each gives its own order to
// TheBai. The list operations take any type with the fields so and chat (a
// card value or a card view extending one).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cards {

// Rank letters for codes 1..13 and suit letters for codes 0..3: "Tc" is the
// 10 of hearts, "2b" the 2 of spades.
inline constexpr std::string_view CHU_SO = "3456789TJQKA2";
inline constexpr std::string_view CHU_CHAT = "btrc";

struct Ma {
  int so = 0;
  int chat = 0;
};

// Lenient letter parsing (blanks trimmed, case-sensitive): an unknown rank
// letter gives the 3 (code 1), an unknown suit letter spades (code 0).
int soTuChu(std::string_view text);
int chatTuChu(std::string_view text);
// Lenient parse of a card text: character 0 the rank, character 1 the suit.
Ma maTuChu(std::string_view text);
// Strict parse: exactly a rank letter and a suit letter (blanks around allowed).
std::optional<Ma> docMa(std::string_view text);
// "Tc" for rank 8, suit 3; "??" for codes out of range.
std::string vietMa(int so, int chat);

// Display texts: "3".."10", "j", "q", "k", "A", "2"; "Bich", "Tep", "Ro",
// "Co"; the suit name with diacritics "Bích", "Tép", "Rô", "Cơ". Codes out of
// range give "".
std::string tenSo(int so);
std::string tenChat(int chat);
std::string tenChatDayDu(int chat);

// The card value of a game whose single-card order is ThuTu: ThuTu::toHon(a,
// b) tells whether a beats b played alone. It holds the two codes and nothing
// else; where a grouping puts each card is kept beside the list (see
// cards/xep_bo.h).
template <class ThuTu>
struct TheBai {
  // Rank codes: 3 is the lowest rank, 2 the highest. (The five is NAM: NAN
  // is the not-a-number macro of <cmath>.)
  static constexpr int BA = 1, BON = 2, NAM = 3, SAU = 4, BAY = 5, TAM = 6, CHIN = 7, MUOI = 8,
                       J = 9, Q = 10, K = 11, AT = 12, HAI = 13;
  // Suit codes: spades, clubs (black), diamonds, hearts (red).
  static constexpr int BICH = 0, TEP = 1, RO = 2, CO = 3;

  std::int32_t so = 0;    // rank code 1..13
  std::int32_t chat = 0;  // suit code 0..3

  TheBai() = default;
  TheBai(int so_, int chat_) : so(so_), chat(chat_) {}
  // Lenient parse of the two-character text (docTheBai is the strict one): an
  // unknown rank letter gives the 3, an unknown suit letter spades.
  explicit TheBai(std::string_view text) {
    const Ma m = maTuChu(text);
    so = m.so;
    chat = m.chat;
  }

  void init(int so_, int chat_) { so = so_; chat = chat_; }
  int So() const { return so; }
  int Chat() const { return chat; }
  void So(int v) { so = v; }
  void Chat(int v) { chat = v; }

  bool GiongNhau(const TheBai& o) const { return so == o.so && chat == o.chat; }
  // This card beats o as a single card, by the game's order.
  bool ToHon(const TheBai& o) const { return ThuTu::toHon(*this, o); }
  bool laHai() const { return so == HAI; }
  bool laDo() const { return chat == RO || chat == CO; }  // diamonds or hearts

  // Lenient letter parsing, as used by TheBai(text).
  static int StringToSo(std::string_view text) { return soTuChu(text); }
  static int StringToChat(std::string_view text) { return chatTuChu(text); }
  // Display texts; codes out of range give "".
  std::string SoToString() const { return tenSo(so); }
  std::string ChatToString() const { return tenChat(chat); }
  std::string toStringNumber() const { return SoToString() + "-" + ChatToString(); }

  friend bool operator==(const TheBai& a, const TheBai& b) { return a.GiongNhau(b); }
};

// Calls f on each non-empty item of a comma-separated text, trimmed of the
// characters in blanks; stops and returns false as soon as f does.
template <class F>
bool moiMuc(std::string_view text, F f, std::string_view blanks = " \t\r\n") {
  while (true) {
    const auto p = text.find(',');
    std::string_view muc = text.substr(0, p);
    while (!muc.empty() && blanks.find(muc.front()) != std::string_view::npos) muc.remove_prefix(1);
    while (!muc.empty() && blanks.find(muc.back()) != std::string_view::npos) muc.remove_suffix(1);
    if (!muc.empty() && !f(muc)) return false;
    if (p == std::string_view::npos) return true;
    text.remove_prefix(p + 1);
  }
}

template <class C>
std::optional<C> docTheBai(std::string_view text) {
  const auto m = docMa(text);
  if (!m) return std::nullopt;
  return C(m->so, m->chat);
}

// Strict parse of "4c,4t,4b": no value when any item is not a card. Empty
// items are skipped; duplicates are kept.
template <class C>
std::optional<std::vector<C>> docDanhSachBai(std::string_view text) {
  std::vector<C> ds;
  const bool tot = moiMuc(text, [&ds](std::string_view muc) {
    const auto m = docMa(muc);
    if (m) ds.emplace_back(m->so, m->chat);
    return m.has_value();
  });
  if (!tot) return std::nullopt;
  return ds;
}

// Lenient parse of a trusted list text (the preset hands): each item trimmed
// of spaces and tabs, then read as maTuChu.
template <class C>
std::vector<C> taoMangBai(std::string_view text) {
  std::vector<C> ds;
  moiMuc(
      text,
      [&ds](std::string_view muc) {
        const Ma m = maTuChu(muc);
        ds.emplace_back(m.so, m.chat);
        return true;
      },
      " \t");
  return ds;
}

template <class C>
std::string vietTheBai(const C& c) {
  return vietMa(c.so, c.chat);
}

template <class C>
std::string vietDanhSachBai(const std::vector<C>& ds) {
  std::string s;
  for (const C& c : ds) {
    if (!s.empty()) s += ',';
    s += vietMa(c.so, c.chat);
  }
  return s;
}

// Both codes within their ranges: a card of the deck.
template <class C>
bool laBaiThat(const C& c) {
  return c.so >= 1 && c.so <= 13 && c.chat >= 0 && c.chat <= 3;
}

template <class A, class B>
bool giongNhau(const A& a, const B& b) {
  return a.so == b.so && a.chat == b.chat;
}

// The first card that occurs twice in a list, if any.
template <class C>
std::optional<C> timBaiTrung(const std::vector<C>& ds) {
  for (std::size_t i = 0; i < ds.size(); ++i)
    for (std::size_t j = i + 1; j < ds.size(); ++j)
      if (giongNhau(ds[i], ds[j])) return ds[i];
  return std::nullopt;
}

// ---- sort ----

// Sort key of a card: so * 10 + chat, so ascending means by rank, then suit.
template <class C>
int khoaSapXep(const C& c) {
  return c.so * 10 + c.chat;
}

// Sorts in place, ascending by khoaSapXep (the small exchange sort both games use).
template <class C>
void sapXepTuNhoDenTo(std::vector<C>& ds) {
  const std::size_t n = ds.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (khoaSapXep(ds[j]) < khoaSapXep(ds[i])) std::swap(ds[i], ds[j]);
}

// ---- removal by rank and suit ----

// Removes the first card with c's rank and suit; true when one was removed.
template <class C, class D>
bool xoaBC(std::vector<C>& ds, const D& c) {
  for (auto it = ds.begin(); it != ds.end(); ++it)
    if (giongNhau(*it, c)) {
      ds.erase(it);
      return true;
    }
  return false;
}

// For each card of boDi in order, removes the first card of ds equal to it.
template <class C, class D>
void xoaBC(std::vector<C>& ds, const std::vector<D>& boDi) {
  for (const D& c : boDi) xoaBC(ds, c);
}

}  // namespace cards
