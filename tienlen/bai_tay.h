#pragma once
// A hand grouped into combinations (built by XepBo.xep).
#include <utility>
#include <vector>

#include "tienlen/bc.h"

namespace tlmn {

// Combinations of one shape, in the order found; each inner list ascending.
struct CaBoBai {
  std::vector<DanhSachBC> boBai;

  void themBoBai(DanhSachBC bo) {
    if (boBai.capacity() == 0) boBai.reserve(4);  // a hand rarely holds more of one shape
    boBai.push_back(std::move(bo));
  }
  // Regrouping in place: the list for the k-th combination (k at most
  // soBo()), the one that held the k-th combination before, emptied, or a new
  // one at the end. catSau(n) then ends the regrouping at n combinations, the
  // lists past them going back to the kept store (see danhSachTrong).
  DanhSachBC& ghiBo(std::size_t k) {
    if (k >= boBai.size()) return boMoi();
    boBai[k].clear();
    return boBai[k];
  }
  void catSau(std::size_t n) {
    if (n < boBai.size()) traBoSau(n);
  }
  int soBo() const { return static_cast<int>(boBai.size()); }
  int soBai() const;          // total cards in all combinations
  DanhSachBC getboBai() const;  // all their cards, in order
  // unCheck == 1 clears the grouping marks of the cards held here first.
  void resetBo(int unCheck);

 private:
  DanhSachBC& boMoi();         // a list added at the end, with a kept list's room if any
  void traBoSau(std::size_t n);  // drops the combinations past the first n
};

struct BaiTay {
  CaBoBai tuQuy;       // fours of a kind (never of 2s)
  CaBoBai doiThong;    // runs of consecutive pairs (6, 8 or more cards)
  CaBoBai sanhDay;     // straights (3 or more cards)
  CaBoBai boBa;        // triples
  CaBoBai boDoi;       // pairs
  DanhSachBC quanLe;   // single cards (never 2s)
  DanhSachBC quanHai;  // all the 2s of the hand

  void reSetBaiTay();
  void themTuQuy(DanhSachBC bo) { tuQuy.themBoBai(std::move(bo)); }
  void themDoiThong(DanhSachBC bo) { doiThong.themBoBai(std::move(bo)); }
  void themSanhDay(DanhSachBC bo) { sanhDay.themBoBai(std::move(bo)); }
  void themBoBa(DanhSachBC bo) { boBa.themBoBai(std::move(bo)); }
  void themDoi(DanhSachBC bo) { boDoi.themBoBai(std::move(bo)); }
  void themQuanQue(const BC& c) { quanLe.push_back(c); }
  void themQuanHai(const BC& c) {
    if (quanHai.capacity() == 0) quanHai.reserve(4);
    quanHai.push_back(c);
  }

  int soBai() const;  // cards in the whole grouping
  // Strength per card for the computer player (higher is stronger); 0 when empty.
  float baiKhoe() const;
};

// An empty list for a new combination. Lists of combinations cleared by
// resetBo and reSetBaiTay are kept (a few dozen, per thread) and handed out
// again here with their room, so regrouping after every play does not go back
// to the allocator for each combination.
DanhSachBC danhSachTrong();

}  // namespace tlmn
