#pragma once
// The containers in which the meld and set search hands back a hand's melds
// (phỏm), sets (cạ) and loose cards (quê).
#include <vector>

#include "phom/bc.h"

namespace Phom {

// A list of card groups.
struct CaBoBai {
  std::vector<DanhSach> boBai;

  void themBoBai(const DanhSach& group) { boBai.push_back(group); }
  int soBo() const { return static_cast<int>(boBai.size()); }
  int soBai() const;
  // All cards, group after group.
  DanhSach getboBai() const;
};

// A hand's melds: those holding an eaten card, and the others.
struct CacPhom {
  CaBoBai phomAn;
  CaBoBai phomBoc;

  // Files the meld in phomAn when any of its cards was eaten, else in phomBoc.
  void themPhom(const DanhSach& meld);
  // The phomAn melds, then the phomBoc melds.
  CaBoBai cacPhom() const;
  int soPhom() const { return phomAn.soBo() + phomBoc.soBo(); }
  int soBai() const { return phomAn.soBai() + phomBoc.soBai(); }
  bool empty() const { return soPhom() == 0; }
};

// A hand's sets: same-rank sets and same-suit sets.
struct CacCa {
  CaBoBai caNgang;
  CaBoBai caDoc;

  // The same-rank sets, then the same-suit sets.
  CaBoBai cacCa() const;
  int soBo() const { return caNgang.soBo() + caDoc.soBo(); }
  int soBai() const { return caNgang.soBai() + caDoc.soBai(); }
  // For the person's display grouping: the first same-rank set that holds a card
  // of card's suit one or two ranks away takes card (next to that neighbour).
  bool themCaDayVaoCaNgang(const BC& card);
};

// A whole hand split: melds, sets and loose cards.
struct BaiPhom {
  CacPhom phom;
  CacCa ca;
  DanhSach que;

  int SoBaiPhom() const { return phom.soBai(); }
  int SoBaiCa() const { return ca.soBai(); }
  DanhSach getListPhom() const { return phom.cacPhom().getboBai(); }
  DanhSach getListCa() const { return ca.cacCa().getboBai(); }
};

}  // namespace Phom
