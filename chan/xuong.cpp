/*
 * Works out the result text and score changes of a won game, leaving the scores themselves to the
 * caller. For the person's win, moXuong() settles whether a declaration is allowed and may mark
 * dau; onClickXUONG() then judges what was declared. ketQuaMayU() settles a computer's win in one
 * step.
 */
#include "chan/xuong.h"

#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"

namespace Chan {

MoXuong moXuong(const DsBai& tay, const DsBai& an, const TongKeNguoiChoi& tk, DauPhat& dau) {
  MoXuong kq;
  // Must run first, because it sets the mark that the next test reads. A win already marked
  // isUBaoPhat8D2N keeps its own error text and its flat 12 points.
  if (KiemTra::soChan(tay, an) > 6 && tk.cardAnCuoi && tk.cardAnCuoi->isChiChi()) {
    dau.isUBao = true;
    if (!dau.isUBaoPhat8D2N) dau.sLoi = "chờ Chi rộng";
  }
  if (dau.isUBao || dau.isBao) {
    const int phat = dau.isUBaoPhat8D2N ? 12 : iDiem(tk);
    kq.thayDoi = -phat;
    kq.thongBao = "Lỗi: " + dau.sLoi + ", -" + std::to_string(phat) + " điểm";
    return kq;
  }
  if (dau.isTreoTranh) {
    kq.thongBao = "Bạn bị treo tranh, 0 điểm";
    return kq;
  }
  kq.choXuong = true;
  return kq;
}

KetQuaXuong onClickXUONG(const TongKeNguoiChoi& tk, const TongKeNguoiChoi& xuong, bool coGa, bool luat411) {
  using T = TongKeNguoiChoi;
  KetQuaXuong kq;
  const DsCuoc ds = dsCuocNguoiDung(xuong);
  const SoDem dem = soDemXuong(xuong);
  std::string text = sCuoc(ds, dem);
  std::string that = sCuoc(tk);
  kq.verdict = kiemTraCaCuoc(tk, ds, dem.chiu, dem.bon, dem.leo, dem.tom);
  // Points come from what was declared, not from tk: 4 points with 1 gà make 9, and a wrong
  // declaration turns that into -9.
  int p = iDiem(ds, dem);
  if (coGa) {
    const int g = soGa(xuong);
    if (g > 0) text += " " + std::to_string(g) + " gà";
    const int gThat = soGa(tk);
    if (gThat > 0) that += " " + std::to_string(gThat) + " gà";
    p += 5 * g;
  }
  switch (kq.verdict) {
    case T::DUNG_CUOC:
      kq.isThong = true;
      text += ", " + std::to_string(p) + " điểm";
      break;
    case T::THIEU_CUOC:
      kq.isThong = true;
      text += ", " + std::to_string(p) + " điểm. Xướng thiếu cước. (" + that + ")";
      break;
    case T::SAI_CUOC:
      text += ". Xướng sai. (" + that + ")";
      p = -p;
      break;
    default:
      text += ". Xướng thừa cước. (" + that + ")";
      p = -p;
      break;
  }
  // p already includes gà here: 3 points alone become -11, while 3 points with 1 gà make 8 and
  // pass.
  if (luat411 && (kq.verdict == T::DUNG_CUOC || kq.verdict == T::THIEU_CUOC) && p < 4) {
    kq.thayDoi = -11;
    kq.thongBao = "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm";
  } else {
    kq.thayDoi = p;
    kq.thongBao = text;
  }
  kq.dung = kq.thayDoi > 0;
  return kq;
}

KetQuaMayU ketQuaMayU(const std::string& ten, const TongKeNguoiChoi& tk, bool coGa, bool nguoiBiBao) {
  KetQuaMayU kq;
  const int p = iDiem(tk);
  const std::string bao = nguoiBiBao ? ". Bạn bị báo: -" + std::to_string(p) : "";
  if (nguoiBiBao) kq.diemNguoi = -p;
  const int g = coGa ? soGa(tk) : 0;
  if (g > 0) {
    // Gà count for the winner alone: 5 points with 2 gà give diemMay 15, while a reported person
    // loses 5.
    kq.diemMay = p + 5 * g;
    kq.thongBao = ten + " ù: " + sCuoc(tk) + " " + std::to_string(g) + " gà, " + std::to_string(kq.diemMay) +
                  " điểm" + bao;
  } else {
    kq.diemMay = p;
    kq.thongBao = ten + " ù: " + sCuoc(tk) + ", " + std::to_string(p) + " điểm" + bao;
  }
  return kq;
}

}  // namespace Chan
