// The computer player's answers to a play on the table: whole combinations,
// chops of 2s and bombs, and combinations broken to stop a player close to
// going out.
#include "tienlen/hang_so_tu_danh.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/tinh_danh_chung.h"

namespace tlmn {
using namespace tinh_danh_chung;

namespace {

// The bound on the exchange draw at each bet when answering; -1: never.
int mucDoiKhiTrat(std::int64_t cuoc) {
  // The draw must not exceed the bound, so at 100 only a draw of 0 or less passes, while at
  // 1000000 anything up to 7 does. A bet not listed here gets no exchange.
  switch (cuoc) {
    case 100: return 0;
    case 500: return 1;
    case 1000: return 2;
    case 10000: return 3;
    case 100000: return 4;
    case 1000000: return 7;
    default: return -1;
  }
}

bool laDo(const BC& c) { return c.chat == 2 || c.chat == 3; }

}  // namespace

// Tries three stages and stops at the first that yields cards: a whole combination of the
// grouping, then one broken out of a larger group, then the exchange. An empty result is a pass.
// Only the exchange changes hands, which is why may is not const.
DsBai TinhDanh::TimBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                           const TrangThaiDanh& tt, bool isNguoiChoi, int soBaiNGuoivuaDanh,
                           int sobaiNguoiChoi, std::int64_t cuoc, int /*soBaiConLaiItNhat*/) {
  if (listDanh.empty()) return {};
  const BaiTay& bt = may.baiTrenTay;
  const int n = may.soBai();
  const int kieu = tt.iKieuBo;
  DsBai kq;
  switch (kieu) {
    case TrangThaiDanh::CAY_QUE:
      // A single is one card; anything else classified as shape 0 is not answered.
      if (listDanh.size() == 1)
        kq = timCayQue(ban, listDanh[0], bt, n, isNguoiChoi, soBaiNGuoivuaDanh, sobaiNguoiChoi,
                       cuoc);
      break;
    case TrangThaiDanh::BO_DOI: kq = timDoi(listDanh, bt); break;
    case TrangThaiDanh::BO_BA: kq = timBoBa(listDanh, bt); break;
    case TrangThaiDanh::DAY_SANH: kq = timSanh(listDanh, bt); break;
    case TrangThaiDanh::DOI_THONG_3: kq = tratDoiThong3(listDanh, bt); break;
    case TrangThaiDanh::DOI_THONG_4: kq = tratDoiThong4(listDanh, bt); break;
    case TrangThaiDanh::TU_QUY: kq = tratTuQuy(listDanh, bt); break;
    default: break;
  }
  if (kq.empty() && !(kieu == TrangThaiDanh::CAY_QUE && listDanh.size() != 1))
    kq = PhaBoTrat(may, listDanh, tt, isNguoiChoi, soBaiNGuoivuaDanh);
  if (!kq.empty()) return kq;

  // The secret exchange, only where the table lets the seats exchange.
  if (ban.cacMay.empty()) return {};
  // Drawn before the bet and hand size are checked, so a random number is used up even when those
  // checks then refuse. Moving it below them would shift every later draw from the same source.
  const int x = rutCoHoiDoi(ban);
  const int nguong = mucDoiKhiTrat(cuoc);
  if (nguong < 0 || x > nguong) return {};
  const int soCay = static_cast<int>(listDanh.size());
  if (sobaiNguoiChoi <= 0 || soCay >= ban.config_game_moc_doi) return {};
  // The exchange must leave the seat with no card or one: against a pair it needs a hand of 2 or 3
  // cards.
  if (n != soCay && n != soCay + 1) return {};
  return doiBaiTrat(ban, may, listDanh, tt);
}

// Answers a single, preferring an ungrouped card to a 2. P is the card count of the player who
// made the play and H that of the person. When no rule inside the singles block fires, control
// falls through to the last rules for a 2, which give up if singles outnumber 2s by more than one.
DsBai TinhDanh::timCayQue(const BanTinhDanh& ban, const BC& t, const BaiTay& bt, int n,
                          bool isNguoiChoi, int P, int H, std::int64_t cuoc) {
  if (t.so == HAI) return tratHai(ban, t, bt, isNguoiChoi, P);
  const int le = static_cast<int>(bt.quanLe.size());
  const int hai = static_cast<int>(bt.quanHai.size());
  // The hand's strength, worked out only where a rule below asks for it.
  const auto khoe = [&bt] { return bt.baiKhoe(); };
  // A 2 on the table has already gone to tratHai, so here any 2 in the hand beats t.
  const bool haiThapChan = hai > 0 && toHon(bt.quanHai.front(), t);
  if (le > 0) {
    // With the person on one card, the highest single goes out first, as it is the hardest for
    // that card to beat. Otherwise the loop below spends the first single that is high enough.
    if (H == 1 && cuoc > 50) {
      if (toHon(bt.quanLe.back(), t)) return motCay(bt.quanLe.back());
      if (haiThapChan && (khoe() > 1.0f || isNguoiChoi || P <= HangSoTuDanh::SO_CAY_CON_LAI_TRAT_2 ||
                          hai > 1 || le <= 1))
        return motCay(bt.quanHai.front());
    } else {
      for (const BC& c : bt.quanLe)
        if (toHon(c, t)) return motCay(c);
      if (haiThapChan && (khoe() > 1.0f || (isNguoiChoi && t.so > 10 && P < 8) || P < 6))
        return motCay(bt.quanHai.front());
    }
  }
  // Last chance for a 2.
  if (le - hai > 1 || !haiThapChan) return {};
  // Counts the cards tied up in straights. With 9 cards of which 7 are in straights, 9 - 7 = 2
  // remain outside, few enough to spend a 2.
  int caySanh = 0;
  for (const auto& s : bt.sanhDay.boBai) caySanh += static_cast<int>(s.size());
  if (soBo(bt.doiThong) > 0 || soBo(bt.tuQuy) > 0 || n < 8 || n - caySanh <= 2)
    return motCay(bt.quanHai.front());
  if (isNguoiChoi && ((hai > 1 && t.so > 10) || khoe() > 1.0f)) return motCay(bt.quanHai.front());
  return {};
}

