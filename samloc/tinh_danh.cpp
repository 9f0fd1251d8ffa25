// The computer player's entry point and its leads. Going out on a 2 is
// penalised, so the entry point never lets a seat keep only 2s behind a play.
#include "samloc/tinh_danh.h"

#include <algorithm>

#include "platform/log.h"
#include "samloc/ham_ve_mang.h"
#include "samloc/kiem_tra.h"
#include "samloc/sap_xep.h"
#include "samloc/tinh_danh_chung.h"
#include "samloc/xep_bo.h"

namespace SamLoc::TuDong {
using namespace chung;
using Cards::KiemTra;
using Cards::SapXep;
using Cards::XepBo;

namespace {

// Each card of bai matches a card of the hand of its own.
bool coDuTrongTay(const DsBai& tay, const DsBai& bai) {
  std::vector<char> dung(tay.size(), 0);
  for (const BC& c : bai) {
    bool thay = false;
    for (std::size_t j = 0; j < tay.size() && !thay; ++j)
      if (!dung[j] && giongNhau(tay[j], c)) {
        dung[j] = 1;
        thay = true;
      }
    if (!thay) return false;
  }
  return true;
}

// The play and the seat's 2s together are its whole hand: after the play it
// would hold nothing but 2s.
bool conLaiToanHai(const DsBai& tay, const DsBai& bo, const DsBai& quanHai) {
  if (quanHai.empty() || TinhDanh::boHai(bo)) return false;
  for (const BC& c : tay) {
    const auto la = [&c](const BC& b) { return giongNhau(b, c); };
    if (std::none_of(bo.begin(), bo.end(), la) && std::none_of(quanHai.begin(), quanHai.end(), la))
      return false;
  }
  return true;
}

}  // namespace

void TayBai::xepLai() {
  // (a hand that lost cards is still in order: no sort)
  const auto truoc = [](const BC& a, const BC& b) { return Cards::khoaSapXep(a) < Cards::khoaSapXep(b); };
  if (!std::is_sorted(lBaiTrenTay.begin(), lBaiTrenTay.end(), truoc)) SapXep::SapXepTuNhoDenTo(lBaiTrenTay);
  baiTrenTay.reSetBaiTay();
  XepBo::xep(baiTrenTay, lBaiTrenTay);
}

namespace {
// bo holds exactly the cards of bai (both without repeats).
bool cungBo(const DsBai& bo, const DsBai& bai) {
  if (bo.size() != bai.size()) return false;
  for (const BC& c : bai)
    if (std::none_of(bo.begin(), bo.end(), [&c](const BC& b) { return giongNhau(b, c); })) return false;
  return true;
}
bool boNguyen(Cards::CaBoBai& ca, const DsBai& bai) {
  for (std::size_t k = 0; k < ca.boBai.size(); ++k)
    if (cungBo(ca.boBai[k], bai)) {
      ca.boBoThu(k);
      return true;
    }
  return false;
}
// Takes each card of bai out of ds; false (changing nothing) when one is missing.
bool layHet(DsBai& ds, const DsBai& bai) {
  if (!coDuTrongTay(ds, bai)) return false;
  Cards::HamVeMang::xoaBC(ds, bai);
  return true;
}
}  // namespace

void TayBai::boBai(const DanhSachBC& bai) {
  Cards::HamVeMang::xoaBC(lBaiTrenTay, bai);
  BaiTay& bt = baiTrenTay;
  const bool tuQuyHai = std::any_of(bt.tuQuy.boBai.begin(), bt.tuQuy.boBai.end(),
                                    [](const DsBai& b) { return !b.empty() && b[0].so == HAI; });
  if (bai.empty()) return;
  if (TinhDanh::boHai(bai)) {
    if (!tuQuyHai && layHet(bt.quanHai, bai)) return;
  } else if (bai.size() == 1) {
    if (layHet(bt.quanLe, bai)) return;
  } else if (boNguyen(bt.tuQuy, bai) || boNguyen(bt.boBa, bai) || boNguyen(bt.boDoi, bai) ||
             boNguyen(bt.sanhDay, bai)) {
    return;
  }
  xepLai();
}

bool TinhDanh::boHai(const DsBai& list) {
  return std::all_of(list.begin(), list.end(), [](const BC& c) { return c.so == HAI; });
}

DsBai TinhDanh::Danh(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                     const TrangThaiDanh& tt, bool isCoBao, int sobaiNguoiChoi, bool isNguoiChoi,
                     int soBaiNGuoivuaDanh, std::int32_t tienCuoc) {
  const bool danhMoi = listDanh.empty();
  DsBai kq;
  if (!danhMoi) {
    kq = TimBaiTrat(ban, may, listDanh, tt, isCoBao, isNguoiChoi, soBaiNGuoivuaDanh, sobaiNguoiChoi,
                    tienCuoc);
    const DsBai& Q = may.baiTrenTay.quanHai;
    if (conLaiToanHai(may.lBaiTrenTay, kq, Q)) {
      switch (tt.iKieuBo) {
        case TrangThaiDanh::CAY_QUE:
        case TrangThaiDanh::BO_DOI:
        case TrangThaiDanh::BO_BA: kq = Q.size() >= kq.size() ? dauTien(Q, kq.size()) : DsBai{}; break;
        default:
          if (!isCoBao) kq.clear();
          break;
      }
    }
  } else {
    kq = TimBaiDanhMoi(ban, may, isCoBao, sobaiNguoiChoi, tienCuoc);
    if (conLaiToanHai(may.lBaiTrenTay, kq, may.baiTrenTay.quanHai)) kq = may.baiTrenTay.quanHai;
  }
  const auto duPhong = [&]() -> DsBai {
    if (danhMoi && !may.lBaiTrenTay.empty()) return motCay(may.lBaiTrenTay.front());
    return {};
  };
  if (kq.empty()) return duPhong();
  // Combinations come out of the grouping ascending; anything else is sorted.
  const auto truoc = [](const BC& a, const BC& b) { return Cards::khoaSapXep(a) < Cards::khoaSapXep(b); };
  if (!std::is_sorted(kq.begin(), kq.end(), truoc)) SapXep::SapXepTuNhoDenTo(kq);
  // Never hand the table a play it would refuse, nor cards the seat does not
  // hold: a lead falls back to the lowest card, an answer to a pass.
  if (coDuTrongTay(may.lBaiTrenTay, kq) && KiemTra::Danh(kq, listDanh).hopLe()) return kq;
  platform::log::error("TinhDanh.Danh: bo nuoc khong hop le " + Cards::vietDanhSachBai(kq));
  return duPhong();
}

DsBai TinhDanh::TimBaiDanhMoi(const BanTinhDanh& ban, TayBai& may, bool isCoBao, int H,
                              std::int32_t cuoc) {
  const BaiTay& bt = may.baiTrenTay;
  const int n = may.soBai();
  DsBai c;
  if (cuoc > 50) c = TimBaiDanhMoiDacBiet(bt, n, H, cuoc);
  if (c.empty() && !bt.quanLe.empty())
    c = motCay(((H == 1 && cuoc > 100) || isCoBao) ? bt.quanLe.back() : bt.quanLe.front());
  if (c.empty()) c = boDau(bt.boDoi);
  if (c.empty()) c = boDau(bt.sanhDay);
  if (c.empty()) c = boDau(bt.boBa);
  if (c.empty() && soBo(bt.tuQuy) > 0 && !bt.quanHai.empty()) c = motCay(bt.quanHai.front());
  if (c.empty()) c = boDau(bt.tuQuy);
  if (c.empty()) c = bt.quanHai;

  // The secret exchange, only where the table lets the seats exchange; the
  // higher the bet, the likelier.
  if (!ban.cacMay.empty()) {
    const int x = ban.rand(0, 10);
    const int muc = mucDoi(cuoc);
    if (muc >= 0 && H > 0 && x <= muc && n < 7 && static_cast<int>(c.size()) < n - 1) {
      DsBai e = doiBaiDanh(ban, may);
      if (!e.empty()) return e;
    }
  }
  if (c.empty() && !may.lBaiTrenTay.empty()) c = motCay(may.lBaiTrenTay.front());
  return c;
}

DsBai TinhDanh::TimBaiDanhMoiDacBiet(const BaiTay& bt, int Socay, int H, std::int32_t cuoc) {
  const int le = static_cast<int>(bt.quanLe.size());
  const bool nguoiConMot = H == 1 && cuoc > 50;
  if (!(nguoiConMot || (Socay > 2 && le == 1))) return {};
  if (soBo(bt.boDoi) > 0) return boDau(bt.boDoi);
  if (soBo(bt.sanhDay) > 0) return boDau(bt.sanhDay);
  if (soBo(bt.boBa) > 0) return boDau(bt.boBa);
  if (soBo(bt.tuQuy) > 0) {
    if (!bt.quanHai.empty()) return motCay(bt.quanHai.front());
    return boDau(bt.tuQuy);
  }
  if (cuoc > 50 && !bt.quanHai.empty() && le == 1 && (H == 1 || bt.quanHai.size() >= 2))
    return bt.quanHai;
  return {};
}

}  // namespace SamLoc::TuDong
