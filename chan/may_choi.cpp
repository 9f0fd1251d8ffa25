/*
 * Picks the computer's moves by ordered rules in which the first match returns. dem counts the
 * pairs in hand and eaten lists, and An and Danh steer by how near these are to the ten pairs with
 * six chắn that a win needs. Candidates are mostly singles that kiemTraAn or kiemTraDanh allows,
 * then narrowed by red cards and by copies still to come. The hand must be in analysed order, and
 * the result is a clone.
 */
#include "chan/may_choi.h"

#include "chan/kiem_tra.h"

namespace Chan {

namespace {

// Cạ are counted apart because eaten ones (Ke) stay, while those in hand (Kh) can still be broken
// up.
struct Dem {
  int C = 0, Ke = 0, Kh = 0;
  int P() const { return C + Ke + Kh; }
};
Dem dem(const BaiCuaCho& cho) {
  Dem d;
  d.C = KiemTra::soChan(cho.lBaiTrenTay) + KiemTra::soChan(cho.lBaiAn);
  d.Ke = KiemTra::soCa(cho.lBaiAn);
  d.Kh = KiemTra::soCa(cho.lBaiTrenTay);
  return d;
}

// The result points into ds, so callers clone it before that list goes away.
const Card* dauTien(const DsBai& ds, auto&& dk) {
  for (const Card& c : ds)
    if (dk(c)) return &c;
  return nullptr;
}

}  // namespace

std::optional<Card> TinhAn::An(const Card& card, const BaiCuaCho& cho, const DsBai& cuaTren, bool isBoc) {
  const Dem d = dem(cho);
  if (d.C >= 5 && d.P() >= 9) return std::nullopt;  // waiting for its winning card
  const DsBai& tay = cho.lBaiTrenTay;
  DsBai S, L;
  bool daLam = false;
  // Fills S with the singles and L with those the rules let eat card. It is delayed because the
  // branch below may return without needing either, and it must run before L or S is read.
  auto lam = [&] {
    S = KiemTra::dsCayQue(tay);
    for (const Card& s : S)
      if (KiemTraAn::kiemTraAn(card, s, cho, cuaTren, isBoc) == -1) L.push_back(s);
    daLam = true;
  };
  auto chanTuDo = [&card](const Card& c) { return c == card && !c.trongChan; };
  if (d.C == 5) {
    lam();
    if (const Card* c = dauTien(L, chanTuDo)) return c->clone();
  } else {
    // a card that makes a chắn is eaten whatever the rules say
    if (const Card* c = dauTien(tay, chanTuDo)) return c->clone();
    // From eight chắn with no eaten cạ, a cạ is declined, so the eaten list stays all chắn.
    if (d.C >= 8 && d.Ke == 0) return std::nullopt;
  }
  if (!daLam) lam();
  if (L.empty()) return std::nullopt;
  const int R = KiemTra::soQuanDo(tay) + KiemTra::soQuanDo(cho.lBaiAn);
  const int Rs = KiemTra::soQuanDo(S);
  auto ca = [&card](const Card& c) { return KiemTra::isCa(c, card); };
  // At most two red cards, all single: neither card of an eaten cạ may be red, so the red ones
  // stay free to discard. With no red card at all, a red table card is refused too.
  if (R <= 2 && R == Rs) {
    if (card.quanDo()) return std::nullopt;
    if (const Card* c = dauTien(L, [&](const Card& x) { return ca(x) && !x.quanDo(); })) return c->clone();
    return std::nullopt;
  }
  if (R == 8 && Rs == 0 && card.quanDo()) return std::nullopt;  // eight paired red cards are kept
  if (const Card* c = dauTien(L, ca)) return c->clone();
  return std::nullopt;
}

int TinhDanh::soCayAnChan(const Card& c, const HamVeMang::MangDaDanh* daThay) {
  if (!daThay || c.chat < 0 || c.chat > 2 || c.so < 0 || c.so > 10) return 4;
  return 4 - (*daThay)[c.chat][c.so];
}

namespace {

// Ties go to the later card.
const Card* itAnChanNhat(const DsBai& ds, const HamVeMang::MangDaDanh* daThay) {
  // Starting at 4 with <= lets a card with all four copies unseen qualify. Unseen counts 2, 1, 1
  // give the third card; an empty list gives null.
  const Card* chon = nullptr;
  int it = 4;
  for (const Card& c : ds) {
    const int n = TinhDanh::soCayAnChan(c, daThay);
    if (n <= it) {
      chon = &c;
      it = n;
    }
  }
  return chon;
}

int banTrongNoc(const Card& x, const DsBai& noc, bool chan) {
  int n = 0;
  for (const Card& c : noc)
    if (chan ? c == x : KiemTra::isCa(c, x)) ++n;
  return n;
}

}  // namespace

Card TinhDanh::Danh(const BaiCuaCho& cho, const DsBai& cuaTren, const BanTinhDanhChan& ban) {
  const DsBai& tay = cho.lBaiTrenTay;
  const Dem d = dem(cho);
  const DsBai S = KiemTra::dsCayQue(tay);
  const int Rs = KiemTra::soQuanDo(S);
  auto duoc = [&](const Card& c) { return KiemTraDanh::kiemTraDanh(c, cuaTren, cho) == -1; };
  DsBai L;
  for (const Card& s : S)
    if (duoc(s)) L.push_back(s);

  // 1. one pair from a win with a Chi chi single: it goes
  if (d.C >= 6 && d.P() == 9)
    if (const Card* c = dauTien(L, [](const Card& x) { return x.isChiChi(); })) return c->clone();

  // 2. the seat before the person plays against a person who leads
  if (ban.laLyTruong) {
    if (ban.diemNguoi >= 11 && ban.thuTu <= 2) {
      DsBai M;
      if (ban.thuTu == 1 && d.C <= 4) {
        for (const Card& c : tay)
          if (duoc(c)) M.push_back(c);
      } else {
        M = L;
      }
      // kiemTraAn reports an error when a seat eats a card it has discarded or passed before, so
      // such cards are the hardest for the person to use.
      if (ban.danhDuoiNguoi)
        for (const Card& x : *ban.danhDuoiNguoi)
          if (const Card* c = dauTien(M, [&x](const Card& y) { return y == x; })) return c->clone();
      for (const Card& x : cho.lBaiDuoi)
        if (const Card* c = dauTien(M, [&x](const Card& y) { return y == x; })) return c->clone();
    }
    int f = 0, g = 0;
    if (ban.danhDuoiNguoi)
      for (const Card& x : *ban.danhDuoiNguoi)
        if (!x.isNoc) {
          ++f;
          if (x.quanDo()) ++g;
        }
    // True when at least half of the counted cards are red. The division is in double because 5 /
    // 2 as integers would give 2 and pass, where 2.5 must not.
    if (g > 0 && static_cast<double>(f) / static_cast<double>(g) <= 2.0)
      if (const Card* c = dauTien(L, [](const Card& x) { return x.quanDo(); })) return c->clone();
  }

  // 3. one pair from a win against a leading person: the stock says what is left
  if (ban.noc && ban.thuTu == 1 && d.C >= 5 && d.P() >= 9) {
    // With five chắn the tenth pair must be a chắn, so identical copies count; from six on, cạ
    // partners do.
    const bool chan = d.C == 5;
    if (!L.empty()) {
      const Card* chon = nullptr;
      int it = 4;
      for (const Card& c : L) {
        const int n = banTrongNoc(c, *ban.noc, chan);
        if (n < it) {
          chon = &c;
          it = n;
        }
      }
      // Nothing is chosen when every single has four or more cạ partners left in the stock; the
      // first one then goes.
      return (chon ? *chon : L.front()).clone();
    }
    DsBai M;
    for (const Card& c : KiemTra::dsCayCaQue(tay))
      if (duoc(c)) M.push_back(c);
    std::size_t i = 0;
    int nhieu = 0;
    for (std::size_t k = 0; k < M.size(); ++k) {
      const int n = banTrongNoc(M[k], *ban.noc, chan);
      if (n > nhieu) {
        i = k;
        nhieu = n;
      }
    }
    // i ^ 1 swaps 0 with 1 and 2 with 3: the card with most partners in the stock stays and its
    // neighbour goes. With no neighbour, the last hand card goes.
    const std::size_t j = i ^ 1u;
    if (j < M.size()) return M[j].clone();
    return tay.back().clone();
  }

  // 4. the single with the fewest unseen copies
  const Card* chon = nullptr;
  // Matches An, which declines cạ at eight chắn with no eaten cạ: in that case the cards of hand
  // cạ compete with the singles for the discard.
  if (d.C < 8 || d.Ke > 0) {
    const int Rr = KiemTra::soQuanDo(tay) + KiemTra::soQuanDo(cho.lBaiAn);
    if (Rr <= 3 && Rs == Rr) {
      const DsBai doL = KiemTra::dsQuanDo(L);
      chon = itAnChanNhat(doL, ban.daThay);
      if (chon) return chon->clone();
    }
    if (!L.empty()) {
      chon = itAnChanNhat(L, ban.daThay);
    } else {
      const DsBai M = KiemTra::dsCayCaQue(tay);
      chon = itAnChanNhat(M, ban.daThay);
      if (chon) return chon->clone();
    }
  } else {
    DsBai M;
    for (const Card& c : KiemTra::dsCayCaQue(tay))
      if (duoc(c)) M.push_back(c);
    chon = itAnChanNhat(M, ban.daThay);
    if (chon) return chon->clone();
  }
  if (chon) return chon->clone();
  return tay.back().clone();
}

}  // namespace Chan
