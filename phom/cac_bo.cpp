/*
 * Joins groups of cards into flat lists and files melds and sets into their two kinds. The joining
 * methods return copies, so changing their result leaves the containers as they were.
 */
#include "phom/cac_bo.h"

#include <cstdlib>

namespace Phom {

int CaBoBai::soBai() const {
  int n = 0;
  for (const DanhSach& g : boBai) n += static_cast<int>(g.size());
  return n;
}

DanhSach CaBoBai::getboBai() const {
  DanhSach all;
  all.reserve(soBai());
  for (const DanhSach& g : boBai) all.insert(all.end(), g.begin(), g.end());
  return all;
}

void CacPhom::themPhom(const DanhSach& meld) {
  // One card flagged isCayAn decides for the whole meld, so the flags must be set before filing.
  for (const BC& c : meld)
    if (c.isCayAn) {
      phomAn.themBoBai(meld);
      return;
    }
  phomBoc.themBoBai(meld);
}

CaBoBai CacPhom::cacPhom() const {
  CaBoBai all = phomAn;
  all.boBai.insert(all.boBai.end(), phomBoc.boBai.begin(), phomBoc.boBai.end());
  return all;
}

CaBoBai CacCa::cacCa() const {
  CaBoBai all = caNgang;
  all.boBai.insert(all.boBai.end(), caDoc.boBai.begin(), caDoc.boBai.end());
  return all;
}

bool CacCa::themCaDayVaoCaNgang(const BC& card) {
  for (DanhSach& ca : caNgang.boBai) {
    for (std::size_t p = 0; p < ca.size(); ++p) {
      const int cach = std::abs(ca[p].so - card.so);
      // A 5r in the set accepts 6r or 7r, but not 8r (distance 3) or another 5r (distance 0).
      if (ca[p].chat != card.chat || cach < 1 || cach > 2) continue;
      if (p == 0) {
        ca.insert(ca.begin(), card);  // the neighbour leads the set: put the card in front
      } else if (p == 1 && card.chat == ca[0].chat) {
        ca.insert(ca.begin() + 2, card);
      } else {
        ca.push_back(card);
      }
      // Stop at once: the card joins one set only.
      return true;
    }
  }
  return false;
}

}  // namespace Phom
