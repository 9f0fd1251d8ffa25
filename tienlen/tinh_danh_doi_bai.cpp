// The secret card exchange between computer seats: a seat close to going out
// pools its cards with the other computer seats' hands, picks a combination
// from the pool and swaps the cards it lacks in from the others. The person's
// hand never takes part.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

#include "cards/doi_bai.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/tinh_danh_chung.h"
#include "tienlen/xep_bo.h"

namespace tlmn {
using namespace tinh_danh_chung;

namespace {

// Picks the combination to bring in from the pool, with the marks of the one
// pass over it (a search after another skips what the one before took).
using ChonBo = std::function<DsBai(const DsBai& pool, DauNhom& dau)>;

// Sorts a pool of valid, distinct cards (the computer hands, dealt from one
// deck) through its set of cards; false, changing nothing, for any other list.
bool sapXepTheoTap(DsBai& ds) {
  std::uint64_t tap = 0;  // bit (rank - 1) * 4 + suit
  for (const BC& c : ds) {
    if (c.so < BC::BA || c.so > BC::HAI || c.chat < BC::BICH || c.chat > BC::CO) return false;
    const std::uint64_t b = std::uint64_t{1} << ((c.so - 1) * 4 + c.chat);
    if (tap & b) return false;
    tap |= b;
  }
  std::size_t i = 0;
  for (; tap != 0; tap &= tap - 1, ++i) {
    const int o = std::countr_zero(tap);
    ds[i] = BC(o / 4 + 1, o % 4);
  }
  return true;
}

DsBai doiBai(const BanTinhDanh& ban, TayBai& may, const ChonBo& chon) {
  std::vector<TayBai*> ds{&may};
  for (TayBai* t : ban.cacMay)
    if (t && t != &may) ds.push_back(t);

  // Cards of one rank and suit are alike in every field, so any ascending
  // sort of the pool gives the list the exchange sort would.
  DsBai pool;
  size_t soLa = 0;
  for (const TayBai* t : ds) soLa += t->lBaiTrenTay.size();
  pool.reserve(soLa);
  for (TayBai* t : ds) pool.insert(pool.end(), t->lBaiTrenTay.begin(), t->lBaiTrenTay.end());
  if (!sapXepTheoTap(pool))
    std::sort(pool.begin(), pool.end(),
              [](const BC& a, const BC& b) { return khoaSapXep(a) < khoaSapXep(b); });
  DauNhom dau(pool.size());
  DsBai bo = chon(pool, dau);
  if (bo.empty()) return {};
  // A combination larger than the seat's hand cannot be brought in whole, and
  // playing it would lay down cards another seat still holds: no exchange.
  if (bo.size() > may.lBaiTrenTay.size()) return {};

  if (!cards::doiBaiVao(ds, bo)) return {};
  // Regroup at once, sorted, so the next decision and the end-of-game count
  // see the hands as they now are.
  for (TayBai* t : ds) t->xepLai();
  return bo;
}

// Every combination a search (Tim::tim) finds in the pool, in the order found.
template <class Tim>
std::vector<DsBai> timHet(const DsBai& pool, DauNhom& dau) {
  std::vector<DsBai> kq;
  for (DsBai b = Tim::tim(pool, dau); !b.empty(); b = Tim::tim(pool, dau)) kq.push_back(std::move(b));
  return kq;
}

// Pairs and triples of the pool; a group of four is neither. When the
// pool's ranks rise (any pool of real hands), each search goes on past the
// last group found, which finds what a search from the start would (see
// cards::timBoDoi).
BaiTay doiVaBa(const DsBai& pool, DauNhom& dau) {
  BaiTay g;
  const bool theoHang =
      std::is_sorted(pool.begin(), pool.end(), [](const BC& a, const BC& b) { return a.so < b.so; });
  int tu = 0;
  while (true) {
    if (!theoHang) tu = 0;
    DsBai b = cards::timBoDoi(pool, dau, tu);
    if (b.empty()) break;
    if (b.size() == 2) g.boDoi.boBai.push_back(std::move(b));
    else if (b.size() == 3) g.boBa.boBai.push_back(std::move(b));
  }
  return g;
}

}  // namespace

DsBai TinhDanh::doiBaiDanh(const BanTinhDanh& ban, TayBai& may) {
  const size_t n = may.lBaiTrenTay.size();
  return doiBai(ban, may, [n](const DsBai& pool, DauNhom& dau) -> DsBai {
    if (n > 2) {
      DsBai lay;
      for (DsBai& s : timHet<TimDay>(pool, dau))
        if (lay.empty() && (s.size() == n || s.size() + 1 == n)) lay = std::move(s);
      if (!lay.empty() || n > 4) return lay;
    }
    BaiTay g = doiVaBa(pool, dau);  // the pool's straights stay taken
    if ((n == 3 || n == 4) && soBo(g.boBa) > 0) return boDau(g.boBa);
    if (n <= 3 && soBo(g.boDoi) > 0) return boDau(g.boDoi);
    return {};
  });
}

DsBai TinhDanh::doiBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                           const TrangThaiDanh& tt) {
  if (listDanh.empty()) return {};
  const int kieu = tt.iKieuBo;
  return doiBai(ban, may, [&listDanh, kieu](const DsBai& pool, DauNhom& dau) -> DsBai {
    BaiTay g;
    switch (kieu) {
      case TrangThaiDanh::CAY_QUE:
        if (listDanh.size() != 1) return {};
        for (const BC& c : pool)
          if (toHon(c, listDanh[0])) return motCay(c);
        return {};
      case TrangThaiDanh::BO_DOI: g = doiVaBa(pool, dau); return timDoi(listDanh, g);
      case TrangThaiDanh::BO_BA: g = doiVaBa(pool, dau); return timBoBa(listDanh, g);
      case TrangThaiDanh::DAY_SANH:
        g.sanhDay.boBai = timHet<TimDay>(pool, dau);
        return timSanh(listDanh, g);
      case TrangThaiDanh::DOI_THONG_3:
      case TrangThaiDanh::DOI_THONG_4:
        g.doiThong.boBai = timHet<TimBoThong>(pool, dau);
        return kieu == TrangThaiDanh::DOI_THONG_3 ? tratDoiThong3(listDanh, g)
                                                  : tratDoiThong4(listDanh, g);
      case TrangThaiDanh::TU_QUY:
        g.tuQuy.boBai = timHet<TimTuQuy>(pool, dau);
        return tratTuQuy(listDanh, g);
      default: return {};
    }
  });
}

}  // namespace tlmn
