#include "tienlen/xep_bo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "tienlen/sap_xep.h"

namespace tlmn {
namespace {

// What the common searches ask of Tiến lên: no four of a kind of 2s (the
// walk stops at the first 2).
struct LuatXep {
  static constexpr bool TU_QUY_CO_HAI = false;
};

using cards::ChiSo;

}  // namespace

DanhSachBC TimTuQuy::tim(const DanhSachBC& ds, DauNhom& dau) { return cards::timTuQuy<LuatXep>(ds, dau); }

DanhSachBC TimBoThong::tim(const DanhSachBC& ds, DauNhom& dau) {
  ChiSo day;
  std::optional<int> so;  // rank of the pair being completed (none at first)
  int k = 0;              // cards of that rank in the run
  for (int i = 0; i < static_cast<int>(ds.size()); ++i) {
    const BC& c = ds[i];
    if (c.so == BC::HAI) break;
    const bool tuDo = dau.tuDo(i);
    bool batDau = false;
    if (c.so == so) {
      if (k <= 1 && tuDo) {
        day.them(i);
        ++k;
      }
    } else if (k == 2) {
      if (c.so == *so + 1) {
        if (tuDo) {
          day.them(i);
          so = c.so;
          k = 1;
        }
      } else if (tuDo) {
        batDau = true;
      }
    } else if (tuDo) {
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
  return cards::layRa(ds, day, dau, DauNhom::BO_THONG);
}

DanhSachBC TimBoDoi::tim(const DanhSachBC& ds, DauNhom& dau) { return cards::timBoDoi(ds, dau); }

DanhSachBC TimDay::tim(const DanhSachBC& ds, DauNhom& dau) { return cards::timDay(ds, dau); }

void XepBo::nhatTuQuy(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) { cards::nhatTuQuy<LuatXep>(bt, ds, dau); }

void XepBo::nhatDoiThong(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) {
  for (auto bo = TimBoThong::tim(ds, dau); bo.size() > 5; bo = TimBoThong::tim(ds, dau))
    bt.themDoiThong(std::move(bo));
}

void XepBo::nhatDoi(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) {
  int tu = 0;  // each search goes on past the last group found (see cards::timBoDoi)
  for (auto bo = cards::timBoDoi(ds, dau, tu); bo.size() > 1; bo = cards::timBoDoi(ds, dau, tu)) {
    if (bo.size() == 2) bt.themDoi(std::move(bo));
    else if (bo.size() == 3) bt.themBoBa(std::move(bo));
  }
}

void XepBo::nhatSanhDay(BaiTay& bt, const DanhSachBC& ds, DauNhom& dau) { cards::nhatSanhDay(bt, ds, dau); }

void XepBo::nhatHai(BaiTay& bt, const DanhSachBC& ds) { cards::nhatHai(bt, ds); }

void XepBo::nhatQuanQue(BaiTay& bt, const DanhSachBC& ds, const DauNhom& dau) {
  // One pass: a regrouped hand's singles list was emptied in place and keeps its room.
  cards::nhatQuanQue(bt, ds, dau);
}

namespace {

// The grouping of a real hand by which suits of each rank are still free. A
// hand dealt from the deck, or what is left of it after a play, holds valid,
// distinct cards in ascending order. On such a hand each search loop above
// comes down to a rule on the ranks:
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
// the hand for every combination, and the free suits are the only marks
// needed. A card is its two codes, so a card taken is made again from them
// rather than looked up in the list. Any other list (unsorted or repeated
// cards, odd codes) goes through the searches one by one.
class BangHang {
 public:
  // Reads a list of valid, distinct cards, in any order; false when it is
  // not such a list. tang: whether it was ascending.
  bool doc(const DanhSachBC& ds, bool& tang) {
    tang = true;
    int truoc = -1;
    for (const BC& c : ds) {
      if (c.so < BC::BA || c.so > BC::HAI || c.chat < BC::BICH || c.chat > BC::CO) return false;
      const int o = viTri(c.so, c.chat);
      const std::uint64_t b = std::uint64_t{1} << o;
      if (tap_ & b) return false;
      tap_ |= b;
      tuDo_[c.chat] |= bit(c.so);
      if (o < truoc) tang = false;
      truoc = o;
    }
    return true;
  }
  // The same, for an ascending list only.
  bool doc(const DanhSachBC& ds) {
    bool tang = true;
    return doc(ds, tang) && tang;
  }

  // Writes the cards read into ds, ascending (ds holds as many).
  void vietTang(DanhSachBC& ds) const {
    std::size_t i = 0;
    for (std::uint64_t tap = tap_; tap != 0; tap &= tap - 1, ++i) ds[i] = the(std::countr_zero(tap));
  }

  // The grouping of the hand read, into bt (the steps below, then the 2s and
  // the free singles in hand order).
  void xep(BaiTay& bt, std::size_t soLa) {
    nhatTuQuy(bt.tuQuy);
    nhatDoiThong(bt.doiThong);
    nhatDoi(bt.boBa, bt.boDoi);
    nhatSanhDay(bt.sanhDay);
    bt.quanHai.clear();
    bt.quanLe.clear();
    bt.quanLe.reserve(soLa);  // a new grouping's list grows once, not card by card
    constexpr int DAU_HAI = (BC::HAI - 1) * 4;  // bit of the first 2
    for (std::uint64_t le = tap_ & ((std::uint64_t{1} << DAU_HAI) - 1); le != 0; le &= le - 1)
      bt.themQuanQue(the(std::countr_zero(le)));
    for (std::uint64_t hai = tap_ >> DAU_HAI; hai != 0; hai &= hai - 1)
      bt.themQuanHai(BC(BC::HAI, std::countr_zero(hai)));
  }

  // Each step writes its combinations into the lists the grouping already
  // holds (see CaBoBai::ghiBo).
  void nhatTuQuy(CaBoBai& tuQuy) {
    std::size_t n = 0;
    for (unsigned hang = coIt(4); hang != 0; hang &= hang - 1)
      lay(thapNhat(hang), 1, 4, tuQuy.ghiBo(n++));
    tuQuy.catSau(n);
  }

  void nhatDoiThong(CaBoBai& doiThong) {
    std::size_t n = 0;
    moiDoan(coIt(2), [&](int dau, int dai) { lay(dau, dai, 2, doiThong.ghiBo(n++)); });
    doiThong.catSau(n);
  }

  void nhatDoi(CaBoBai& boBa, CaBoBai& boDoi) {
    std::size_t nBa = 0, nDoi = 0;
    const unsigned ba = coIt(3);
    for (unsigned hang = coIt(2); hang != 0; hang &= hang - 1) {
      const int so = thapNhat(hang);
      if (ba & bit(so)) lay(so, 1, 3, boBa.ghiBo(nBa++));
      else lay(so, 1, 2, boDoi.ghiBo(nDoi++));
    }
    boBa.catSau(nBa);
    boDoi.catSau(nDoi);
  }

  void nhatSanhDay(CaBoBai& sanhDay) {
    std::size_t n = 0;
    moiDoan(coIt(1), [&](int dau, int dai) { lay(dau, dai, 1, sanhDay.ghiBo(n++)); });
    sanhDay.catSau(n);
  }

 private:
  static constexpr unsigned bit(int so) { return 1u << so; }
  static int thapNhat(unsigned hang) { return std::countr_zero(hang); }
  // Bit of a card in the set of cards read: rank first, then suit, so the
  // set's bits rise as the sort keys do.
  static constexpr int viTri(int so, int chat) { return (so - 1) * 4 + chat; }
  static BC the(int o) { return BC(o / 4 + 1, o % 4); }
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

  // Takes the moi lowest free suits of each of dai ranks from tu (no longer
  // free after) and puts the cards, ascending, into kq. The free suits of a
  // rank are its four bits of the set.
  void lay(int tu, int dai, int moi, DanhSachBC& kq) {
    // A list is handed from shape to shape by the store: room for the usual
    // combination of any shape spares it growing again for the next one.
    constexpr std::size_t PHONG = 8;
    const std::size_t can = kq.size() + static_cast<std::size_t>(dai * moi);
    if (kq.capacity() < can) kq.reserve(can > PHONG ? can : PHONG);
    std::uint64_t tap = tap_;
    for (int so = tu; so < tu + dai; ++so) {
      unsigned chat4 = static_cast<unsigned>(tap >> viTri(so, BC::BICH)) & 0xFu;
      for (int n = 0; n < moi && chat4 != 0; ++n, chat4 &= chat4 - 1) {
        const int chat = std::countr_zero(chat4);
        tap &= ~(std::uint64_t{1} << viTri(so, chat));
        tuDo_[chat] &= ~bit(so);
        kq.emplace_back(so, chat);
      }
    }
    tap_ = tap;
  }

  std::uint64_t tap_ = 0;           // the cards read and still free, bit viTri(rank, suit)
  std::array<unsigned, 4> tuDo_{};  // per suit, the ranks whose card of that suit is free
};

// The searches one by one, for any list.
void xepTungBuoc(BaiTay& bt, const DanhSachBC& ds) {
  DauNhom dau(ds.size());
  bt.reSetBaiTay();
  XepBo::nhatTuQuy(bt, ds, dau);
  XepBo::nhatDoiThong(bt, ds, dau);
  XepBo::nhatDoi(bt, ds, dau);
  XepBo::nhatSanhDay(bt, ds, dau);
  XepBo::nhatHai(bt, ds);
  XepBo::nhatQuanQue(bt, ds, dau);
}

}  // namespace

void XepBo::xep(BaiTay& bt, const DanhSachBC& ds, std::int64_t, bool) {
  BangHang bang;
  if (bang.doc(ds)) bang.xep(bt, ds.size());
  else xepTungBuoc(bt, ds);
}

void XepBo::xepLai(BaiTay& bt, DanhSachBC& ds) {
  // A hand of valid, distinct cards (a dealt hand, what is left of it after
  // plays, or one an exchange changed) is read in one walk, which also gives
  // its cards in order: a hand out of order (just dealt) is written back
  // sorted from them. Cards of one rank and suit are alike in every field, so
  // any ascending sort gives the very list the exchange sort would.
  BangHang bang;
  bool tang = true;
  if (bang.doc(ds, tang)) {
    if (!tang) bang.vietTang(ds);
    bang.xep(bt, ds.size());
    return;
  }
  const auto truoc = [](const BC& a, const BC& b) { return khoaSapXep(a) < khoaSapXep(b); };
  if (!std::is_sorted(ds.begin(), ds.end(), truoc)) std::sort(ds.begin(), ds.end(), truoc);
  xep(bt, ds);
}

bool XepBo::laTayThuong(const DanhSachBC& ds) {
  int truoc = -1;
  for (const BC& c : ds) {
    const int khoa = khoaSapXep(c);
    if (c.so < BC::BA || c.so > BC::HAI || c.chat < BC::BICH || c.chat > BC::CO || khoa <= truoc) return false;
    truoc = khoa;
  }
  return true;
}

namespace {
template <class Ds>
bool laGiong(const Ds& a, const DanhSachBC& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].so != b[i].so || a[i].chat != b[i].chat) return false;
  return true;
}
}  // namespace

bool XepBo::boBoNguyen(BaiTay& bt, const DanhSachBC& bo) {
  // Why the grouping of the rest is the old one less the combination, on the
  // rank table's rules (see BangHang): each step takes whole ranks, or the
  // lowest free suits of whole stretches of ranks, by how many free suits a
  // rank has when the step comes; a combination as grouped is exactly such
  // a take (a four, a maximal stretch of pairs or of single cards, a pair
  // or triple of a rank), and what remains of its ranks after it (a rank's
  // leftover highest suit) had too few free suits to join anything, before
  // and after. Taking the combination's cards away changes no other rank's
  // count at any step, and no stretch but its own, which it ends. A single
  // left alone is a rank's last free card outside any stretch of 3; the 2s
  // never join a combination.
  if (bo.empty()) return false;
  if (bo.size() == 1) {
    DanhSachBC& le = bo[0].so == BC::HAI ? bt.quanHai : bt.quanLe;
    const auto it = std::find(le.begin(), le.end(), bo[0]);
    if (it == le.end()) return false;
    le.erase(it);
    return true;
  }
  if (std::all_of(bo.begin(), bo.end(), [](const BC& c) { return c.so == BC::HAI; })) {
    // all the 2s of a pair or three: each is in the 2s list
    for (const BC& c : bo)
      if (std::find(bt.quanHai.begin(), bt.quanHai.end(), c) == bt.quanHai.end()) return false;
    for (const BC& c : bo) bt.quanHai.erase(std::find(bt.quanHai.begin(), bt.quanHai.end(), c));
    return true;
  }
  // In a dealt hand's grouping the shape of a combination tells where it is
  // kept: cards of one rank by their count, a run of pairs, a straight. Only
  // that list of combinations is searched first.
  const auto boTrong = [&bo](CaBoBai& ca) {
    for (std::size_t k = 0; k < ca.boBai.size(); ++k)
      if (laGiong(ca.boBai[k], bo)) {
        ca.boBoThu(k);  // out of the list, its room back to the grouping's store (as a regroup gives it)
        return true;
      }
    return false;
  };
  CaBoBai* hinh = &bt.sanhDay;
  if (bo[0].so == bo[1].so)
    hinh = bo.size() == 2 ? &bt.boDoi : bo.size() == 3 ? &bt.boBa : bo.size() == 4 ? &bt.tuQuy : &bt.doiThong;
  if (boTrong(*hinh)) return true;
  for (CaBoBai* ca : {&bt.tuQuy, &bt.doiThong, &bt.sanhDay, &bt.boBa, &bt.boDoi})
    if (ca != hinh && boTrong(*ca)) return true;
  return false;
}

BaiTay XepBo::xepBai(const DanhSachBC& hand) {
  DanhSachBC ds = hand;
  SapXep::SapXepTuNhoDenTo(ds);
  BaiTay bt;
  xep(bt, ds);
  return bt;
}

}  // namespace tlmn
