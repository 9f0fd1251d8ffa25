/*
 * Decides the table's rules from the values passed in, keeping no state between calls. Turn
 * handover, game end and instant win are separate questions, so the caller applies each answer to
 * its own game state. Seats are numbered 0 to 3 and play order is upwards, wrapping from 3 to 0.
 */
#include "samloc/luat_ban_sam.h"

#include <algorithm>

#include "samloc/bo_bai.h"
#include "samloc/sap_xep.h"
#include "samloc/thang_trang.h"
#include "samloc/trang_thai_danh.h"
#include "samloc/tien_thuong_phat.h"
#include "samloc/xep_bo.h"

namespace SamLoc {

const char* tenKetThuc(KieuKetThuc k) {
  switch (k) {
    case KieuKetThuc::HET_VAN: return "normal";
    case KieuKetThuc::THOI_HAI: return "thoi2";
    case KieuKetThuc::SAM_THANH_CONG: return "samThanhCong";
    case KieuKetThuc::SAM_THAT_BAI: return "samThatBai";
    default: return "none";
  }
}

std::int64_t LuatBanSam::diemTrat(std::int64_t diem, int iKieuTrat) {
  using T = Cards::TrangThaiDanh;
  using TTP = Cards::TienThuongPhat;
  if (iKieuTrat == T::TRAT_HAI) return TTP::TRAT_HAI;
  // Successive chops of fours with nothing pending give 10, 20, 40; after a chopped 2 they go on
  // from 15 to 30.
  if (iKieuTrat == T::TRAT_TU_QUY) return diem == 0 ? TTP::TRAT_TU_QUY : 2 * diem;
  return diem;
}

// Passes are ignored, since the caller is opening a new round. If no seat fits, the result is
// merely the last seat tried, (tu + 3) % 4, so khongAi must be read too.
int LuatBanSam::timNguoiHuongSai(int tu, const std::array<GheLuot, 4>& ghe, bool& khongAi) {
  int g = tu;
  for (int k = 0; k < 3; ++k) {
    g = (g + 1) % 4;
    if (ghe[g].conBai() && !ghe[g].isCong) {
      khongAi = false;
      return g;
    }
  }
  khongAi = true;
  return g;
}

LuatBanSam::LuotTiep LuatBanSam::nguoiDanhTiep(int current, int cai, int truoc, const std::array<GheLuot, 4>& ghe) {
  LuotTiep kq;
  kq.nguoiDanhTruoc = truoc;
  if (current < 0 || current > 3) {
    kq.nguoiDangDanh = cai;
    return kq;
  }
  int s = -1;
  for (int k = 1; k <= 3 && s < 0; ++k) {
    const int g = (current + k) % 4;
    const GheLuot& x = ghe[g];
    if (!x.isBoLuot && x.conBai() && !x.isCong) s = g;
  }
  if (s < 0) {
    // nobody else can play: the lead stays, or passes on from a seat gone out
    kq.nguoiDangDanh = current;
    if (!ghe[current].conBai() && truoc >= 0) kq.nguoiDangDanh = timNguoiHuongSai(truoc, ghe, kq.khongAi);
    kq.luotMoi = true;
    return kq;
  }
  kq.nguoiDangDanh = s;
  // Example: seat 1 played and 2, 3 and 0 passed. From current 0 the scan finds seat 1, equal to
  // truoc, so the round is over.
  if (truoc < 0 || s != truoc) return kq;  // the round goes on (or the first leader passed)
  // everybody else passed: s leads a new round, unless all it holds is a 2
  kq.luotMoi = true;
  if (ghe[s].motHai) kq.nguoiDangDanh = timNguoiHuongSai(s, ghe, kq.khongAi);
  return kq;
}

// The order of the tests matters: a declarer who goes out with a 2 still wins the Sâm, because the
// 2 is looked at last.
KieuKetThuc LuatBanSam::ketThuc(int g, const DanhSachBC& play, std::size_t handAfter, int chBaoSam) {
  if (play.empty()) return KieuKetThuc::KHONG;
  if (chBaoSam >= 0 && g != chBaoSam) return KieuKetThuc::SAM_THAT_BAI;
  if (handAfter > 0) return KieuKetThuc::KHONG;
  if (chBaoSam == g) return KieuKetThuc::SAM_THANH_CONG;
  const bool coHai = std::any_of(play.begin(), play.end(), [](const BC& c) { return c.so == BC::HAI; });
  return coHai ? KieuKetThuc::THOI_HAI : KieuKetThuc::HET_VAN;
}

std::vector<int> LuatBanSam::cacGheCong(const std::array<int, 4>& soBai) {
  std::vector<int> v;
  for (int id : {1, 2, 3, 0})
    if (soBai[id] == Cards::BoBai::SO_BAI_TREN_TAY) v.push_back(id);
  return v;
}

int LuatBanSam::thangTrang(int cai, const std::array<DanhSachBC, 4>& tay, std::vector<int>& listHetBai) {
  listHetBai.clear();
  if (cai < 0 || cai > 3) return -1;
  for (int k = 0; k < 4; ++k) {
    const int g = (cai + k) % 4;
    // Grouping and sorting work on a copy, as tay is const. With two qualifying hands, the one
    // nearer to cai in play order wins.
    DanhSachBC h = tay[g];
    const BaiTay bt = Cards::XepBo::xepBai(h);
    Cards::SapXep::SapXepTuNhoDenTo(h);
    if (!Cards::KiemTraThangTrang::isThangTrang(bt, h)) continue;
    for (int j = 0; j < 4; ++j) listHetBai.push_back((g + j) % 4);
    return g;
  }
  return -1;
}

// At bet 10000, draws 0, 1 and 2 qualify, 3 of the 30 values.
bool LuatBanSam::coBaiDep(std::int32_t cuoc, int a) {
  switch (cuoc) {
    case 100: return a == 0;
    case 500:
    case 1000: return a <= 1;
    case 10000:
    case 100000: return a <= 2;
    case 1000000: return a <= 3;
    default: return false;
  }
}

}  // namespace SamLoc
