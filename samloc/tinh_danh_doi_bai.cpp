// The secret card exchange between computer seats: a seat close to going out
// pools its cards with the other computer seats' hands, picks a combination
// from the pool and swaps the cards it lacks in from the others. The person's
// hand never takes part.
#include <functional>
#include <utility>

#include "cards/doi_bai.h"
#include "platform/log.h"
#include "samloc/sap_xep.h"
#include "samloc/tinh_danh.h"
#include "samloc/tinh_danh_chung.h"
#include "samloc/xep_bo.h"

namespace SamLoc::TuDong {
using namespace chung;
using Cards::DauNhom;
using Cards::SapXep;
using Cards::TimBoDoi;
using Cards::TimDay;
using Cards::TimTuQuy;

namespace {

// Picks the combination to bring in from the sorted pool, with the marks of
// the one pass over it (a search after another skips what the one before took).
using ChonBo = std::function<DsBai(const DsBai& pool, DauNhom& dau)>;

DsBai doiBai(const BanTinhDanh& ban, TayBai& may, const ChonBo& chon, const char* dongLog) {
  std::vector<TayBai*> ds{&may};
  for (TayBai* t : ban.cacMay)
    if (t && t != &may) ds.push_back(t);

  DsBai pool;
  for (const TayBai* t : ds) pool.insert(pool.end(), t->lBaiTrenTay.begin(), t->lBaiTrenTay.end());
  SapXep::SapXepTuNhoDenTo(pool);
  DauNhom dau(pool.size());
  DsBai bo = chon(pool, dau);
  if (bo.empty()) return {};
  // A combination larger than the seat's hand cannot be brought in whole, and
  // playing it would lay down cards another seat still holds: no exchange.
  if (bo.size() > may.lBaiTrenTay.size()) return {};

  if (!cards::doiBaiVao(ds, bo)) return {};
  // Every seat of the exchange regroups at once, so the next decision sees
  // the hands as they now are.
  for (TayBai* t : ds) t->xepLai();
  platform::log::info(dongLog);
  return bo;
}

// Every combination a search (Tim::tim) finds in the pool, in the order found;
// minCay: the smallest group the search gives when it finds one.
template <class Tim>
std::vector<DsBai> timHet(const DsBai& pool, DauNhom& dau, std::size_t minCay) {
  std::vector<DsBai> kq;
  for (DsBai b = Tim::tim(pool, dau); b.size() >= minCay && !b.empty(); b = Tim::tim(pool, dau))
    kq.push_back(std::move(b));
  return kq;
}

// Pairs and triples of the pool.
BaiTay doiVaBa(const DsBai& pool, DauNhom& dau) {
  BaiTay g;
  for (DsBai& b : timHet<TimBoDoi>(pool, dau, 2)) {
    if (b.size() == 2) g.boDoi.boBai.push_back(std::move(b));
    else if (b.size() == 3) g.boBa.boBai.push_back(std::move(b));
  }
  return g;
}

}  // namespace

DsBai TinhDanh::doiBaiDanh(const BanTinhDanh& ban, TayBai& may) {
  const std::size_t n = may.lBaiTrenTay.size();
  return doiBai(
      ban, may,
      [n](const DsBai& pool, DauNhom& dau) -> DsBai {
        if (n > 2) {
          for (DsBai& s : timHet<TimDay>(pool, dau, 3))
            if (s.size() == n || s.size() + 1 == n) return std::move(s);
          if (n > 4) return {};
        }
        const BaiTay g = doiVaBa(pool, dau);  // the pool's straights stay taken
        if ((n == 3 || n == 4) && soBo(g.boBa) > 0) return boDau(g.boBa);
        if (n <= 3 && soBo(g.boDoi) > 0) return boDau(g.boDoi);
        return {};
      },
      "đổi bài danh");
}

DsBai TinhDanh::doiBaiTrat(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                           const TrangThaiDanh& tt) {
  if (listDanh.empty()) return {};
  const int kieu = tt.iKieuBo;
  const TayBai& chinh = may;
  return doiBai(
      ban, may,
      [&listDanh, &chinh, kieu](const DsBai& pool, DauNhom& dau) -> DsBai {
        BaiTay g;
        switch (kieu) {
          case TrangThaiDanh::CAY_QUE:
            if (listDanh.size() != 1) return {};
            for (const BC& c : pool)
              if (c.so > listDanh[0].so) return motCay(c);
            return {};
          case TrangThaiDanh::BO_DOI: g = doiVaBa(pool, dau); return timDoi(listDanh, g);
          case TrangThaiDanh::BO_BA: g = doiVaBa(pool, dau); return timBoBa(listDanh, g);
          case TrangThaiDanh::DAY_SANH:
            g.sanhDay.boBai = timHet<TimDay>(pool, dau, 3);
            return timSanh(listDanh, g, chinh);
          case TrangThaiDanh::TU_QUY:
            g.tuQuy.boBai = timHet<TimTuQuy>(pool, dau, 4);
            return tratTuQuy(listDanh, g);
          default: return {};
        }
      },
      "đổi bài trat");
}

}  // namespace SamLoc::TuDong
