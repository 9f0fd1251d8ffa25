#include "tienlen/tu_dong_chon.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "tienlen/sap_xep.h"

namespace tlmn {
namespace {

using T = TrangThaiDanh;

bool coBai(const DanhSachBC& ds, const BC& c) { return std::find(ds.begin(), ds.end(), c) != ds.end(); }

// The top card of a found group beats min: higher rank, or same rank and
// higher suit. Against a 2 any group qualifies (the caller asked for a bomb).
bool vuotQua(const BC& top, const BC& min) {
  return min.so == BC::HAI || top.so > min.so || (top.so == min.so && top.chat > min.chat);
}

// Puts the tapped card into a found group: when it is not there already it
// replaces the group's last card of its rank. No card of its rank: no group.
std::optional<DanhSachBC> datBaiChon(DanhSachBC nhom, const BC& chon) {
  if (coBai(nhom, chon)) return nhom;
  for (auto it = nhom.rbegin(); it != nhom.rend(); ++it)
    if (it->so == chon.so) {
      *it = chon;
      SapXep::SapXepTuNhoDenTo(nhom);
      return nhom;
    }
  return std::nullopt;
}

// Runs of consecutive pairs holding the tapped card. Leading (min absent):
// a run is taken at 8 cards, or at exactly 6 when it can grow no further.
// Answering: taken at 2n cards when its top beats min, or once it is longer
// (up to four pairs; past that, its top n pairs when they beat min).
DanhSachBC timDoiThong(const DanhSachBC& hand, const BC& chon, const BC* min, int n) {
  const int soLa = static_cast<int>(hand.size());
  if (soLa < 6) return {};
  DanhSachBC day, cho;  // the run from hand[i], and the pair of the next rank being completed
  for (int i = 0; i + 1 < soLa; ++i) {
    if (hand[i].so != hand[i + 1].so || hand[i].so == BC::HAI) continue;
    day.assign({hand[i], hand[i + 1]});
    cho.clear();
    int so = hand[i].so;
    bool boQua = false;
    for (int j = i + 2; j < soLa && !boQua; ++j) {
      const BC& c = hand[j];
      if (c.so == BC::HAI || c.so > so + 1) break;
      if (c.so != so + 1) continue;  // a further card of a rank already paired
      cho.push_back(c);
      if (cho.size() < 2) continue;
      day.insert(day.end(), cho.begin(), cho.end());
      cho.clear();
      ++so;
      const int dai = static_cast<int>(day.size());
      if (min == nullptr) {
        if (dai < 8) continue;
        if (auto kq = datBaiChon(day, chon)) return std::move(*kq);
        boQua = true;
      } else if (dai == 2 * n) {
        auto kq = datBaiChon(day, chon);
        if (kq && vuotQua(kq->back(), *min)) return std::move(*kq);
      } else if (dai > 2 * n && dai <= 8) {
        // Grown past n pairs: the whole run, four pairs at most (a bomb of its own).
        if (auto kq = datBaiChon(day, chon)) return std::move(*kq);
      } else if (dai > 8) {
        // Longer runs are no play; their top n pairs are.
        const DanhSachBC dinh(day.end() - 2 * n, day.end());
        if (auto kq = datBaiChon(dinh, chon); kq && vuotQua(kq->back(), *min)) return std::move(*kq);
      }
    }
    if (!boQua && min == nullptr && day.size() == 6)
      if (auto kq = datBaiChon(day, chon)) return std::move(*kq);
  }
  return {};
}

}  // namespace

DanhSachBC TudongChon::TimDay(const DanhSachBC& hand, const BC& a, const BC& b) {
  if (hand.size() < 3) return {};
  const BC& thap = a.so < b.so ? a : b;
  const BC& cao = a.so < b.so ? b : a;
  if (cao.so == BC::HAI) return {};
  DanhSachBC duoi;  // downward, highest suit of each rank
  for (int so = thap.so - 1; so >= BC::BA; --so) {
    auto it = std::find_if(hand.rbegin(), hand.rend(), [so](const BC& c) { return c.so == so; });
    if (it == hand.rend()) break;
    duoi.push_back(*it);
  }
  DanhSachBC kq(duoi.rbegin(), duoi.rend());
  kq.push_back(thap);
  kq.push_back(cao);
  for (int so = cao.so + 1; so < BC::HAI; ++so) {  // upward, lowest suit of each rank
    auto it = std::find_if(hand.begin(), hand.end(), [so](const BC& c) { return c.so == so; });
    if (it == hand.end()) break;
    kq.push_back(*it);
  }
  return kq;
}

DanhSachBC TudongChon::TimBoNgang(const DanhSachBC& hand, const BC& chon) {
  // Counted first: a card alone in its rank needs no list.
  const auto cung = [&chon](const BC& c) { return c.so == chon.so; };
  const auto n = std::count_if(hand.begin(), hand.end(), cung);
  if (n <= 1) return {};
  DanhSachBC kq;
  kq.reserve(static_cast<std::size_t>(n));
  std::copy_if(hand.begin(), hand.end(), std::back_inserter(kq), cung);
  return kq;
}

DanhSachBC TudongChon::TimBoNgang(const DanhSachBC& hand, const BC& chon, const BC& min, int n) {
  if (n < 1 || static_cast<int>(hand.size()) < n) return {};
  // The group being gathered is always the cards of hand from dau to the
  // current one: a card either joins it or starts a new one.
  std::size_t dau = 0;
  int co = 0;  // cards in the group; none before the first card
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const BC& c = hand[i];
    const bool vao = co > 0 && c.so == hand[dau].so && (c.so > min.so || (c.so == min.so && c.chat > min.chat));
    if (vao) {
      ++co;
    } else {
      dau = i;
      co = 1;
    }
    if (co == n) {
      const auto tu = hand.begin() + static_cast<std::ptrdiff_t>(dau);
      const auto den = hand.begin() + static_cast<std::ptrdiff_t>(i + 1);
      if (std::find(tu, den, chon) != den) return DanhSachBC(tu, den);
      dau = i;
      co = 1;
    }
  }
  return {};
}

