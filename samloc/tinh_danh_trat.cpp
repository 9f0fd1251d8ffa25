// The computer player's answers to a play on the table: whole combinations,
// the chop of a 2, and combinations broken to stop a player close to going
// out. Only ranks decide what beats what; a seat plays harder while some seat
// is down to one card.
#include "samloc/hang_so_tu_danh.h"
#include "samloc/kiem_tra.h"
#include "samloc/tinh_danh.h"
#include "samloc/tinh_danh_chung.h"

namespace SamLoc::TuDong {
using namespace chung;
using Cards::KiemTraDay;
using Cards::KiemTraDoi;

namespace {

// Strictly greater, so a card of equal rank does not beat, whatever its suit.
bool caoHon(const BC& a, const BC& b) { return a.so > b.so; }

}  // namespace

// Works through three sources and stops at the first that yields cards: the grouping as it stands,
// then a combination broken by PhaBoTrat, then doiBaiTrat. An empty kq is the signal to try the
// next source, so the helpers must return empty rather than a play that does not beat the table.
DsBai TinhDanh::TimBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                           const TrangThaiDanh& tt, bool isCoBao, bool isNguoiChoi, int P, int H,
                           std::int32_t cuoc) {
  if (listDanh.empty()) return {};
  const BaiTay& bt = may.baiTrenTay;
  const int n = may.soBai();
  const std::size_t k = listDanh.size();
  DsBai kq;
  switch (tt.iKieuBo) {
    case TrangThaiDanh::CAY_QUE: {
      // A size that contradicts the verdict leaves kq empty. phaBoTratQue repeats the test, so
      // such a play finds no answer there either.
      if (k != 1) break;
      const BC& t = listDanh[0];
      // A 2 is beaten only by a four of a kind, whoever is close to going out.
      if (t.so != HAI && isCoBao) {
        // Takes the top card of the whole hand and ignores the grouping, so it may come out of a
        // combination or be a 2.
        if (!may.lBaiTrenTay.empty() && caoHon(may.lBaiTrenTay.back(), t)) kq = motCay(may.lBaiTrenTay.back());
      } else {
        kq = timCayQue(t, bt, false, isNguoiChoi, P, H, cuoc);
      }
      break;
    }
    case TrangThaiDanh::BO_DOI: kq = timDoi(listDanh, bt); break;
    case TrangThaiDanh::BO_BA: kq = timBoBa(listDanh, bt); break;
    case TrangThaiDanh::DAY_SANH: kq = timSanh(listDanh, bt, may); break;
    case TrangThaiDanh::TU_QUY: kq = tratTuQuy(listDanh, bt); break;
    default: break;
  }
  if (kq.empty()) kq = PhaBoTrat(may, listDanh, tt, isCoBao, isNguoiChoi, P);
  if (!kq.empty()) return kq;

  // The secret exchange, only where the table lets the seats exchange.
  if (ban.cacMay.empty()) return {};
  // The draw passes when x is at most muc, so a larger muc passes more often and a negative one
  // never does. It is drawn before H is tested; moving it below that test would change how many
  // random numbers are used.
  const int x = ban.rand(0, 10);
  if (H <= 0) return {};
  const int muc = mucDoi(cuoc);
  if (muc < 0 || x > muc) return {};
  // Only plays of up to five cards qualify, and the hand must hold as many cards as the play or
  // one more: against three cards, a hand of 3 or 4.
  if (k > 5 || (n != static_cast<int>(k) && n != static_cast<int>(k) + 1)) return {};
  return doiBaiTrat(ban, may, listDanh, tt);
}

