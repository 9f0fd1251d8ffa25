#include "tienlen/kiem_tra.h"

namespace tlmn {
namespace {

using T = TrangThaiDanh;

bool laTuQuy(const DanhSachBC& ds) { return ds.size() == 4 && KiemTraDoi::hopLe(ds); }
bool laDoiThong(const DanhSachBC& ds, std::size_t soLa) {
  return ds.size() == soLa && KiemTraBoThong::hopLe(ds);
}
// Top cards compare by the card order; equal rank needs a suit at least as high.
bool trenCaoHon(const BC& a, const BC& b) { return a.so > b.so || (a.so == b.so && a.chat >= b.chat); }

// A lead: the shape of the cards alone.
TrangThaiDanh danhMoi(const DanhSachBC& d) {
  const std::size_t n = d.size();
  if (n == 1) return {T::HOP_LE, T::CAY_QUE};
  if (KiemTraDoi::hopLe(d)) {
    if (n == 2) return {T::HOP_LE, T::BO_DOI};
    if (n == 3) return {T::HOP_LE, T::BO_BA};
    if (n == 4) return {T::HOP_LE, T::TU_QUY};
    return {};
  }
  if (KiemTraBoThong::hopLe(d)) {
    if (n == 6) return {T::HOP_LE, T::DOI_THONG_3};
    if (n == 8) return {T::HOP_LE, T::DOI_THONG_4};
    // Five consecutive pairs lead as the top bomb; longer runs have no shape
    // and are refused (the seat leads part of them instead).
    if (n == 10) return {T::HOP_LE, T::DOI_THONG_5};
    return {};
  }
  if (KiemTraDay::hopLe(d)) return {T::HOP_LE, T::DAY_SANH};
  return {};
}

// An answer: the rules of what beats what, tried in order.
TrangThaiDanh danhTrat(const DanhSachBC& d, const DanhSachBC& cu) {
  const std::size_t n = d.size(), m = cu.size();
  // The colour of a chopped 2 (or pair of 2s) is that of the table's first card.
  const int tratHai = cu[0].chat <= BC::TEP ? T::TRAT_HAI_DEN : T::TRAT_HAI_DO;

  if (m == 1 && cu[0].so == BC::HAI) {
    if (laTuQuy(d)) return {tratHai, T::TU_QUY};
    if (laDoiThong(d, 6)) return {tratHai, T::DOI_THONG_3};
    if (laDoiThong(d, 8)) return {tratHai, T::DOI_THONG_4};
  }
  if (m == 1) {
    if (n == 1 && KiemTraCayQue::toHon(d[0], cu[0])) return {T::HOP_LE, T::CAY_QUE};
    return {};
  }
  if (m == 2 && cu[0].so == BC::HAI) {
    // Three consecutive pairs are not enough for a pair of 2s.
    if (laTuQuy(d)) return {tratHai, T::TU_QUY};
    if (laDoiThong(d, 8)) return {tratHai, T::DOI_THONG_4};
  }
  if (m == 2) {
    if (KiemTraDoi::toHon(d, cu)) return {T::HOP_LE, T::BO_DOI};
    return {};
  }
  if (m == 3 && n == 3 && KiemTraDoi::hopLe(cu) && KiemTraDoi::toHon(d, cu))
    return {T::HOP_LE, T::BO_BA};
  if (laTuQuy(cu)) {
    if (laTuQuy(d) && KiemTraDoi::toHon(d, cu)) return {T::TRAT_TU_QUY, T::TU_QUY};
    if (laDoiThong(d, 8)) return {T::TRAT_TU_QUY, T::DOI_THONG_4};
  }
  if (laDoiThong(cu, 6)) {
    if (laDoiThong(d, 6) && KiemTraBoThong::toHon(d, cu)) return {T::TRAT_BO_DAY_3, T::DOI_THONG_3};
    if (laTuQuy(d)) return {T::TRAT_BO_DAY_3, T::TU_QUY};
    if (laDoiThong(d, 8)) return {T::TRAT_BO_DAY_3, T::DOI_THONG_4};
  }
  if (laDoiThong(cu, 8)) {
    if (laDoiThong(d, 8) && KiemTraBoThong::toHon(d, cu)) return {T::TRAT_BO_DAY_4, T::DOI_THONG_4};
  }
  if (m >= 3 && n == m && KiemTraDay::hopLe(cu) && KiemTraDay::toHon(d, cu))
    return {T::HOP_LE, T::DAY_SANH};
  return {};
}

}  // namespace

bool KiemTraCayQue::toHon(const BC& a, const BC& b) { return trenCaoHon(a, b); }

bool KiemTraDoi::hopLe(const DanhSachBC& ds) {
  if (ds.empty()) return false;
  for (const BC& c : ds)
    if (c.so != ds[0].so) return false;
  return true;
}

bool KiemTraDoi::toHon(const DanhSachBC& bo1, const DanhSachBC& bo2) {
  if (!hopLe(bo1) || bo1.size() != bo2.size()) return false;
  if (bo1[0].so != bo2[0].so) return bo1[0].so > bo2[0].so;
  // Same rank: the higher card of each decides (the only card of a single).
  const std::size_t i = bo1.size() > 1 ? 1 : 0;
  return bo1[i].chat >= bo2[i].chat;
}

bool KiemTraDay::hopLe(const DanhSachBC& ds) {
  if (ds.size() < 3 || ds.back().so == BC::HAI) return false;
  for (std::size_t i = 1; i < ds.size(); ++i)
    if (ds[i].so != ds[i - 1].so + 1) return false;
  return true;
}

bool KiemTraDay::toHon(const DanhSachBC& bo1, const DanhSachBC& bo2) {
  return hopLe(bo1) && bo1.size() == bo2.size() && trenCaoHon(bo1.back(), bo2.back());
}

bool KiemTraBoThong::hopLe(const DanhSachBC& ds) {
  if (ds.size() < 6 || ds.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < ds.size(); i += 2) {
    if (ds[i].so != ds[i + 1].so || ds[i].so == BC::HAI) return false;
    if (i > 0 && ds[i].so != ds[i - 2].so + 1) return false;
  }
  return true;
}

bool KiemTraBoThong::toHon(const DanhSachBC& bo1, const DanhSachBC& bo2) {
  return bo1.size() == bo2.size() && hopLe(bo1) && trenCaoHon(bo1.back(), bo2.back());
}

TrangThaiDanh KiemTra::Danh(const DanhSachBC& listDanh, const DanhSachBC& listCu) {
  if (listDanh.empty()) return {};
  if (listCu.empty()) return danhMoi(listDanh);
  return danhTrat(listDanh, listCu);
}

}  // namespace tlmn
