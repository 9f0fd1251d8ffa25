/*
 * Compares, counts and arranges cards for the rest of the rules. The simple tests work on a list
 * in any order, but soChan and soCa read it as consecutive pairs, and dsCayQue and dsCayCaQue read
 * marks on the cards. sapXepTinhU prepares both: it reorders a hand into pairs and marks each card
 * as part of a chắn or a cạ. It has to run before those functions for their results to mean
 * anything.
 */
#include "chan/kiem_tra.h"

namespace Chan::KiemTra {

bool isChan(const Card& a, const Card& b) { return a.so == b.so && a.chat == b.chat; }
bool isCa(const Card& a, const Card& b) { return a.so == b.so && a.chat != b.chat; }

bool isBaDau(const Card& a, const Card& b, const Card& c) {
  // All three comparisons are needed: a and c may share a suit even though both differ from b.
  return a.so == b.so && b.so == c.so && a.chat != b.chat && b.chat != c.chat && a.chat != c.chat;
}

// Pairs off identical cards of the same value and asks whether exactly three stay single. Suits A
// A A B C leave A, B and C, so the answer is true; A A B C leaves only B and C, so it is false.
bool isBaDau(const Card& card, const DsBai& list) {
  DsBai cung;
  for (const Card& c : list)
    if (c.so == card.so) cung.push_back(c.clone());
  if (cung.size() < 3) return false;
  std::vector<bool> bo(cung.size(), false);
  for (std::size_t i = 0; i < cung.size(); ++i) {
    if (bo[i]) continue;
    for (std::size_t j = i + 1; j < cung.size(); ++j) {
      if (!bo[j] && cung[j].chat == cung[i].chat) {
        bo[i] = bo[j] = true;
        // One partner per card: without the break, a third identical card would be crossed out as
        // well.
        break;
      }
    }
  }
  int con = 0;
  for (bool b : bo)
    if (!b) ++con;
  return con == 3;
}

int coChan(const Card& card, const DsBai& list) {
  int n = 0;
  for (const Card& c : list)
    if (isChan(c, card)) ++n;
  return n;
}

// The last lui entries are ignored. If lui exceeds the size, n is negative and the answer is
// false.
bool coBai(const Card& card, const DsBai& list, int lui) {
  const int n = static_cast<int>(list.size()) - lui;
  for (int i = 0; i < n; ++i)
    if (isChan(list[i], card)) return true;
  return false;
}

bool coBaiCungHang(const Card& card, const DsBai& list, int lui) {
  const int n = static_cast<int>(list.size()) - lui;
  for (int i = 0; i < n; ++i)
    if (isCa(list[i], card)) return true;
  return false;
}

bool daCoBaiTrongDanhSach(const Card& card, const DsBai& list) { return coBai(card, list, 0); }

// With one or three copies, one card is left without a partner and the index of the last copy is
// returned. With two or four, all are paired and the result is -1.
int sttChan(const Card& card, const DsBai& list) {
  int n = 0, last = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (isChan(list[i], card)) {
      ++n;
      last = i;
    }
  return (n == 1 || n == 3) ? last : -1;
}

// Gives the first of exactly three copies; a fourth copy makes the result -1.
int sttChiu(const Card& card, const DsBai& list) {
  int n = 0, first = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (isChan(list[i], card)) {
      if (first < 0) first = i;
      ++n;
    }
  }
  return n == 3 ? first : -1;
}

int soQuanDo(const DsBai& list) {
  int n = 0;
  for (const Card& c : list)
    if (c.quanDo()) ++n;
  return n;
}

DsBai dsQuanDo(const DsBai& list) {
  DsBai out;
  for (const Card& c : list)
    if (c.quanDo()) out.push_back(c);
  return out;
}

DsBai dsCayQue(const DsBai& list) {
  DsBai out;
  for (const Card& c : list)
    if (!c.trongChan && !c.trongCa) out.push_back(c);
  return out;
}

DsBai dsCayCaQue(const DsBai& list) {
  DsBai out;
  for (const Card& c : list)
    if (!c.trongChan) out.push_back(c);
  return out;
}

int soChan(const DsBai& list) {
  int n = 0;
  // Pairs are taken by position and an odd last card is ignored: A A B B C holds two chắn, A B A B
  // none.
  for (std::size_t k = 0; 2 * k + 1 < list.size(); ++k)
    if (isChan(list[2 * k], list[2 * k + 1])) ++n;
  return n;
}

int soCa(const DsBai& list) {
  int n = 0;
  for (std::size_t k = 0; 2 * k + 1 < list.size(); ++k)
    if (isCa(list[2 * k], list[2 * k + 1])) ++n;
  return n;
}

int soChan(const DsBai& tay, const DsBai& an) { return soChan(tay) + soChan(an); }
int soCa(const DsBai& tay, const DsBai& an) { return soCa(tay) + soCa(an); }

// Leaves the chắn first, then the cạ, then the single cards. Both passes add cards two at a time,
// so each pair starts at an even position, as soChan and soCa expect.
DsBai& sapXepTinhU(DsBai& list) {
  const int n = static_cast<int>(list.size());
  auto key = [](const Card& c) { return 10 * c.so + c.chat; };
  for (Card& c : list) c.khoiTaoLai();
  // Descending by value and then suit, which brings identical cards together and values into one
  // block. Both passes stop at the end of such a run.
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (key(list[i]) < key(list[j])) std::swap(list[i], list[j]);

  std::vector<int> thuTu;  // positions in the new order
  thuTu.reserve(n);
  // Chắn pass: two or four identical cards pair up; of three, the first stays free.
  for (int i = 0; i + 1 < n; ++i) {
    if (list[i].chuyen) continue;
    int j = i + 1;
    while (j < n && isChan(list[j], list[i])) {
      list[j].trongChan = list[j].chuyen = true;
      thuTu.push_back(j);
      ++j;
    }
    // A run of four adds its three later cards and then the first, giving two pairs. A run of
    // three adds only the two later ones, and the first goes on to the cạ pass.
    const int nhom = j - i;  // list[i] and its run
    if (nhom > 1 && nhom != 3) {
      list[i].trongChan = list[i].chuyen = true;
      thuTu.push_back(i);
    }
  }
  // Cạ pass: a free card pairs with the one free card of its value in another suit;
  // of three free cards (a ba đầu), the two later ones form the cạ.
  for (int i = 0; i + 1 < n; ++i) {
    if (list[i].chuyen) continue;
    int them = 0;
    // At most one card of each suit is still free after the chắn pass, so free cards of one value
    // always differ in suit.
    for (int j = i + 1; j < n && list[j].so == list[i].so; ++j) {
      if (list[j].chuyen) continue;
      list[j].trongCa = list[j].chuyen = true;
      thuTu.push_back(j);
      ++them;
    }
    if (them == 1) {
      list[i].trongCa = list[i].chuyen = true;
      thuTu.push_back(i);
    }
  }
  for (int i = 0; i < n; ++i)
    if (!list[i].chuyen) thuTu.push_back(i);

  DsBai r;
  r.reserve(n);
  for (int p : thuTu) {
    r.push_back(list[p]);
    // chuyen is only a working mark of this function; trongChan and trongCa stay set for dsCayQue
    // and dsCayCaQue.
    r.back().chuyen = false;
  }
  list.swap(r);
  return list;
}

}  // namespace Chan::KiemTra
