#include "tienlen/xep_bo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "tienlen/sap_xep.h"

namespace tlmn {
namespace {

// Positions in dsBai of the cards a search is collecting. Hands hold at most
// 52 distinct cards; anything past the capacity is ignored.
class ChiSo {
 public:
  void them(int i) {
    if (n_ < static_cast<int>(v_.size())) v_[n_++] = i;
  }
  void xoa() { n_ = 0; }
  void batDau(int i) { n_ = 0; them(i); }
  void boCuoi() { if (n_ > 0) --n_; }
  int size() const { return n_; }
  int operator[](int k) const { return v_[k]; }

 private:
  std::array<int, 64> v_;  // only the first n_ are ever read
  int n_ = 0;
};

bool tuDo(const BC& c) { return !c.isTrongBo; }

// Marks the collected cards as taken (plus one shape mark) and returns copies.
DanhSachBC layRa(DanhSachBC& ds, const ChiSo& cs, bool BC::*dau) {
  DanhSachBC kq = danhSachTrong();
  kq.reserve(cs.size());
  for (int k = 0; k < cs.size(); ++k) {
    BC& c = ds[cs[k]];
    c.*dau = true;
    c.isTrongBo = true;
    kq.push_back(c);
  }
  return kq;
}

}  // namespace

DanhSachBC TimTuQuy::tim(DanhSachBC& ds) {
  std::optional<int> so;  // none until a free card sets it
  ChiSo nhom;
  for (int i = 0; i < static_cast<int>(ds.size()) && nhom.size() < 4; ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    if (c.so != so) {
      nhom.xoa();
      if (tuDo(c)) so = c.so;
    }
    if (tuDo(c)) nhom.them(i);
  }
  if (nhom.size() != 4) return {};
  return layRa(ds, nhom, &BC::isTuQuy);
}

DanhSachBC TimBoThong::tim(DanhSachBC& ds) {
  ChiSo day;
  std::optional<int> so;  // rank of the pair being completed (none at first)
  int k = 0;              // cards of that rank in the run
  for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    bool batDau = false;
    if (c.so == so) {
      if (k <= 1 && tuDo(c)) {
        day.them(i);
        ++k;
      }
    } else if (k == 2) {
      if (c.so == *so + 1) {
        if (tuDo(c)) {
          day.them(i);
          so = c.so;
          k = 1;
        }
      } else if (tuDo(c)) {
        batDau = true;
      }
    } else if (tuDo(c)) {
      batDau = true;
    }
    if (batDau) {
      if (day.size() > 5) break;
      day.batDau(i);
      so = c.so;
      k = 1;
    }
  }
  if (day.size() < 6) return {};
  if (day.size() % 2 != 0) day.boCuoi();
  return layRa(ds, day, &BC::isBoThong);
}

namespace {

// TimBoDoi's search from position tu. When it finds a group, tu moves past it:
// the cards before the group are left as they were, and the group's rank is
// below every later card, so a search again from tu finds what a search from
// the start would.
DanhSachBC timBoDoiTu(DanhSachBC& ds, int& tu) {
  std::optional<int> so;  // none until a free card starts a group
  ChiSo nhom;
  for (int i = tu; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    if (c.so != so) {
      if (nhom.size() >= 2) break;
      if (!tuDo(c)) continue;
      nhom.batDau(i);
      so = c.so;
    } else {
      nhom.them(i);
    }
  }
  if (nhom.size() < 2) return {};
  tu = nhom[nhom.size() - 1] + 1;
  return layRa(ds, nhom, &BC::isBo);
}

}  // namespace

DanhSachBC TimBoDoi::tim(DanhSachBC& ds) {
  int tu = 0;
  return timBoDoiTu(ds, tu);
}

DanhSachBC TimDay::tim(DanhSachBC& ds) {
  std::optional<int> d;  // rank of the straight's last card (none at first)
  ChiSo day;
  for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    if (d && c.so == *d + 1) {
      if (tuDo(c)) {
        day.them(i);
        d = c.so;
      }
    } else if (!d || c.so > *d + 1) {
      if (day.size() > 2) break;
      if (tuDo(c)) {
        day.batDau(i);
        d = c.so;
      }
    }
  }
  if (day.size() < 3) return {};
  return layRa(ds, day, &BC::isDay);
}

void XepBo::nhatTuQuy(BaiTay& bt, DanhSachBC& ds) {
  for (auto bo = TimTuQuy::tim(ds); bo.size() == 4; bo = TimTuQuy::tim(ds))
    bt.themTuQuy(std::move(bo));
}

void XepBo::nhatDoiThong(BaiTay& bt, DanhSachBC& ds) {
  for (auto bo = TimBoThong::tim(ds); bo.size() > 5; bo = TimBoThong::tim(ds))
    bt.themDoiThong(std::move(bo));
}

void XepBo::nhatDoi(BaiTay& bt, DanhSachBC& ds) {
  int tu = 0;
  for (auto bo = timBoDoiTu(ds, tu); bo.size() > 1; bo = timBoDoiTu(ds, tu)) {
    if (bo.size() == 2) bt.themDoi(std::move(bo));
    else if (bo.size() == 3) bt.themBoBa(std::move(bo));
  }
}

