#pragma once
// The 22 cước sắc of a winning Chắn hand: detection, the scored list, points,
// text, gà, and the verdict of the human's declaration.
#include <array>
#include <string>
#include <vector>

#include "chan/card.h"
#include "chan/tong_ke.h"

namespace Chan {

namespace CuocSac {
constexpr int XUONG = 0;
constexpr int THONG = 1;
constexpr int CHI = 2;
constexpr int THIEN_U = 3;
constexpr int DIA_U = 4;
constexpr int CHIU = 5;
constexpr int CHIU_U = 6;
constexpr int BON = 7;
constexpr int U_BON = 8;
constexpr int THIEN_KHAI = 9;
constexpr int BACH_THU = 10;
constexpr int BACH_THU_CHI = 11;
constexpr int THAP_THANH = 12;
constexpr int BACH_DINH = 13;
constexpr int TAM_DO = 14;
constexpr int KIN_TU_CHI = 15;
constexpr int LEO = 16;
constexpr int TOM = 17;
constexpr int HOA_ROI_CUA_PHAT = 18;
constexpr int NHA_LAU_XE_HOI = 19;
constexpr int CA_LOI_SAN_DINH = 20;
constexpr int NGU_ONG_BAT_CA = 21;
constexpr int SO_CUOC = 22;

extern const std::array<const char*, SO_CUOC> TEN_CUOC;
extern const std::array<int, SO_CUOC> DIEM;  // points as the leading cước
extern const std::array<int, SO_CUOC> DICH;  // points added otherwise

// Chíu, Có bòn, Lèo and Tôm are counted: they can be held several times.
bool laCuocDem(int cuoc);
}  // namespace CuocSac

using DsCuoc = std::vector<int>;

// Multiplicities of the counted cước.
struct SoDem {
  int chiu = 0;
  int bon = 0;
  int leo = 0;
  int tom = 0;
};

// Bòn eaten before the winning card: the winning bòn is Ù bòn, not Có bòn.
int soBonTruoc(const TongKeNguoiChoi& tk);
// The multiplicities of a seat's real statistics (the winning chíu and bòn left out).
SoDem soDem(const TongKeNguoiChoi& tk);
// The declared counters, as they are.
SoDem soDemXuong(const TongKeNguoiChoi& xuong);

// Detects the hand features of a winning hand into tk (only ever sets flags, and
// writes iSoLeo and iSoTom). Reads isChi, cardAnCuoi and isDkBachThu.
void kiemTraCacCuoc(const DsBai& tay, const DsBai& an, TongKeNguoiChoi& tk);

// The cước the seat holds, in the order of its text, with the exclusions of scoring.
DsCuoc dsCuoc(const TongKeNguoiChoi& tk);
// Every cước recorded in a declared record, without exclusions.
DsCuoc dsCuocNguoiDung(const TongKeNguoiChoi& xuong);
// Whether the seat holds a cước (indices outside 1..21 count as held).
bool kiemTraCuoc(const TongKeNguoiChoi& tk, int cuoc);
bool coCuoc(const DsCuoc& a, const DsCuoc& b);

int iDiem(const DsCuoc& ds, const SoDem& dem);
int iDiem(const TongKeNguoiChoi& tk);
std::string sCuoc(const DsCuoc& ds, const SoDem& dem);
std::string sCuoc(const TongKeNguoiChoi& tk);
// Gà (bonus units of 5 points) of a record.
int soGa(const TongKeNguoiChoi& tk);

// Verdict of a declaration: DUNG_CUOC, THIEU_CUOC, SAI_CUOC or THUA_CUOC.
int kiemTraCaCuoc(const TongKeNguoiChoi& tk, const DsCuoc& xuong, int chiu, int bon, int leo, int tom);

}  // namespace Chan