DsBai TinhDanh::timCayQue(const BC& t, const BaiTay& bt, bool, bool isNguoiChoi, int P, int H,
                          std::int32_t cuoc) {
  if (t.so == HAI) return tratHai(t, bt);
  const int le = static_cast<int>(bt.quanLe.size());
  const bool coHai = !bt.quanHai.empty();
  if (le == 0) {
    if (cuoc > 50 && H == 1 && coHai) return motCay(bt.quanHai.front());
  } else if (H == 1 && cuoc > 50) {
    // Here only the last loose card is tried, and a held 2 follows at once without the tests on P
    // and le further down.
    if (caoHon(bt.quanLe.back(), t)) return motCay(bt.quanLe.back());
    if (coHai) return motCay(bt.quanHai.front());
  } else {
    // The first loose card that is high enough is taken, so the order of quanLe decides which one
    // is spent.
    for (const BC& c : bt.quanLe)
      if (caoHon(c, t)) return motCay(c);
  }
  // Reached when no loose card was played. With three loose cards, P at 5 and isNguoiChoi false, a
  // held 2 is kept back; the empty result then sends TimBaiTrat on to PhaBoTrat.
  if (coHai && (P < 4 || le < 2 || isNguoiChoi)) return motCay(bt.quanHai.front());
  return {};
}

// Nothing is compared with the table's card, because any four of a kind beats a 2.
DsBai TinhDanh::tratHai(const BC&, const BaiTay& bt) { return boDau(bt.tuQuy); }

DsBai TinhDanh::timDoi(const DsBai& boCu, const BaiTay& bt) {
  if (boCu.size() != 2) return {};
  if (boCu[0].so == HAI) {
    // Only two fours of a kind beat a pair of 2s.
    return soBo(bt.tuQuy) == 2 ? bt.tuQuy.getboBai() : DsBai{};
  }
  // Takes the first stored pair that wins, not the best one, so the order of boDoi matters.
  // Splitting larger groups is left to phaBoTratDoi.
  for (const auto& d : bt.boDoi.boBai)
    if (KiemTraDoi::toHon(d, boCu)) return d;
  return {};
}

DsBai TinhDanh::timBoBa(const DsBai& boCu, const BaiTay& bt) {
  if (boCu.size() != 3) return {};
  // KiemTraDoi::toHon compares triples here, and fours in tratTuQuy, as well as pairs.
  for (const auto& b : bt.boBa.boBai)
    if (KiemTraDoi::toHon(b, boCu)) return b;
  return {};
}

DsBai TinhDanh::tratTuQuy(const DsBai& boCu, const BaiTay& bt) {
  if (boCu.size() != 4) return {};
  for (const auto& q : bt.tuQuy.boBai)
    if (KiemTraDoi::toHon(q, boCu)) return q;
  return {};
}

// Offers only whole straights from the grouping. Cutting a stretch out of a longer one is the job
// of phaSanhChatSanh, which runs when this returns empty.
DsBai TinhDanh::timSanh(const DsBai& boCu, const BaiTay& bt, const TayBai& may) {
  if (may.soBai() < static_cast<int>(boCu.size())) return {};
  for (const auto& s : bt.sanhDay.boBai)
    if (KiemTraDay::toHon(s, boCu)) return s;
  return {};
}

// ---- breaking a combination ----

DsBai TinhDanh::PhaBoTrat(const TayBai& may, const DsBai& listDanh, const TrangThaiDanh& tt,
                          bool isCoBao, bool isNguoiChoi, int P) {
  // A four of a kind on the table falls to the default, so no combination is broken against it.
  switch (tt.iKieuBo) {
    case TrangThaiDanh::CAY_QUE: return phaBoTratQue(may, listDanh, isCoBao, isNguoiChoi, P);
    case TrangThaiDanh::BO_DOI: return phaBoTratDoi(may, listDanh, isCoBao, isNguoiChoi, P);
    case TrangThaiDanh::BO_BA: return phaBoTratBoBa(may, listDanh, isCoBao, isNguoiChoi, P);
    case TrangThaiDanh::DAY_SANH: return phaSanhChatSanh(may, listDanh, isCoBao, isNguoiChoi, P);
    default: return {};
  }
}