void XepBo::nhatSanhDay(BaiTay& bt, DanhSachBC& ds) {
  for (auto bo = TimDay::tim(ds); bo.size() > 2; bo = TimDay::tim(ds))
    bt.themSanhDay(std::move(bo));
}

void XepBo::nhatHai(BaiTay& bt, DanhSachBC& ds) {
  for (const BC& c : ds)
    if (c.so == BC::HAI) bt.themQuanHai(c);
}

void XepBo::nhatQuanQue(BaiTay& bt, DanhSachBC& ds) {
  // One pass: a regrouped hand's singles list was emptied in place and keeps its room.
  for (const BC& c : ds)
    if (!c.isTrongBo && c.so != BC::HAI) bt.themQuanQue(c);
}

namespace {

// The grouping of a real hand by which suits of each rank are still free. A
// hand dealt from the deck, or what is left of it after a play, holds valid,
// distinct cards in ascending order, none of them marked before grouping. On
// such a hand each search loop above comes down to a rule on the ranks:
//   - four of a kind: every rank below the 2 with its four suits free;
//   - runs of pairs: every stretch of 3 or more consecutive ranks below the 2
//     with at least two free suits each, taking the two lowest suits of each
//     rank (a stretch ends at a rank with fewer, and the next run found
//     starts past it);
//   - pairs and triples: every rank below the 2 with two or three suits still
//     free (a rank had four only as a four of a kind);
//   - straights: every stretch of 3 or more consecutive ranks below the 2
//     still holding a free card (one each by now), taking it.
// Ranks are bits of a mask per suit, so each shape costs a few mask
// operations plus the cards it takes, instead of a search from the start of
// the hand for every combination. Any other list (unsorted, repeated or
// marked cards, odd codes) goes through the searches one by one.
class BangHang {
 public:
  // Reads the hand; false when it is not such a hand.
  bool doc(const DanhSachBC& ds) {
    if (!hangDauCuoiHopLe(ds)) return false;
    for (int i = 0; i < static_cast<int>(ds.size()); ++i)
      if (ds[i].coDanhDau() || !them(ds, i)) return false;
    return true;
  }

  // The same while clearing each card's marks (the walk stops at the first
  // card that does not fit, leaving the rest as they were).
  bool xoaDauVaDoc(DanhSachBC& ds) {
    if (!hangDauCuoiHopLe(ds)) return false;
    for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
      ds[i].reSet();
      if (!them(ds, i)) return false;
    }
    return true;
  }

  // The grouping of the hand read, into bt (the steps below, then the 2s and
  // the free singles in hand order, in one walk for both).
  void xep(BaiTay& bt, DanhSachBC& ds) {
    nhatTuQuy(bt.tuQuy, ds);
    nhatDoiThong(bt.doiThong, ds);
    nhatDoi(bt.boBa, bt.boDoi, ds);
    nhatSanhDay(bt.sanhDay, ds);
    bt.quanHai.clear();
    bt.quanLe.clear();
    bt.quanLe.reserve(ds.size());  // a new grouping's list grows once, not card by card
    for (const BC& c : ds) {
      if (c.so == BC::HAI) bt.themQuanHai(c);
      else if (!c.isTrongBo) bt.themQuanQue(c);
    }
  }

  // Each step writes its combinations into the lists the grouping already
  // holds (see CaBoBai::ghiBo).
  void nhatTuQuy(CaBoBai& tuQuy, DanhSachBC& ds) {
    std::size_t n = 0;
    for (unsigned hang = coIt(4); hang != 0; hang &= hang - 1)
      lay(ds, thapNhat(hang), 1, 4, &BC::isTuQuy, tuQuy.ghiBo(n++));
    tuQuy.catSau(n);
  }

  void nhatDoiThong(CaBoBai& doiThong, DanhSachBC& ds) {
    std::size_t n = 0;
    moiDoan(coIt(2), [&](int dau, int dai) { lay(ds, dau, dai, 2, &BC::isBoThong, doiThong.ghiBo(n++)); });
    doiThong.catSau(n);
  }

  void nhatDoi(CaBoBai& boBa, CaBoBai& boDoi, DanhSachBC& ds) {
    std::size_t nBa = 0, nDoi = 0;
    const unsigned ba = coIt(3);
    for (unsigned hang = coIt(2); hang != 0; hang &= hang - 1) {
      const int so = thapNhat(hang);
      if (ba & bit(so)) lay(ds, so, 1, 3, &BC::isBo, boBa.ghiBo(nBa++));
      else lay(ds, so, 1, 2, &BC::isBo, boDoi.ghiBo(nDoi++));
    }
    boBa.catSau(nBa);
    boDoi.catSau(nDoi);
  }

  void nhatSanhDay(CaBoBai& sanhDay, DanhSachBC& ds) {
    std::size_t n = 0;
    moiDoan(coIt(1), [&](int dau, int dai) { lay(ds, dau, dai, 1, &BC::isDay, sanhDay.ghiBo(n++)); });
    sanhDay.catSau(n);
  }

