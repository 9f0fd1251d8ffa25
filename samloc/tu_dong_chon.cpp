#include "samloc/tu_dong_chon.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace SamLoc::Cards {
namespace {

using T = TrangThaiDanh;

bool coBai(const DanhSachBC& ds, const BC& c) { return std::find(ds.begin(), ds.end(), c) != ds.end(); }

// Puts the tapped card into a found group: when it is not there already it
// replaces the group's last card of its rank (the order stays as it is). No
// card of its rank: no group.
std::optional<DanhSachBC> datBaiChon(DanhSachBC nhom, const BC& chon) {
  if (coBai(nhom, chon)) return nhom;
  for (auto it = nhom.rbegin(); it != nhom.rend(); ++it)
    if (it->so == chon.so) {
      *it = chon;
      return nhom;
    }
  return std::nullopt;
}

// The first card of the hand (from position tu) of rank so, lowest suit first.
const BC* timTheoSo(const DanhSachBC& hand, std::size_t tu, int so) {
  for (std::size_t i = tu; i < hand.size(); ++i)
    if (hand[i].so == so) return &hand[i];
  return nullptr;
}

// Extends a straight that ends below the 2 upward with one card of each next
// rank (lowest suit first), never a 2, scanning the hand from position tu;
// stops at a missing rank or at gioiHan cards.
void noiLen(DanhSachBC& s, const DanhSachBC& hand, std::size_t tu, std::size_t gioiHan) {
  while (s.size() < gioiHan && s.back().so >= BC::BA && s.back().so < BC::AT) {
    const BC* c = timTheoSo(hand, tu, s.back().so + 1);
    if (c == nullptr) break;
    s.push_back(*c);
  }
}

// Ordinary straights (below the 2) of the table's length from any start card,
// the highest suit of each rank, taken when the top rank is above dinh's and
// the tapped card fits.
DanhSachBC timDayThuong(const DanhSachBC& hand, const BC& chon, std::size_t L, const BC& dinh) {
  for (std::size_t i = 0; i < hand.size(); ++i) {
    if (hand[i].so == BC::HAI) break;
    DanhSachBC s = {hand[i]};
    for (std::size_t j = i + 1; j < hand.size() && s.size() <= L; ++j) {
      const BC& c = hand[j];
      if (c.so == BC::HAI) break;
      if (c.so == s.back().so) s.back() = c;  // keep the highest suit of each rank
      else if (c.so == static_cast<long long>(s.back().so) + 1) s.push_back(c);
      else break;
      if (s.size() == L && s.back().so > dinh.so)
        if (auto kq = datBaiChon(s, chon)) return *kq;
    }
  }
  return {};
}

}  // namespace

DanhSachBC TudongChon::TimDay(const DanhSachBC& hand, const BC& a, const BC& b) {
  if (hand.size() < 3) return {};
  const BC& thap = a.so < b.so ? a : b;
  const BC& cao = a.so < b.so ? b : a;
  if (cao.so == BC::HAI) {
    // Through the 2: 2-3-4-... or A-2-3-..., continued upward.
    DanhSachBC kq;
    if (thap.so == BC::BA) kq = {cao, thap};
    else if (thap.so == BC::AT) kq = {thap, cao};
    else return {};
    if (thap.so == BC::AT) {
      const BC* ba = timTheoSo(hand, 0, BC::BA);
      if (ba == nullptr) return kq;
      kq.push_back(*ba);
    }
    noiLen(kq, hand, 0, hand.size());
    return kq;
  }
  DanhSachBC duoi;  // downward, highest suit of each rank
  for (int so = std::min(thap.so, BC::HAI) - 1; so >= BC::BA; --so) {
    auto it = std::find_if(hand.rbegin(), hand.rend(), [so](const BC& c) { return c.so == so; });
    if (it == hand.rend()) break;
    duoi.push_back(*it);
  }
  DanhSachBC kq(duoi.rbegin(), duoi.rend());
  kq.push_back(thap);
  kq.push_back(cao);
  noiLen(kq, hand, 0, hand.size());
  return kq;
}

