/*
 * Turns a finishing order of four seats into payments, signed amounts, badges and win weights, and
 * applies payments to chips. Amounts are the bet times a multiple; the caller supplies each seat's
 * thối count in thoi. L is indexed by finishing place, while the arrays of px and the chips are
 * indexed by seat ID. Both kinds of settlement reset px first and share thuCaBa when one seat
 * collects from the other three.
 */
#include "tienlen/ket_thuc_van_tlmn.h"

#include <limits>


namespace tlmn {

const char* tenHang(HangVan h) {
  switch (h) {
    case HangVan::NHAT:
      return "nhat";
    case HangVan::NHI:
      return "nhi";
    case HangVan::BA:
      return "ba";
    case HangVan::BET:
      return "bet";
    case HangVan::THANG_TRANG:
      return "thangTrang";
    case HangVan::KHONG:
      break;
  }
  return "";
}

// ---- the amounts ----

int KetThucVan::tinhThoi(const BaiTay& b) {
  // Counted in multiples of the bet: a black 2, a red 2 and a four of a kind give 1 + 2 + 4 = 7.
  int p = 0;
  for (const BC& c : b.quanHai) p += c.laDo() ? TienThuongPhat::THOI_HAI_DO : TienThuongPhat::THOI_HAI_DEN;
  for (const auto& bo : b.doiThong.boBai)
    p += bo.size() == 6 ? TienThuongPhat::THOI_BA_DOI_THONG : TienThuongPhat::THOI_BON_DOI_THONG;
  p += TienThuongPhat::THOI_TU_QUY * b.tuQuy.soBo();
  return p;
}

std::int64_t KetThucVan::cong(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
  // Tested before adding, because signed overflow is undefined.
  if (b > 0 && a > MAX - b) return MAX;
  if (b < 0 && a < MIN - b) return MIN;
  return a + b;
}

void KetThucVan::apDung(const std::vector<KhoanTra>& khoan, std::array<std::int64_t, 4>& chips) {
  for (const KhoanTra& k : khoan) apDung(k, chips);
}

void KetThucVan::apDung(const KhoanTra& k, std::array<std::int64_t, 4>& chips) {
  if (k.tra < 0 || k.tra > 3 || k.nhan < 0 || k.nhan > 3) return;
  // A payer with 500 chips who owes 600 stops at 0, yet the receiver still gains 600.
  const std::int64_t conLai = cong(chips[k.tra], -k.soTien);
  chips[k.tra] = conLai > 0 ? conLai : 0;
  const std::int64_t moi = cong(chips[k.nhan], k.soTien);
  chips[k.nhan] = moi > 0 ? moi : 0;
}

namespace {

void tra(PhanXu& px, const GheKetThuc& tu, const GheKetThuc& den, std::int64_t soTien) {
  px.khoan.push_back({tu.ID, den.ID, soTien});
}

// The losers of a sweep (three cóng seats, or an instant win) each pay 6 plus
// their thối; the winner receives the sum.
std::int64_t thuCaBa(PhanXu& px, std::int64_t cuoc, const std::array<GheKetThuc, 4>& L) {
  std::int64_t tong = 0;
  for (int i = 1; i <= 3; ++i) {
    // At bet 100, a loser with thoi 3 pays 100 * (6 + 3) = 900.
    const std::int64_t a = cuoc * (TienThuongPhat::VE_NHAT + L[i].thoi);
    tra(px, L[i], L[0], a);
    px.soTien[L[i].ID] = -a;
    px.hang[L[i].ID] = HangVan::BET;
    tong += a;
  }
  px.soTien[L[0].ID] = tong;
  return tong;
}

// An empty settlement whose list of payments keeps its room.
void datLai(PhanXu& px) {
  // Taken out before the reset, which would otherwise replace the list and its capacity.
  std::vector<KhoanTra> khoan = std::move(px.khoan);
  khoan.clear();
  px = PhanXu{};
  px.khoan = std::move(khoan);
}

}  // namespace

PhanXu KetThucVan::phanXuHetVan(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L) {
  PhanXu px;
  phanXuHetVan(cuoc, L, px);
  return px;
}

PhanXu KetThucVan::phanXuThangTrang(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L) {
  PhanXu px;
  phanXuThangTrang(cuoc, L, px);
  return px;
}

void KetThucVan::phanXuHetVan(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L, PhanXu& px) {
  datLai(px);
  // Cóng seats come last, so a cóng second place means all three losers are cóng.
  if (L[1].isCong) {
    const std::int64_t tong = thuCaBa(px, cuoc, L);
    px.hang[L[0].ID] = HangVan::NHAT;
    if (L[0].ID != 0)
      px.vanThuaCong = 1;
    else {
      px.vanThangCong = 1;
      px.tienThang = tong;
    }
    return;
  }
  std::int64_t A = cuoc * TienThuongPhat::VE_NHAT;
  if (L[3].isCong) A += cuoc * L[3].thoi;
  tra(px, L[3], L[0], A);
  px.hang[L[3].ID] = HangVan::BET;
  px.soTien[L[3].ID] = -A;
  px.hang[L[0].ID] = HangVan::NHAT;
  px.soTien[L[0].ID] = A;

  // At bet 100 the third seat pays 200, or 400 when it is cóng with thoi 2.
  const std::int64_t B = cuoc * (TienThuongPhat::VE_NHI + (L[2].isCong ? L[2].thoi : 0));
  tra(px, L[2], L[1], B);
  px.hang[L[2].ID] = HangVan::BA;
  px.soTien[L[2].ID] = -B;
  px.hang[L[1].ID] = HangVan::NHI;
  px.soTien[L[1].ID] = B;

  if (L[0].ID == 0) {
    px.tienThang = A;
    px.vanThangCong = 1;
  } else if (L[1].ID != 0) {
    px.vanThuaCong = 1;
  } else {
    // Finishing second counts as a partial win for the person, with B as the winnings.
    px.vanThangCong = 0.34;
    px.tienThang = B;
  }
}

void KetThucVan::phanXuThangTrang(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L, PhanXu& px) {
  datLai(px);
  const std::int64_t tong = thuCaBa(px, cuoc, L);
  px.hang[L[0].ID] = HangVan::THANG_TRANG;
  // Both win weights stay at 0 after an instant win.
  px.tienThang = L[0].ID == 0 ? tong : 0;
}

}  // namespace tlmn
