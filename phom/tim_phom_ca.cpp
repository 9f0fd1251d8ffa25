#include "phom/tim_phom_ca.h"

#include <initializer_list>
#include <utility>

#include "phom/kiem_tra_ca.h"
#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"

namespace Phom {
namespace {

void xoaDanhDau(DanhSach& cards) {
  for (BC& c : cards) c.isChuyen = false;
}

// The candidate meld is disjoint from every meld already in the combination.
bool hopLe(const CacPhom& p, const DanhSach& meld) {
  for (const DanhSach& m : p.phomAn.boBai)
    if (!KiemTraPhom::haiPhomHopLe(m, meld)) return false;
  for (const DanhSach& m : p.phomBoc.boBai)
    if (!KiemTraPhom::haiPhomHopLe(m, meld)) return false;
  return true;
}

// More melds wins, then more cards; on a tie the combination already held stays.
bool tot(const CacPhom& a, const CacPhom& b) {
  if (a.soPhom() != b.soPhom()) return a.soPhom() > b.soPhom();
  return a.soBai() > b.soBai();
}

CacPhom cacPhomTu(std::initializer_list<const DanhSach*> melds) {
  CacPhom p;
  for (const DanhSach* m : melds) p.themPhom(*m);
  return p;
}

// Extends the combination with every meld of R, in order, that is disjoint from
// all its cards; true as soon as an added meld makes it hold the whole hand (the
// combination is then taken at once).
bool moRong(CacPhom& cand, const std::vector<DanhSach>& R, int soBaiTrenTay) {
  for (const DanhSach& r : R) {
    if (!hopLe(cand, r)) continue;
    cand.themPhom(r);
    if (cand.soBai() == soBaiTrenTay) return true;
  }
  return false;
}

// One eaten card: each of its melds (G0) is combined with the other melds (R).
CacPhom motCayAn(const std::vector<DanhSach>& G0, const std::vector<DanhSach>& R, int soBaiTrenTay) {
  CacPhom best;
  for (const DanhSach& m : G0) {
    // A single meld with the eaten card replaces a smaller best of at most one meld.
    if (best.soBai() < static_cast<int>(m.size()) && best.soPhom() <= 1) best = cacPhomTu({&m});
    for (const DanhSach& r : R) {
      if (!KiemTraPhom::haiPhomHopLe(m, r)) continue;
      CacPhom cand = cacPhomTu({&m, &r});
      if (moRong(cand, R, soBaiTrenTay)) return cand;
      if (tot(cand, best)) best = std::move(cand);
    }
  }
  return best;
}

// Two or more eaten cards: a meld of G0 with a disjoint meld of G1, and a third
// meld (of G2 with three eaten cards, of R with two) when one fits.
CacPhom nhieuCayAn(const std::vector<std::vector<DanhSach>>& G, const std::vector<DanhSach>& R) {
  CacPhom best;
  const std::vector<DanhSach>& thuBa = G.size() >= 3 ? G[2] : R;
  for (const DanhSach& m : G[0]) {
    for (const DanhSach& m1 : G[1]) {
      if (!KiemTraPhom::haiPhomHopLe(m, m1)) continue;
      CacPhom cand = cacPhomTu({&m, &m1});
      for (const DanhSach& t : thuBa) {
        if (hopLe(cand, t)) {
          cand.themPhom(t);
          return cand;
        }
      }
      if (tot(cand, best)) best = std::move(cand);
    }
  }
  return best;
}

// No eaten card: each candidate in turn, extended greedily; the most cards wins.
CacPhom khongCayAn(const std::vector<DanhSach>& R, int soBaiTrenTay) {
  CacPhom best = cacPhomTu({&R[0]});
  for (const DanhSach& r : R) {
    CacPhom cand = cacPhomTu({&r});
    if (moRong(cand, R, soBaiTrenTay)) return cand;
    if (cand.soBai() > best.soBai()) best = std::move(cand);
  }
  return best;
}

}  // namespace

bool TimPhomCa::KiemTraVaThemVaoTrongPhom(DanhSach& hand, std::span<const int> positions,
                                          std::vector<DanhSach>& candidates) {
  int soCayAn = 0;
  for (int p : positions) {
    if (p < 0 || p >= static_cast<int>(hand.size())) return false;
    if (hand[p].isCayAn) ++soCayAn;
  }
  if (soCayAn > 1) return false;
  DanhSach meld;
  meld.reserve(positions.size());
  for (int p : positions) {
    hand[p].isChuyen = true;
    meld.push_back(hand[p]);
  }
  candidates.push_back(std::move(meld));
  return true;
}

std::vector<DanhSach> TimPhomCa::TimTatCaPhomCoTheCo(DanhSach& hand) {
  std::vector<DanhSach> C;
  SapXep::SapXepTuNhoDenTo(hand);
  xoaDanhDau(hand);
  const int n = static_cast<int>(hand.size());

  // Same-rank groups: the three or four cards of a rank lie side by side after the sort.
  for (int i = 0; i < n - 2; ++i) {
    if (hand[i].isChuyen) continue;
    int k = i;
    while (k < n && hand[k].so == hand[i].so) ++k;
    const int dem = k - i;
    if (dem == 3 || dem == 4) {
      const int group[] = {i, i + 1, i + 2, i + 3};
      KiemTraVaThemVaoTrongPhom(hand, std::span<const int>(group, dem), C);
    }
    if (dem == 4) {
      const int threes[4][3] = {{i + 1, i + 2, i + 3}, {i, i + 2, i + 3}, {i, i + 1, i + 3}, {i, i + 1, i + 2}};
      for (const auto& three : threes) KiemTraVaThemVaoTrongPhom(hand, three, C);
    }
  }

  xoaDanhDau(hand);

  // Runs: the longest run up from card i, then each of its sub-runs of 3 or more.
  std::vector<int> run;
  run.reserve(hand.size());
  for (int i = 0; i < n - 2; ++i) {
    if (hand[i].isChuyen) continue;
    run.assign(1, i);
    for (int j = i + 1; j < n; ++j) {
      const BC& top = hand[run.back()];
      if (hand[j].so > top.so + 1) break;
      if (hand[j].chat == hand[i].chat && hand[j].so == top.so + 1) run.push_back(j);
    }
    const int len = static_cast<int>(run.size());
    for (int s = 0; s + 3 <= len; ++s)
      for (int L = 3; L <= len - s; ++L)
        KiemTraVaThemVaoTrongPhom(hand, std::span<const int>(run).subspan(s, L), C);
  }

  // Largest first, by exchange (not stable: equal sizes may change places).
  for (std::size_t i = 0; i < C.size(); ++i)
    for (std::size_t j = i + 1; j < C.size(); ++j)
      if (C[j].size() > C[i].size()) std::swap(C[i], C[j]);
  return C;
}

CacPhom TimPhomCa::TimPhom(DanhSach& hand, const DanhSach& eaten) {
  std::vector<DanhSach> R = TimTatCaPhomCoTheCo(hand);
  const int soBaiTrenTay = static_cast<int>(hand.size());

  // Each eaten card takes the candidates that hold it (a candidate goes to the
  // earliest eaten card it holds); R keeps the rest, in order.
  std::vector<std::vector<DanhSach>> G(eaten.size());
  for (std::size_t k = 0; k < eaten.size(); ++k) {
    std::vector<DanhSach> conLai;
    for (DanhSach& m : R) {
      if (KiemTraPhom::baiTrongPhom(eaten[k], m))
        G[k].push_back(std::move(m));
      else
        conLai.push_back(std::move(m));
    }
    R = std::move(conLai);
  }

  if (eaten.size() == 1) return motCayAn(G[0], R, soBaiTrenTay);
  if (eaten.size() >= 2) return nhieuCayAn(G, R);
  if (!R.empty()) return khongCayAn(R, soBaiTrenTay);
  return {};
}

CacCa TimPhomCa::TimCa(const DanhSach& cards, bool isLoaiCaQue, bool isMay, const MangBai& mangCacBaiDaDanh) {
  DanhSach c(cards);
  xoaDanhDau(c);
  CacCa kq;
  const int n = static_cast<int>(c.size());

  // Same-rank sets: two or more adjacent cards of a rank.
  for (int i = 0; i < n - 1; ++i) {
    if (c[i].isChuyen) continue;
    int k = i;
    while (k < n && c[k].so == c[i].so) ++k;
    if (k - i < 2) continue;
    DanhSach ca;
    for (int p = i; p < k; ++p) {
      c[p].isChuyen = true;
      ca.push_back(c[p]);
    }
    if (isLoaiCaQue && KiemTraCa::soCayCoTheAnCaNgang(ca, mangCacBaiDaDanh) == 0) {
      c[i].isChuyen = c[i + 1].isChuyen = false;  // no live card left for it: not a set
    } else {
      kq.caNgang.themBoBai(ca);
    }
  }

  // Same-suit sets: a chain of one suit where each card is one or two ranks above the last.
  for (int i = 0; i < n - 1; ++i) {
    if (c[i].isChuyen) continue;
    DanhSach ca;
    int last = i;
    for (;;) {
      int found = -1;
      for (int j = last + 1; j < n && found < 0; ++j) {
        const int cach = c[j].so - c[last].so;
        if (!c[j].isChuyen && c[j].chat == c[i].chat && (cach == 1 || cach == 2)) found = j;
      }
      if (found < 0) break;
      if (ca.empty()) {
        c[i].isChuyen = true;
        ca.push_back(c[i]);
      }
      c[found].isChuyen = true;
      ca.push_back(c[found]);
      last = found;
    }
    if (ca.size() >= 2) kq.caDoc.themBoBai(ca);
  }

  if (isMay) return kq;
  for (BC& x : c)
    if (!x.isChuyen && kq.themCaDayVaoCaNgang(x)) x.isChuyen = true;
  return kq;
}

}  // namespace Phom