DanhSachBC TudongChon::TimBoNgang(const DanhSachBC& hand, const BC& chon) {
  DanhSachBC kq;
  for (const BC& c : hand)
    if (c.so == chon.so) kq.push_back(c);
  if (kq.size() <= 1) return {};
  return kq;
}

DanhSachBC TudongChon::TimBoNgang(const DanhSachBC& hand, const BC& chon, const BC& min, int n) {
  if (n < 1 || static_cast<int>(hand.size()) < n) return {};
  DanhSachBC nhom;
  for (const BC& c : hand) {
    const bool vao = !nhom.empty() && c.so == nhom[0].so && (c.so > min.so || n == 4);
    if (vao) nhom.push_back(c);
    else nhom.assign(1, c);
    if (static_cast<int>(nhom.size()) == n) {
      if (coBai(nhom, chon)) return nhom;
      nhom.assign(1, nhom.back());
    }
  }
  return {};
}

DanhSachBC TudongChon::TimHaiTuQuy(const DanhSachBC& hand, const DanhSachBC& listTuQuy) {
  if (hand.size() <= 7) return {};
  DanhSachBC kq;
  for (const BC& c : listTuQuy) {
    auto it = std::find(hand.begin(), hand.end(), c);
    if (it != hand.end()) kq.push_back(*it);
  }
  if (kq.size() != 8) return {};
  return kq;
}

DanhSachBC TudongChon::timDayTrat(const DanhSachBC& hand, const BC& chon, const DanhSachBC& day) {
  const std::size_t L = day.size();
  if (L < 3 || hand.size() < L) return {};
  // Any start card: only the top rank has to be higher than the table's.
  DanhSachBC kq = timDayThuong(hand, chon, L, day.back());
  if (!kq.empty()) return kq;
  // Against A-2-3-..., the same length from the 2 up (2-3-4-...) is higher.
  if (day[0].so != BC::AT || hand.front().so != BC::BA || hand.back().so != BC::HAI) return {};
  DanhSachBC s = {hand.back(), hand.front()};
  noiLen(s, hand, 1, L);
  if (s.size() != L) return {};
  if (auto dat = datBaiChon(s, chon)) return *dat;
  return {};
}

DanhSachBC TudongChon::TuDongChon(const BaiTay& baiTrenTay, const DanhSachBC& hand, const BC& chon,
                                  const DanhSachBC& daChon, const DanhSachBC& canTrat,
                                  const TrangThaiDanh& tt) {
  if (hand.empty()) return {};
  if (canTrat.empty()) {
    if (daChon.empty()) return TimBoNgang(hand, chon);
    const BC& dau = daChon[0];
    const bool haiVaBa = (chon.so == BC::HAI && dau.so == BC::BA) || (chon.so == BC::BA && dau.so == BC::HAI);
    if (std::abs(static_cast<long long>(chon.so) - dau.so) == 1 || haiVaBa) return TimDay(hand, dau, chon);
    return {};
  }
  const BC& top = canTrat.back();
  const BC low(BC::BA, BC::BICH);
  DanhSachBC r;
  switch (tt.iKieuBo) {
    case T::CAY_QUE:
      if (top.so != BC::HAI) return {};
      return TimBoNgang(hand, chon, low, 4);
    case T::BO_DOI:
      r = TimBoNgang(hand, chon, top, 2);
      if (r.empty() && top.so == BC::HAI && baiTrenTay.tuQuy.soBo() == 2)
        r = TimHaiTuQuy(hand, baiTrenTay.tuQuy.getboBai());
      return r;
    case T::BO_BA:
      return TimBoNgang(hand, chon, top, 3);
    case T::DAY_SANH:
      return timDayTrat(hand, chon, canTrat);
    case T::TU_QUY:
      return TimBoNgang(hand, chon, top, 4);
    default:
      return {};
  }
}

}  // namespace SamLoc::Cards
