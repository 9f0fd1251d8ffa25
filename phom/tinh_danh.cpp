/*
 * Chooses a computer seat's discard in two stages. Danh first splits a copy of the hand into
 * melds, sets and loose cards and gathers candidates, giving up more of the weak sets at higher
 * bets. It then either lets cayDanh pick the safest by chiSoAnToan or simply drops the highest.
 */
#include "phom/tinh_danh.h"

#include "phom/kiem_tra_ca.h"
#include "phom/sap_xep.h"

namespace Phom {

namespace {
bool biet(const MangBai& M, int so, int chat) { return HamVeMang::giaTri(M, so, chat) != 0; }
}  // namespace

double TinhDanh::chiSoAnToan(const BC& card, const MangBai& known) {
  const MangBai& M = known;
  const int r = card.so, s = card.chat;
  // Starting at -1 cancels the card itself, which mangBiet has marked as known.
  double diem = -1;
  for (int c = 0; c < 4; ++c) diem += biet(M, r, c) ? 1 : 0;
  // A known direct neighbour rules out two runs through the card and scores 1; one two ranks away
  // rules out a single run and scores 0.5. With one other 7 known, the 6 of the suit known and its
  // 8 and 9 unknown, a 7 scores -1 + 2 + 1 = 2.
  if (r >= 2 && biet(M, r - 1, s)) {
    diem += 1;
    // No run goes above K, so that side counts as fully blocked. Returning here also keeps the
    // tests below from asking for a rank beyond K.
    if (r == K) return diem + 1;
  } else if (r >= 3) {
    if (biet(M, r - 2, s)) diem += 0.5;
    if (r == K) return diem + 1;
  }
  if (biet(M, r + 1, s)) return diem + 1;
  if (r < Q && !biet(M, r + 2, s)) return diem;
  return diem + 0.5;
}

MangBai TinhDanh::mangBiet(const DanhSach& hand, const MangBai& dead) {
  MangBai m = dead;
  for (const BC& c : hand) HamVeMang::danhDau(m, c);
  return m;
}

BC TinhDanh::cayDanh(const DanhSach& hand, const DanhSach& candidates, const MangBai& dead) {
  const MangBai daBiet = mangBiet(hand, dead);
  // Candidates must not be empty; Danh returns before this call when they are.
  BC tot = candidates.front();
  double cao = chiSoAnToan(tot, daBiet);
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    const double d = chiSoAnToan(candidates[i], daBiet);
    if (d >= cao) {
      cao = d;
      tot = candidates[i];
    }
  }
  return tot;
}

int TinhDanh::soMatXucXac(int bet) {
  switch (bet) {
    case 100: return 3;
    case 500: return 4;
    case 1000: return 5;
    case 10000: return 6;
    case 100000: return 7;
    default: return 10;
  }
}

std::optional<BC> TinhDanh::Danh(const VaoDanh& v) {
  DanhSach hand = *v.hand;
  const DanhSach khong;
  const MangBai& D = *v.dead;
  const BaiPhom b = SapXep::SapXepPhomCa(hand, hand.size() > 8 ? *v.eaten : khong, v.bet > 100, true, D);
  DanhSach ung = b.que;  // the candidates
  if (v.soBaiDanh == 3) {
    HamVeMang::ThemBaiVaoList(ung, b.getListCa());
  } else if (v.bet > 500) {
    // These cards are a reserve, used only when no loose card or dead set has supplied a
    // candidate.
    DanhSach motCo;  // the cards of the sets a single live card could complete
    auto xet = [&](const CaBoBai& cac) {
      for (const DanhSach& ca : cac.boBai) {
        if (ca.size() >= 3) {
          HamVeMang::ThemBaiVaoList(ung, KiemTraCa::cacCayQueTrongCa(ca, D));
          continue;
        }
        const int c = KiemTraCa::soCayCoTheAn(ca, D);
        if (c == 0) HamVeMang::ThemBaiVaoList(ung, ca);
        else if (c == 1) HamVeMang::ThemBaiVaoList(motCo, ca);
      }
    };
    xet(b.ca.caNgang);
    xet(b.ca.caDoc);
    SapXep::SapXepTuNhoDenTo(ung);
    // Candidates that could still form a run with a card of a same-rank set go to bo, and are
    // offered only if giu is empty.
    if (v.bet > 1000 && ung.size() >= 2 && b.ca.caNgang.soBo() > 0) {
      const DanhSach ngang = b.ca.caNgang.getboBai();
      DanhSach giu, bo;
      for (const BC& c : ung) {
        bool cap = false;
        for (const BC& n : ngang)
          if (KiemTraCa::soCayCoTheAnCaDoc(c, n, D) > 0) {
            cap = true;
            break;
          }
        (cap ? bo : giu).push_back(c);
      }
      ung = giu.empty() ? bo : giu;
    }
    if (ung.empty()) ung = motCo;
  }
  if (ung.empty()) ung = b.getListCa();
  if (ung.empty()) return std::nullopt;
  SapXep::SapXepTuNhoDenTo(ung);
  bool khon = v.bet == 50 || (v.soBaiNGuoiChoi == 3 && v.ID == 3);
  // A roll of 0 or 1 means careful play: two of the three values at bet 100, but two of five at
  // bet 1000.
  if (!khon) khon = v.roll < 2;
  if (v.soBaiNGuoiChoi != 4 && khon) return cayDanh(hand, ung, D);
  return ung.back();
}

}  // namespace Phom
