/*
 * Turns rows of marks and card names into the hands, eaten lists and dead-card matrices the tests
 * use, and card lists back into text. An unknown mark or card name throws instead of quietly
 * giving another hand. Text keeps the order of the cards, so comparing it checks order too.
 */
#include "ban_ve.h"

#include <stdexcept>

namespace veBai {
using namespace Phom;

BanVe ve(std::initializer_list<std::string_view> rows) {
  BanVe b;
  DanhSach an(9);
  std::vector<bool> co(9, false);
  const std::string chuChat = "btrc";
  for (std::string_view row : rows) {
    std::string marks;
    for (char ch : row)
      if (ch != ' ') marks += ch;
    // A suit letter and thirteen ranks make 14 marks, which lets marks[so] be the mark of rank so.
    if (marks.size() != 14 || chuChat.find(marks[0]) == std::string::npos)
      throw std::invalid_argument("bad row: " + std::string(row));
    const int chat = static_cast<int>(chuChat.find(marks[0]));
    for (int so = 1; so <= 13; ++so) {
      const char m = marks[so];
      BC c(so, chat);
      if (m == '.') continue;
      if (m == 'd') {
        HamVeMang::danhDau(b.dead, c);
      } else if (m == 'x') {
        b.hand.push_back(c);
      } else if (m >= '1' && m <= '9') {
        c.isCayAn = true;
        b.hand.push_back(c);
        an[m - '1'] = c;
        co[m - '1'] = true;
      } else {
        throw std::invalid_argument("bad mark in row: " + std::string(row));
      }
    }
  }
  // Stops at the first unused digit: with 1 and 3 drawn but no 2, only the first is listed, though
  // both cards are in the hand flagged as eaten.
  for (int k = 0; k < 9 && co[k]; ++k) b.eaten.push_back(an[k]);
  return b;
}

DanhSach bai(std::string_view text) {
  DanhSach cards;
  std::string cur;
  // The added space ends the last name, which would otherwise stay in cur and be lost.
  for (char ch : std::string(text) + " ") {
    if (ch != ' ') {
      cur += ch;
      continue;
    }
    if (cur.empty()) continue;
    std::optional<BC> c = BC::tuTenAnh(cur);
    if (!c) throw std::invalid_argument("not a card: " + cur);
    cards.push_back(*c);
    cur.clear();
  }
  return cards;
}

std::string chu(const DanhSach& cards) {
  std::string s;
  for (const BC& c : cards) s += (s.empty() ? "" : " ") + c.tenAnh();
  return s;
}

std::string chu(const std::vector<DanhSach>& groups) {
  std::string s;
  for (const DanhSach& g : groups) s += (s.empty() ? "" : " | ") + chu(g);
  return s;
}

std::string chu(const CaBoBai& groups) { return chu(groups.boBai); }

}  // namespace veBai