DsBai TinhDanh::phaBoTratQue(const TayBai& may, const DsBai& listDanh, bool isCoBao, bool, int P) {
  if (listDanh.size() != 1) return {};
  const BaiTay& bt = may.baiTrenTay;
  const BC& t = listDanh[0];
  // A 2 is spent before any combination is broken, but not against another 2, which a single 2
  // cannot beat.
  if (P <= HangSoTuDanh::SO_CAY_CON_LAI_TRAT_2 && t.so != HAI && !bt.quanHai.empty())
    return motCay(bt.quanHai.front());
  if (P <= HangSoTuDanh::SO_CAY_CON_LAI_PHA_BO || isCoBao) {
    // At least four cards are required so that three remain after the top one leaves, which is
    // still a straight.
    for (const auto& s : bt.sanhDay.boBai)
      if (s.size() >= 4 && caoHon(s.back(), t)) return motCay(s.back());
    for (const auto& d : bt.boDoi.boBai)
      if (caoHon(d.back(), t)) return motCay(d.back());
    for (const auto& b : bt.boBa.boBai)
      if (caoHon(b.back(), t)) return motCay(b.back());
  }
  // The last resort drops the length test, so even a three-card straight may lose its top card.
  // isCoBao opens this step as well as the one above.
  if (P <= HangSoTuDanh::SO_CAY_CON_LAI_PHA_BO_DEP || isCoBao)
    for (const auto& s : bt.sanhDay.boBai)
      if (!s.empty() && caoHon(s.back(), t)) return motCay(s.back());
  return {};
}

DsBai TinhDanh::phaBoTratDoi(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                             bool isNguoiChoi, int P) {
  if (listDanh.size() != 2) return {};
  const BaiTay& bt = may.baiTrenTay;
  const int so = listDanh[0].so;
  // A higher triple is split whatever P and isCoBao say; its third card stays behind. The 2s and
  // the fours below have conditions of their own.
  for (const auto& b : bt.boBa.boBai)
    if (b[0].so > so) return dauTien(b, 2);
  if (bt.quanHai.size() >= 2 && (P < 4 || isCoBao) && so != HAI) return dauTien(bt.quanHai, 2);
  if (soBo(bt.tuQuy) > 0 && (isCoBao || (isNguoiChoi && P < 4)))
    for (const auto& q : bt.tuQuy.boBai)
      if (q[0].so > so) return dauTien(q, 2);
  return {};
}

DsBai TinhDanh::phaBoTratBoBa(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                              bool isNguoiChoi, int P) {
  if (listDanh.size() != 3) return {};
  const BaiTay& bt = may.baiTrenTay;
  // A low P counts only together with isNguoiChoi: at P = 3 with isNguoiChoi false, manh still
  // needs isCoBao.
  const bool manh = isCoBao || (isNguoiChoi && P < 4);
  // Fours are broken before the 2s are touched, the reverse of the order in phaBoTratDoi.
  if (soBo(bt.tuQuy) > 0 && manh)
    for (const auto& q : bt.tuQuy.boBai)
      if (q[0].so > listDanh[0].so) return dauTien(q, 3);
  if (bt.quanHai.size() >= 3 && manh && listDanh[0].so != HAI) return dauTien(bt.quanHai, 3);
  return {};
}

DsBai TinhDanh::phaSanhChatSanh(const TayBai& may, const DsBai& listDanh, bool isCoBao,
                                bool isNguoiChoi, int P) {
  const BaiTay& bt = may.baiTrenTay;
  const std::size_t L = listDanh.size();
  if (soBo(bt.sanhDay) == 0 || L == 0 || may.lBaiTrenTay.size() < L) return {};
  // One of the three is enough to go on: a low P, isNguoiChoi or isCoBao.
  if (P > HangSoTuDanh::SO_CAY_CON_LAI_PHA_SANH && !isNguoiChoi && !isCoBao) return {};
  const BC& dinh = listDanh.back();  // the table's straight in play order: its top card last
  for (const auto& s : bt.sanhDay.boBai) {
    // Straights of exactly L cards are skipped because timSanh has already tried them whole.
    if (s.size() <= L) continue;
    // e is the top of a window of L cards sliding upward, so the lowest winning stretch is taken.
    // Against 3-4-5 with 4-5-6-7-8 held, L is 3 and e starts at 2, the 6; it beats the 5, and
    // 4-5-6 is returned, leaving 7-8.
    for (std::size_t e = L - 1; e < s.size(); ++e)
      if (caoHon(s[e], dinh))
        return DsBai(s.begin() + static_cast<long>(e + 1 - L), s.begin() + static_cast<long>(e + 1));
  }
  return {};
}

}  // namespace SamLoc::TuDong