DsBai TinhDanh::tratHai(const BanTinhDanh& ban, const BC& t, const BaiTay& bt, bool isNguoiChoi,
                        int P) {
  // The 2s not yet marked as played, less those held here: with none marked and one held, u is 3.
  const int u = soHaiChuaDanh(ban) - static_cast<int>(bt.quanHai.size());
  bool muonChat = u < 2 || laDo(t) || P < 6 || isNguoiChoi;
  // Without a random source rand gives 0, so this draw never chooses to chop.
  if (!muonChat) muonChat = ban.rand(0, 10) > 5;
  if (muonChat) {
    // Bombs are tried from three pairs to a four of a kind to four pairs. The run lengths are
    // exact, so a run of ten cards is not used here.
    DsBai bom = doiThongDung(bt, 6);
    if (bom.empty()) bom = boDau(bt.tuQuy);
    if (bom.empty()) bom = doiThongDung(bt, 8);
    if (!bom.empty()) return bom;
  }
  if (bt.quanHai.empty()) return {};
  // A higher 2 is spent only when P is at most 6, or at most 9 if isNguoiChoi is set.
  if (P > 6 && !(isNguoiChoi && P <= 9)) return {};
  const BC de = tratDe2(t, bt);
  if (de.so < 0) return {};
  return motCay(de);
}

BC TinhDanh::tratDe2(const BC& t, const BaiTay& bt) {
  for (const BC& c : bt.quanHai)
    if (toHon(c, t)) return c;
  // Rank -1 means no 2 was high enough; the caller must test it before playing the card.
  BC khong;
  khong.so = -1;
  khong.chat = -1;
  return khong;
}

DsBai TinhDanh::timDoi(const DsBai& boCu, const BaiTay& bt) {
  if (boCu.empty()) return {};
  // A pair of 2s is met with a bomb first; without one, the search goes on to the ordinary pairs.
  if (boCu[0].so == HAI) {
    if (soBo(bt.tuQuy) > 0) return boDau(bt.tuQuy);
    DsBai bom = doiThongDung(bt, 8);
    if (!bom.empty()) return bom;
  }
  for (const auto& d : bt.boDoi.boBai)
    if (KiemTraDoi::toHon(d, boCu)) return d;
  return {};
}

DsBai TinhDanh::timBoBa(const DsBai& boCu, const BaiTay& bt) {
  for (const auto& b : bt.boBa.boBai)
    if (KiemTraDoi::toHon(b, boCu)) return b;
  return {};
}

// Offers only whole straights; cutting a piece from a longer one is left to phaSanhChatSanh.
DsBai TinhDanh::timSanh(const DsBai& boCu, const BaiTay& bt) {
  for (const auto& s : bt.sanhDay.boBai)
    if (KiemTraDay::toHon(s, boCu)) return s;
  return {};
}

DsBai TinhDanh::tratDoiThong3(const DsBai& boCu, const BaiTay& bt) {
  // A higher run of the same length comes first, so a four of a kind or a run of four pairs is
  // kept unless needed.
  for (const auto& d : bt.doiThong.boBai)
    if (d.size() == 6 && KiemTraBoThong::toHon(d, boCu)) return d;
  if (soBo(bt.tuQuy) > 0) return boDau(bt.tuQuy);
  return doiThongDung(bt, 8);
}

DsBai TinhDanh::tratDoiThong4(const DsBai& boCu, const BaiTay& bt) {
  for (const auto& d : bt.doiThong.boBai)
    if (KiemTraBoThong::toHon(d, boCu)) return d;
  return {};
}

DsBai TinhDanh::tratTuQuy(const DsBai& boCu, const BaiTay& bt) {
  if (boCu.empty()) return {};
  // Comparing first cards is enough, since all four share one rank.
  for (const auto& q : bt.tuQuy.boBai)
    if (!q.empty() && q[0].so > boCu[0].so) return q;
  return doiThongDung(bt, 8);
}

// ---- breaking a combination ----

