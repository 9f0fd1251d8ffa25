/*
 * Works out a four-seat payout without touching the seats. Each end of a game feeds its debits and
 * credits to one gatherer, which keeps signed amounts apart from resulting purses and hands back a
 * copy. Index 0 is the seat the end turns on, whether it collects or pays, so callers must order
 * the list first.
 */
#include "samloc/tien_ket_thuc_van.h"

#include "cards/tien.h"
#include "samloc/tien_thuong_phat.h"
#include "samloc/xep_bo.h"
#include "shell/muc_cuoc.h"

namespace SamLoc::Cards {
namespace {

using TTP = TienThuongPhat;

// Payments being gathered for one payout.
class ThanhToan {
 public:
  explicit ThanhToan(const DanhSachGhe& L) : L_(L) {
    for (std::size_t i = 0; i < 4; ++i) kq_.tienSau[i] = L[i].tien < 0 ? 0 : L[i].tien;
  }
  // The signed amount keeps the full debt even when the purse cannot cover it, so the amounts
  // still sum to zero though the purses may not.
  void tra(std::size_t i, std::int64_t soTien) {
    kq_.soTien[i] -= soTien;
    kq_.tienSau[i] = cards::sauKhiTra(kq_.tienSau[i], soTien);
  }
  void nhan(std::size_t i, std::int64_t soTien) {
    kq_.soTien[i] += soTien;
    kq_.tienSau[i] = cards::sauKhiNhan(kq_.tienSau[i], soTien);
    // The person is found by id, since any index may be theirs. Assigning instead of adding relies
    // on one receipt per seat in a payout.
    if (L_[i].laNguoiChoi()) kq_.tienThang = soTien;
  }
  KetQuaTien ketQua() const { return kq_; }

 private:
  const DanhSachGhe& L_;
  KetQuaTien kq_;
};

// The others pay each their own amount to L[0], who receives the sum.
template <class F>
KetQuaTien traChoNguoiDau(const DanhSachGhe& L, F soTienCua) {
  ThanhToan tt(L);
  std::int64_t tong = 0;
  for (std::size_t i = 1; i < 4; ++i) {
    const std::int64_t a = soTienCua(L[i]);
    tt.tra(i, a);
    tong += a;
  }
  tt.nhan(0, tong);
  return tt.ketQua();
}

}  // namespace

int TienKetThucVan::tinhThoi(const BaiTay& bt) {
  return TTP::THOI_HAI * static_cast<int>(bt.quanHai.size());
}

int TienKetThucVan::tinhThoi(const DanhSachBC& hand) { return tinhThoi(XepBo::xepBai(hand)); }

// At bet 100, four cards with one 2 among them cost 100 x (4 + 5) = 900; a cóng seat with one 2
// pays 100 x (15 + 5) = 2000.
KetQuaTien TienKetThucVan::HetVan(std::int32_t cuoc, const DanhSachGhe& L) {
  return traChoNguoiDau(L, [cuoc](const GheKetThuc& g) {
    const std::int64_t la = g.isCong ? TTP::THUA_CONG : static_cast<std::int64_t>(g.baiConLai.size());
    return std::int64_t{cuoc} * (la + tinhThoi(g.baiConLai));
  });
}

KetQuaTien TienKetThucVan::ThoiHai(std::int32_t cuoc, const DanhSachGhe& L) {
  ThanhToan tt(L);
  const std::int64_t moiGhe = std::int64_t{cuoc} * TTP::NHAT_THOI_HAI;
  for (std::size_t i = 1; i < 4; ++i) tt.nhan(i, moiGhe);
  tt.tra(0, 3 * moiGhe);
  return tt.ketQua();
}

KetQuaTien TienKetThucVan::thangTrang(std::int32_t cuoc, const DanhSachGhe& list) {
  return traChoNguoiDau(list, [cuoc](const GheKetThuc& g) {
    return std::int64_t{cuoc} * (TTP::THANG_TRANG + tinhThoi(g.baiConLai));
  });
}

KetQuaTien TienKetThucVan::SamThanhCong(std::int32_t cuoc, const DanhSachGhe& L) {
  ThanhToan tt(L);
  const std::int64_t moiGhe = std::int64_t{cuoc} * TTP::THANG_SAM;
  for (std::size_t i = 1; i < 4; ++i) tt.tra(i, moiGhe);
  tt.nhan(0, 3 * moiGhe);
  return tt.ketQua();
}

KetQuaTien TienKetThucVan::SamThatBai(std::int32_t cuoc, const DanhSachGhe& L, int nguoiChan) {
  ThanhToan tt(L);
  // An index outside 1..3 moves no money: the amounts stay 0 and the purses keep their starting
  // values, negatives raised to 0.
  if (nguoiChan < 1 || nguoiChan > 3) return tt.ketQua();
  // Widened before multiplying, so a large bet cannot overflow 32 bits.
  const std::int64_t soTien = std::int64_t{cuoc} * 3 * TTP::THANG_SAM;
  tt.nhan(static_cast<std::size_t>(nguoiChan), soTien);
  tt.tra(0, soTien);
  return tt.ketQua();
}

std::optional<std::int32_t> TienKetThucVan::kiemTraTien(std::int32_t cuoc, std::int64_t tien) {
  if (cuoc < 51 || tien >= cuoc) return std::nullopt;
  return shell::MucCuoc::mucCuocMoi(tien);
}

}  // namespace SamLoc::Cards
