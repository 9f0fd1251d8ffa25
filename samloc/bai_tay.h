#pragma once
// A Sâm hand grouped into combinations (built by XepBo.xep). Sâm has no runs
// of pairs: doiThong is kept for the shared layout and stays empty.
#include <vector>

#include "samloc/bc.h"

namespace SamLoc::Cards {

// Combinations of one shape, in the order found; each inner list ascending.
struct CaBoBai {
  std::vector<DanhSachBC> boBai;

  void themBoBai(const DanhSachBC& bo) { boBai.push_back(bo); }
  int soBo() const { return static_cast<int>(boBai.size()); }
  int soBai() const;            // total cards in all combinations
  DanhSachBC getboBai() const;  // all their cards, in order
  // unCheck == 1 clears the grouping marks of the cards held here first.
  void resetBo(int unCheck);
};

struct BaiTay {
  CaBoBai tuQuy;       // fours of a kind (four 2s included)
  CaBoBai doiThong;    // never filled in Sâm
  CaBoBai sanhDay;     // straights (3 or more cards, never through a 2)
  CaBoBai boBa;        // triples
  CaBoBai boDoi;       // pairs
  DanhSachBC quanLe;   // single cards (never 2s)
  DanhSachBC quanHai;  // all the 2s of the hand (also when they are a four of a kind)

  void reSetBaiTay();
  void themTuQuy(const DanhSachBC& bo) { tuQuy.themBoBai(bo); }
  void themSanhDay(const DanhSachBC& bo) { sanhDay.themBoBai(bo); }
  void themBoBa(const DanhSachBC& bo) { boBa.themBoBai(bo); }
  void themDoi(const DanhSachBC& bo) { boDoi.themBoBai(bo); }
  void themQuanQue(const BC& c) { quanLe.push_back(c); }
  void themQuanHai(const BC& c) { quanHai.push_back(c); }
};

}  // namespace SamLoc::Cards