 private:
  static constexpr unsigned bit(int so) { return 1u << so; }
  static int thapNhat(unsigned hang) { return std::countr_zero(hang); }
  // The ranks 3 to ace; the 2s never join a combination here.
  static constexpr unsigned DUOI_HAI = (1u << BC::HAI) - (1u << BC::BA);

  // Ranks below the 2 with at least k free suits (k = 1..4), from the four
  // suits' masks a, b, c, d.
  unsigned coIt(int k) const {
    const unsigned a = tuDo_[0], b = tuDo_[1], c = tuDo_[2], d = tuDo_[3];
    unsigned hang = 0;
    switch (k) {
      case 1: hang = a | b | c | d; break;
      case 2: hang = (a & b) | (c & d) | ((a | b) & (c | d)); break;
      case 3: hang = (a & b & (c | d)) | (c & d & (a | b)); break;
      default: hang = a & b & c & d; break;
    }
    return hang & DUOI_HAI;
  }

  // With every suit code valid, rising sort keys keep the ranks in order, so
  // the rank range is checked at the two ends only.
  static bool hangDauCuoiHopLe(const DanhSachBC& ds) {
    return ds.empty() || (ds.front().so >= BC::BA && ds.back().so <= BC::HAI);
  }

  // Takes in card i; false when its suit is not valid or it does not come
  // after the card before it.
  bool them(const DanhSachBC& ds, int i) {
    const BC& c = ds[i];
    const int khoa = khoaSapXep(c);
    if (c.chat < BC::BICH || c.chat > BC::CO || khoa <= khoaTruoc_) return false;
    khoaTruoc_ = khoa;
    tuDo_[c.chat] |= bit(c.so);
    viTri_[c.so][c.chat] = static_cast<std::int8_t>(i);
    return true;
  }

  // Calls f(first rank, length) on each stretch of 3 or more consecutive ranks of hang.
  template <class F>
  static void moiDoan(unsigned hang, F f) {
    while (hang != 0) {
      const int dau = thapNhat(hang);
      const int dai = std::countr_zero(~(hang >> dau));
      if (dai >= 3) f(dau, dai);
      hang &= ~(((1u << dai) - 1) << dau);
    }
  }

  // Takes the moi lowest free suits of each of dai ranks from tu (marking them
  // as the searches do) and copies the cards, in hand order, into kq.
  void lay(DanhSachBC& ds, int tu, int dai, int moi, bool BC::*dau, DanhSachBC& kq) {
    kq.reserve(static_cast<std::size_t>(dai * moi));
    for (int so = tu; so < tu + dai; ++so)
      for (int chat = BC::BICH, n = 0; chat <= BC::CO && n < moi; ++chat)
        if (tuDo_[chat] & bit(so)) {
          tuDo_[chat] &= ~bit(so);
          BC& c = ds[viTri_[so][chat]];
          c.*dau = true;
          c.isTrongBo = true;
          kq.push_back(c);
          ++n;
        }
  }

  int khoaTruoc_ = -1;              // sort key of the last card read
  std::array<unsigned, 4> tuDo_{};  // per suit, the ranks whose card of that suit is free
  std::array<std::array<std::int8_t, 4>, BC::HAI + 1> viTri_;  // hand position of each card held
};

// The searches one by one, for any list.
void xepTungBuoc(BaiTay& bt, DanhSachBC& ds) {
  bt.reSetBaiTay();
  XepBo::nhatTuQuy(bt, ds);
  XepBo::nhatDoiThong(bt, ds);
  XepBo::nhatDoi(bt, ds);
  XepBo::nhatSanhDay(bt, ds);
  XepBo::nhatHai(bt, ds);
  XepBo::nhatQuanQue(bt, ds);
}

}  // namespace

void XepBo::xep(BaiTay& bt, DanhSachBC& ds, std::int64_t, bool) {
  BangHang bang;
  if (bang.doc(ds)) bang.xep(bt, ds);
  else xepTungBuoc(bt, ds);
}

void XepBo::xepLai(BaiTay& bt, DanhSachBC& ds) {
  // After a play the hand is still in order: one walk clears the marks and
  // reads it. A hand just dealt is out of order: its marks are cleared, then
  // it is sorted and read again. With the marks cleared, cards of one rank
  // and suit are alike in every field, so any ascending sort gives the very
  // list the exchange sort would.
  BangHang bang;
  if (bang.xoaDauVaDoc(ds)) {
    bang.xep(bt, ds);
    return;
  }
  for (BC& c : ds) c.reSet();
  const auto truoc = [](const BC& a, const BC& b) { return khoaSapXep(a) < khoaSapXep(b); };
  if (!std::is_sorted(ds.begin(), ds.end(), truoc)) std::sort(ds.begin(), ds.end(), truoc);
  xep(bt, ds);
}

BaiTay XepBo::xepBai(const DanhSachBC& hand) {
  DanhSachBC ds = hand;
  SapXep::SapXepTuNhoDenTo(ds);
  for (BC& c : ds) c.reSet();
  BaiTay bt;
  xep(bt, ds);
  return bt;
}

}  // namespace tlmn
