#pragma once
// The money of a Sâm game's end, as pure functions: who pays whom how much at
// each of the five ends, with the payment rule (a payer's chips never go below
// 0; the receiver always gets the full amount). The end panel shows these
// amounts and the table applies the chips.
#include <array>
#include <cstdint>
#include <optional>

#include "samloc/bai_tay.h"
#include "samloc/bc.h"

namespace SamLoc::Cards {

// One seat at the end of a game.
struct GheKetThuc {
  int id = 0;             // 0 the person, 1..3 the computer seats
  DanhSachBC baiConLai;   // the cards it still holds
  bool isCong = false;    // cóng: it never played (all 10 cards left)
  std::int64_t tien = 0;  // its chips before the payout

  bool laNguoiChoi() const { return id == 0; }
};

// A payout: for each seat of the list, in the list's order, its signed amount
// and its chips after the payment rule; and tienThang, the person's winnings
// (0 when the person won nothing), which the video reward pays once more.
struct KetQuaTien {
  std::array<std::int64_t, 4> soTien{};
  std::array<std::int64_t, 4> tienSau{};
  std::int64_t tienThang = 0;

  // The person won something: only then does the panel offer the video reward
  // and the winner's buttons.
  bool nguoiChoiDuocThuong() const { return tienThang > 0; }
};

using DanhSachGhe = std::array<GheKetThuc, 4>;

struct TienKetThucVan {
  // Thối of a hand: 5 for each 2 in its group of twos.
  static int tinhThoi(const BaiTay& baiTay);
  static int tinhThoi(const DanhSachBC& hand);

  // The end by play. L: the seat that went out, then the others. Each other
  // seat pays bet x (15 when cóng, else its cards left, plus its thối); the
  // first receives the sum.
  static KetQuaTien HetVan(std::int32_t tienCuoc, const DanhSachGhe& listHetBai);
  // The seat L[0] went out with a 2: it pays 10 x bet to each other seat.
  static KetQuaTien ThoiHai(std::int32_t tienCuoc, const DanhSachGhe& listHetBai);
  // An instant win by list[0]: each other seat pays bet x (20 + its thối).
  static KetQuaTien thangTrang(std::int32_t tienCuoc, const DanhSachGhe& list);
  // The declarer L[0] went out unbeaten: each other seat pays 20 x bet, the
  // declarer receives 60 x bet.
  static KetQuaTien SamThanhCong(std::int32_t tienCuoc, const DanhSachGhe& listHetBai);
  // The declarer L[0] was beaten by the seat at index nguoiChan of the list:
  // the declarer pays 60 x bet to that seat; the other two pay nothing.
  static KetQuaTien SamThatBai(std::int32_t tienCuoc, const DanhSachGhe& listHetBai, int nguoiChan);

  // The low-purse check after a game: with a bet of at least 51 and the
  // person's chips below it, the bet the table falls back to; else nothing.
  static std::optional<std::int32_t> kiemTraTien(std::int32_t tienCuoc, std::int64_t tienNguoiChoi);
};

}  // namespace SamLoc::Cards