DsBai TinhDanh::PhaBoTrat(const TayBai& may, const DsBai& listDanh, const TrangThaiDanh& tt,
                          bool isNguoiChoi, int P) {
  // Only these four shapes are answered by breaking a group; bombs on the table get none.
  switch (tt.iKieuBo) {
    case TrangThaiDanh::CAY_QUE: return phaBoTratQue(may, listDanh, isNguoiChoi, P);
    case TrangThaiDanh::BO_DOI: return phaBoTratDoi(may, listDanh, isNguoiChoi, P);
    case TrangThaiDanh::BO_BA: return phaBoTratBoBa(may, listDanh, isNguoiChoi, P);
    case TrangThaiDanh::DAY_SANH: return phaSanhChatSanh(may, listDanh, isNguoiChoi, P);
    default: return {};
  }
}

DsBai TinhDanh::phaBoTratQue(const TayBai& may, const DsBai& listDanh, bool, int P) {
  if (listDanh.size() != 1) return {};
  const BaiTay& bt = may.baiTrenTay;
  const BC& t = listDanh[0];
  const bool gan = P <= HangSoTuDanh::SO_CAY_CON_LAI_PHA_BO;
  // A 2 goes before any group is broken, and it is the lowest one held.
  if (gan && t.so != HAI && !bt.quanHai.empty()) return motCay(bt.quanHai.front());
  if (gan) {
    // Taking the top card from four or more leaves at least three in sequence. Pairs and triples
    // give up their highest suit only after this fails.
    for (const auto& s : bt.sanhDay.boBai)
      if (s.size() >= 4 && toHon(s.back(), t)) return motCay(s.back());
    for (const auto& d : bt.boDoi.boBai)
      if (toHon(d.back(), t)) return motCay(d.back());
    for (const auto& b : bt.boBa.boBai)
      if (toHon(b.back(), t)) return motCay(b.back());
  }
  // This limit has no minimum length, so even a three-card straight may lose its top.
  if (P <= HangSoTuDanh::SO_CAY_CON_LAI_PHA_BO_DEP)
    for (const auto& s : bt.sanhDay.boBai)
      if (!s.empty() && toHon(s.back(), t)) return motCay(s.back());
  return {};
}

DsBai TinhDanh::phaBoTratDoi(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi, int P) {
  if (listDanh.size() != 2) return {};
  const BaiTay& bt = may.baiTrenTay;
  const int so = listDanh[0].so;
  for (const auto& b : bt.boBa.boBai)
    if (b[0].so > so) return DsBai{b[0], b[1]};
  // The higher card decides between equal ranks: 2s of suits 1 and 2 do not beat a pair of 2s
  // topped by suit 3.
  if (bt.quanHai.size() >= 2 && P < 4 && toHon(bt.quanHai[1], listDanh[1]))
    return DsBai{bt.quanHai[0], bt.quanHai[1]};
  if (soBo(bt.tuQuy) > 0 && isNguoiChoi && P < 4)
    for (const auto& q : bt.tuQuy.boBai)
      if (q[0].so > so) return DsBai{q[0], q[1]};
  return {};
}

DsBai TinhDanh::phaBoTratBoBa(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi,
                              int P) {
  if (listDanh.size() != 3) return {};
  const BaiTay& bt = may.baiTrenTay;
  if (soBo(bt.tuQuy) > 0 && isNguoiChoi && P < 4)
    for (const auto& q : bt.tuQuy.boBai)
      if (q[0].so > listDanh[0].so) return DsBai{q[0], q[1], q[2]};
  // No rank check is needed: one deck has four 2s, so a hand with three of them cannot be facing a
  // triple of 2s.
  if (isNguoiChoi && bt.quanHai.size() >= 3 && P < 4)
    return DsBai{bt.quanHai[0], bt.quanHai[1], bt.quanHai[2]};
  return {};
}

DsBai TinhDanh::phaSanhChatSanh(const TayBai& may, const DsBai& listDanh, bool isNguoiChoi,
                                int P) {
  const BaiTay& bt = may.baiTrenTay;
  if (soBo(bt.sanhDay) == 0 || listDanh.empty()) return {};
  if (P > HangSoTuDanh::SO_CAY_CON_LAI_PHA_SANH && !isNguoiChoi) return {};
  const size_t L = listDanh.size();
  const BC& dinh = listDanh.back();
  for (const auto& s : bt.sanhDay.boBai) {
    // Straights of equal length are skipped because timSanh has already tried them whole.
    if (s.size() <= L) continue;
    // Slides a window of L cards upward, with e as its top, and takes the first whose top beats
    // the table's. Against 5-6-7, a hand of 4 to 9 whose 7 has the lower suit stops at e = 4, the
    // 8, and plays indexes 2 to 4: 6-7-8. Starting at L - 1 keeps the window's first index from
    // going below zero.
    for (size_t e = L - 1; e < s.size(); ++e)
      if (toHon(s[e], dinh)) return DsBai(s.begin() + static_cast<long>(e - L + 1),
                                          s.begin() + static_cast<long>(e + 1));
  }
  return {};
}

}  // namespace tlmn
