/*
 * Maps error codes to their texts and turns a human's broken rule into penalty marks. Both
 * handlers filter alike: allowed moves pass untouched, refused ones return false with no mark, and
 * the rest are carried out and marked. They differ in which text sLoi keeps.
 */
#include "chan/loi.h"

namespace Chan {

// ten indexes this array by code, so the order must follow the constants in Loi.
const std::array<const char*, Loi::SO_LOI> Loi::DANH_SACH_TEN_LOI = {
    "Không phải chắn cạ",
    "Ăn treo tranh",
    "Chíu được nhưng lại ăn thường",
    "Ăn chọn cạ",
    "Ăn cạ chuyển chờ",
    "Có chắn cấu cạ",
    "Bỏ chắn ăn chắn",
    "Bỏ chắn ăn cạ",
    "Bỏ cạ ăn cạ",
    "Bỏ chắn đánh chắn",
    "Đánh cạ ăn cạ",
    "Xé cạ ăn cạ",
    "Đánh 1 quân rồi sau lại ăn đúng quân đó",
    "Đánh đôi chắn đi",
    "Ăn 1 con rồi sau lại đánh đúng con đó",
    "Ăn cạ rồi lại ăn chắn cùng hàng",
    "Đánh cạ khi đẵ ăn cạ",
    "Ăn cạ đánh con cùng hàng",
};

std::string Loi::ten(int code) {
  if (code < 0 || code >= SO_LOI) return "";
  return DANH_SACH_TEN_LOI[code];
}

namespace {
bool treoTranh(int code) { return code == Loi::AN_TREO_TRANH || code == Loi::KHONG_CHIU; }
}  // namespace

bool xuLyLoiAn(int code, bool luatNangCao, DauPhat& dau) {
  if (code < 0) return true;
  if (!luatNangCao || code == Loi::KHONG_PHAI_CHAN_CA || code >= Loi::SO_LOI) return false;
  if (treoTranh(code)) {
    dau.isTreoTranh = true;
    return true;
  }
  // A later eat error replaces the text, while a discard error keeps an earlier one; after
  // isUBaoPhat8D2N neither touches it.
  if (!dau.isUBaoPhat8D2N) dau.sLoi = Loi::ten(code);
  if (code == Loi::AN_CHON_CA)
    dau.isUBao = true;
  else
    dau.isBao = true;
  return true;
}

bool xuLyLoiDanh(int code, bool luatNangCao, DauPhat& dau) {
  if (code < 0) return true;
  if (!luatNangCao || code == Loi::KHONG_PHAI_CHAN_CA || code >= Loi::SO_LOI) return false;
  if (treoTranh(code)) {
    dau.isTreoTranh = true;
    return true;
  }
  // the penalty line at the end of the game names the error behind the báo
  if (!dau.isUBaoPhat8D2N && dau.sLoi.empty()) dau.sLoi = Loi::ten(code);
  dau.isBao = true;
  return true;
}

}  // namespace Chan
