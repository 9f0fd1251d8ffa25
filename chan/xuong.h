#pragma once
// The human's declaration (xướng) after a win, and the score changes of a won
// game, as pure functions: the result panel shows the texts and applies the changes.
#include <string>

#include "chan/card.h"
#include "chan/loi.h"
#include "chan/tong_ke.h"

namespace Chan {

// Opening the declaration (ChonCuocXuong.reStart) for the human winner.
struct MoXuong {
  bool choXuong = false;   // the human may declare; otherwise the result below stands
  int thayDoi = 0;         // change of the human's score
  std::string thongBao;    // result line
  // A win that ends in a penalty or in treo tranh does not stand: no Thông from it.
  bool isThong = false;
};
// May mark the human isUBao for a win on a Chi chi with more than six chắn.
MoXuong moXuong(const DsBai& tay, const DsBai& an, const TongKeNguoiChoi& tk, DauPhat& dau);

// Outcome of a confirmed declaration (onClickXUONG).
struct KetQuaXuong {
  int verdict = TongKeNguoiChoi::DUNG_CUOC;
  int thayDoi = 0;       // change of the human's score
  std::string thongBao;  // result line
  bool isThong = false;  // the human's Thông for the next game
  bool dung = false;     // the right-result sound (change above 0), else the wrong-result sound
};
// tk: the human's real statistics; xuong: the declared record; coGa: "Có chơi gà";
// luat411: "Luật Ù 4-11".
KetQuaXuong onClickXUONG(const TongKeNguoiChoi& tk, const TongKeNguoiChoi& xuong, bool coGa, bool luat411);

// A computer's win (the result panel settles it at once).
struct KetQuaMayU {
  std::string thongBao;  // cước line
  int diemMay = 0;       // change of the winner's score
  int diemNguoi = 0;     // change of the human's score (when marked isBao)
};
KetQuaMayU ketQuaMayU(const std::string& ten, const TongKeNguoiChoi& tk, bool coGa, bool nguoiBiBao);

}  // namespace Chan
