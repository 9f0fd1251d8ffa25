#include "samloc/kiem_tra.h"

#include <array>

namespace SamLoc::Cards {
namespace {

using T = TrangThaiDanh;

bool laTuQuy(const DanhSachBC& ds) { return ds.size() == 4 && KiemTraDoi::hopLe(ds); }

// A lead: the shape of the cards alone.
TrangThaiDanh danhMoi(const DanhSachBC& d) {
  const std::size_t n = d.size();
  if (n == 1) return {T::HOP_LE, T::CAY_QUE};
  if (KiemTraDoi::hopLe(d)) {
    if (n == 2) return {T::HOP_LE, T::BO_DOI};
    if (n == 3) return {T::HOP_LE, T::BO_BA};
    return {T::HOP_LE, T::TU_QUY};
  }
  if (KiemTraDay::hopLe(d)) return {T::HOP_LE, T::DAY_SANH};
  return {};
}

// An answer: the rules of what beats what, tried in order.
TrangThaiDanh danhTrat(const DanhSachBC& d, const DanhSachBC& cu) {
  const std::size_t n = d.size(), m = cu.size();
  if (m == 1 && cu[0].so == BC::HAI && laTuQuy(d)) return {T::TRAT_HAI, T::TU_QUY};
  if (m == 1) {
    if (n == 1 && KiemTraCayQue::toHon(d[0], cu[0])) return {T::HOP_LE, T::CAY_QUE};
    return {};
  }
  if (m == 2 && cu[0].so == BC::HAI && KiemTraDoi::haiTuQuy(d)) return {T::TRAT_HAI, T::TU_QUY};
  if (m == 2 && KiemTraDoi::toHon(d, cu)) return {T::HOP_LE, T::BO_DOI};
  if (m == 3 && KiemTraDoi::hopLe(cu) && KiemTraDoi::toHon(d, cu)) return {T::HOP_LE, T::BO_BA};
  if (laTuQuy(cu) && laTuQuy(d) && KiemTraDoi::toHon(d, cu)) return {T::TRAT_TU_QUY, T::TU_QUY};
  if (m >= 3 && n == m && KiemTraDay::hopLe(cu) && KiemTraDay::toHon(d, cu))
    return {T::HOP_LE, T::DAY_SANH};
  return {};
}

}  // namespace

bool KiemTraDoi::hopLe(const DanhSachBC& ds) {
  if (ds.size() < 2 || ds.size() > 4) return false;
  for (const BC& c : ds)
    if (c.so != ds[0].so) return false;
  return true;
}

bool KiemTraDoi::toHon(const DanhSachBC& bo1, const DanhSachBC& bo2) {
  return !bo2.empty() && bo1.size() == bo2.size() && hopLe(bo1) && bo1[0].so > bo2[0].so;
}

bool KiemTraDoi::haiTuQuy(const DanhSachBC& ds) {
  if (ds.size() != 8) return false;
  // Every one of the eight cards counts, whatever order they came in.
  std::array<int, 14> dem{};
  for (const BC& c : ds) {
    if (c.so < 1 || c.so > 13) return false;
    ++dem[c.so];
  }
  int soTuQuy = 0;
  for (int k : dem) {
    if (k == 4) ++soTuQuy;
    else if (k != 0) return false;
  }
  return soTuQuy == 2;
}

bool KiemTraDay::hopLe(const DanhSachBC& ds) {
  if (ds.size() < 3) return false;
  for (std::size_t i = 1; i < ds.size(); ++i) {
    const long long truoc = ds[i - 1].so, sau = ds[i].so;
    if (sau == BC::HAI) {
      // A 2 follows an ace only when that ace opens the straight.
      if (truoc != BC::AT || i != 1) return false;
    } else if (truoc == BC::HAI) {
      // A 3 follows a 2 only when the 2 is the first or second card.
      if (sau != BC::BA || i > 2) return false;
    } else if (sau != truoc + 1) {
      return false;
    }
  }
  return true;
}

bool KiemTraDay::toHon(const DanhSachBC& bo1, const DanhSachBC& bo2) {
  return !bo2.empty() && bo1.size() == bo2.size() && hopLe(bo1) && bo1.back().so > bo2.back().so;
}

TrangThaiDanh KiemTra::Danh(const DanhSachBC& listDanh, const DanhSachBC& listCu) {
  if (listDanh.empty()) return {};
  if (listCu.empty()) return danhMoi(listDanh);
  return danhTrat(listDanh, listCu);
}

}  // namespace SamLoc::Cards
