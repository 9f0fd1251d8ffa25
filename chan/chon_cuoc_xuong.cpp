/*
 * Holds a win declaration while it is being built: taps flip flags or step counters in one
 * TongKeNguoiChoi record, and xacNhan hands that record with the real statistics to onClickXUONG.
 * Two lookup functions turn an index into a pointer to a record field, where null means the index
 * has no field and the call changes nothing. dem mirrors the record's four counts, so bamDem and
 * reSetDem write both.
 */
#include "chan/chon_cuoc_xuong.h"

#include "chan/cuoc_sac.h"

namespace Chan {

using namespace CuocSac;

namespace {
using T = TongKeNguoiChoi;

// The declared record's flag of a toggled cước.
bool T::*coCuaCuoc(int cuoc) {
  switch (cuoc) {
    case THONG: return &T::isThong;
    case CHI: return &T::isChi;
    case THIEN_U: return &T::isThienU;
    case DIA_U: return &T::isDiaU;
    case CHIU_U: return &T::isChiuU;
    case U_BON: return &T::isUBon;
    case THIEN_KHAI: return &T::isThienKhai;
    case BACH_THU: return &T::isBachThu;
    case BACH_THU_CHI: return &T::isBachThuChi;
    case THAP_THANH: return &T::isThapThanh;
    case BACH_DINH: return &T::isBachDinh;
    case TAM_DO: return &T::isTamDo;
    case KIN_TU_CHI: return &T::isKinhTuChi;
    case HOA_ROI_CUA_PHAT: return &T::isHoaRoiCuaPhat;
    case NHA_LAU_XE_HOI: return &T::isNhaLauXeHoi;
    case CA_LOI_SAN_DINH: return &T::isCaLoiSanDinh;
    case NGU_ONG_BAT_CA: return &T::isNguOngBatCa;
    default: return nullptr;
  }
}

// The declared record's count of a counter.
int T::*soCuaDem(int loai) {
  switch (loai) {
    case ChonCuocXuong::CHIU: return &T::iSoChiu;
    case ChonCuocXuong::BON: return &T::iSoAnBon;
    case ChonCuocXuong::LEO: return &T::iSoLeo;
    case ChonCuocXuong::TOM: return &T::iSoTom;
    default: return nullptr;
  }
}

}  // namespace

void ChonCuocXuong::reStart() {
  xuong.vanMoi();
  // Cleared after vanMoi, so a declaration starts without isThong whatever vanMoi leaves there.
  xuong.isThong = false;
  isXuong = true;
  dem = {};
}

bool ChonCuocXuong::chonCuoc(int cuoc) {
  bool T::*f = coCuaCuoc(cuoc);
  if (!f) return false;
  xuong.*f = !(xuong.*f);
  // Turning a toggle off leaves the mark alone, so removing the last cước does not bring Xuông
  // back.
  if (xuong.*f) isXuong = false;
  return xuong.*f;
}

bool ChonCuocXuong::daChon(int cuoc) const {
  bool T::*f = coCuaCuoc(cuoc);
  return f && xuong.*f;
}

void ChonCuocXuong::chonXuong() {
  if (!isXuong)
    reStart();
  else
    isXuong = false;
}

void ChonCuocXuong::bamDem(int loai) {
  int T::*so = soCuaDem(loai);
  if (!so) return;
  isXuong = false;
  // The null check above also keeps loai within 0..3 here. With a limit of 5, the sixth tap gives
  // 6 and wraps to 0.
  if (++dem[loai] > soCuocToiDa[loai]) dem[loai] = 0;
  xuong.*so = dem[loai];
}

void ChonCuocXuong::reSetDem(int loai) {
  int T::*so = soCuaDem(loai);
  if (!so) return;
  dem[loai] = 0;
  xuong.*so = 0;
}

std::string ChonCuocXuong::nhanDem(int loai) const {
  if (loai < 0 || loai > 3) return "";
  // Counts 0 and 1 share the bare name, and sangDem tells them apart; 3 gives "3 Chíu".
  if (dem[loai] <= 1) return TEN_DEM[loai];
  return std::to_string(dem[loai]) + " " + TEN_DEM[loai];
}

bool ChonCuocXuong::sangDem(int loai) const { return loai >= 0 && loai <= 3 && dem[loai] > 0; }

std::string ChonCuocXuong::xemTruoc() const { return sCuoc(dsCuocNguoiDung(xuong), soDemXuong(xuong)); }

KetQuaXuong ChonCuocXuong::xacNhan(const TongKeNguoiChoi& that, bool coGa, bool luat411) const {
  return onClickXUONG(that, xuong, coGa, luat411);
}

}  // namespace Chan
