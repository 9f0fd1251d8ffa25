#include "tienlen/luat_ban.h"

#include <algorithm>

#include "platform/log.h"
#include "shell/muc_cuoc.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

int LuatBan::diemTrat(int diem, int iKieuTrat) {
  switch (iKieuTrat) {
    case TrangThaiDanh::TRAT_HAI_DEN:
      return TienThuongPhat::TRAT_HAI_DEN;
    case TrangThaiDanh::TRAT_HAI_DO:
      return TienThuongPhat::TRAT_HAI_DO;
    case TrangThaiDanh::TRAT_BO_DAY_3:
    case TrangThaiDanh::TRAT_TU_QUY:
    case TrangThaiDanh::TRAT_BO_DAY_4:
      return diem == 0 ? TienThuongPhat::TRAT_DAY_3 : diem * 2;
    default:
      return diem;
  }
}

bool LuatBan::isBoThong4(const BaiTay& b, const DanhSachBC& table, int bo) {
  if (b.doiThong.soBai() != 8) return false;
  if (bo == TrangThaiDanh::TU_QUY || bo == TrangThaiDanh::DOI_THONG_3 || bo == TrangThaiDanh::DOI_THONG_4)
    return true;
  return !table.empty() && table.size() <= 2 && table.front().laHai();
}

int LuatBan::soBaiConLaiNhoNhat(const std::array<int, 4>& soBai, const std::array<bool, 4>& boLuot) {
  int m = 13;
  if (!boLuot[0] && soBai[0] >= 1 && soBai[0] <= 12) m = soBai[0];
  for (int id = 1; id < 4; ++id)
    if (!boLuot[id] && soBai[id] >= 1 && soBai[id] < m) m = soBai[id];
  return m;
}

namespace {
int oBai(const BC& c) {
  if (c.so < 1 || c.so > 13 || c.chat < 0 || c.chat > 3) return -1;
  return (c.so - 1) * 4 + c.chat;
}
}  // namespace

bool LuatBan::trongTay(const DanhSachBC& cards, const DanhSachBC& tay) {
  // A hand holds each of its cards once (dealt from one deck), so every card
  // of the play must be in it and be played once. A single (most plays) is
  // looked up; larger plays go through the hand's set of cards.
  if (cards.size() == 1)
    return oBai(cards[0]) >= 0 && std::find(tay.begin(), tay.end(), cards[0]) != tay.end();
  std::uint64_t coTrongTay = 0, daDanh = 0;  // bit oBai(c): the card c
  for (const BC& c : tay)
    if (const int o = oBai(c); o >= 0) coTrongTay |= std::uint64_t{1} << o;
  for (const BC& c : cards) {
    const int o = oBai(c);
    if (o < 0) return false;
    const std::uint64_t bit = std::uint64_t{1} << o;
    if (!(coTrongTay & bit) || (daDanh & bit)) return false;
    daDanh |= bit;
  }
  return true;
}

LuatBan::KiemTraTien LuatBan::kiemTraTien(std::int32_t cuoc, std::int64_t tien) {
  if (cuoc < 51 || tien >= cuoc) return {cuoc, false};
  return {shell::MucCuoc::mucCuocMoi(tien), true};
}

int LuatBan::tiLeThang(float vanThang, std::int32_t vanThua) {
  // w = vanThang truncated; kept in range so odd values cannot overflow.
  const double thang = vanThang;
  const std::int64_t w = !(thang > 0) ? 0 : thang >= 1e9 ? 1000000000 : static_cast<std::int64_t>(thang);
  const std::int64_t mau = static_cast<std::int64_t>(vanThua) + w;
  const std::int64_t r = mau > 0 ? (10 * w) / mau : 0;
  return r > 10 ? 11 : static_cast<int>(r);  // above 10 (a negative vanThua) lowers nothing
}

int LuatBan::coHoiDoi(int rut, int tiLe) {
  switch (tiLe) {
    case 4: return rut - 1;
    case 5: return rut - 2;
    case 6: return rut - 3;
    case 7: return rut - 4;
    case 8: return rut - 5;
    case 9:
    case 10: return rut - 6;
    default: return rut;
  }
}

}  // namespace tlmn