DanhSachBC TudongChon::TimBoDay(const DanhSachBC& hand, const BC& chon) {
  return timDoiThong(hand, chon, nullptr, 0);
}

DanhSachBC TudongChon::TimBoDay(const DanhSachBC& hand, const BC& chon, const BC& min, int n) {
  return timDoiThong(hand, chon, &min, n);
}

DanhSachBC TudongChon::timDayTrat(const DanhSachBC& hand, const BC& chon, const DanhSachBC& day) {
  const std::size_t L = day.size();
  if (L == 0 || hand.size() < L) return {};
  const BC& dinh = day.back();
  DanhSachBC s;  // the straight from hand[i]
  for (std::size_t i = 0; i < hand.size(); ++i) {
    if (hand[i].so < day[0].so) continue;
    if (hand[i].so == BC::HAI) break;
    s.assign(1, hand[i]);
    for (std::size_t j = i + 1; j < hand.size() && s.size() <= L; ++j) {
      const BC& c = hand[j];
      if (c.so == BC::HAI) break;
      if (c.so == s.back().so) s.back() = c;  // keep the highest suit of each rank
      else if (c.so == s.back().so + 1) s.push_back(c);
      else break;
      if (s.size() == L && vuotQua(s.back(), dinh))
        if (auto kq = datBaiChon(s, chon); kq && vuotQua(kq->back(), dinh)) return std::move(*kq);
    }
  }
  return {};
}

DanhSachBC TudongChon::TuDongChon(const BaiTay& baiTrenTay, const DanhSachBC& hand, const BC& chon,
                                  const DanhSachBC& daChon, const DanhSachBC& canTrat,
                                  const TrangThaiDanh& tt) {
  if (hand.empty()) return {};
  if (canTrat.empty()) {
    if (!daChon.empty()) {
      if (std::abs(chon.so - daChon[0].so) == 1) return TimDay(hand, daChon[0], chon);
      return {};
    }
    if (baiTrenTay.doiThong.soBo() > 0) {
      DanhSachBC r = TimBoDay(hand, chon);
      if (r.size() > 5) return r;
    }
    return TimBoNgang(hand, chon);
  }
  const BC& top = canTrat.back();
  const BC low(BC::BA, BC::BICH);
  const int soDoi = static_cast<int>(canTrat.size()) / 2;
  DanhSachBC r;
  switch (tt.iKieuBo) {
    case T::CAY_QUE:
      if (top.so != BC::HAI) return {};
      r = TimBoDay(hand, chon, low, 4);
      if (r.empty()) r = TimBoDay(hand, chon, low, 3);
      if (r.empty()) r = TimBoNgang(hand, chon, low, 4);
      return r;
    case T::BO_DOI:
      r = TimBoNgang(hand, chon, top, 2);
      if (r.empty() && top.so == BC::HAI) {
        r = TimBoDay(hand, chon, low, 4);
        if (r.empty()) r = TimBoNgang(hand, chon, low, 4);
      }
      return r;
    case T::BO_BA:
      return TimBoNgang(hand, chon, top, 3);
    case T::DAY_SANH:
      return timDayTrat(hand, chon, canTrat);
    case T::DOI_THONG_3:
    case T::DOI_THONG_4:
    case T::DOI_THONG_5:
      r = TimBoDay(hand, chon, top, soDoi);
      if (r.empty() && (canTrat.size() == 6 || canTrat.size() == 7)) r = TimBoNgang(hand, chon, low, 4);
      return r;
    case T::TU_QUY:
      r = TimBoNgang(hand, chon, top, 4);
      if (r.empty()) r = TimBoDay(hand, chon, low, 4);
      return r;
    default:
      return {};
  }
}

}  // namespace tlmn
