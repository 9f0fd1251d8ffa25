#pragma once
// A seat's statistics for the current game (TongKeNguoiChoi): how it ate, its
// chíu and bòn, and the cước of its winning hand. Also the declared record of
// the human's declaration uses this type.
#include <optional>
#include <string>
#include <vector>

#include "chan/card.h"

namespace Chan {

struct TongKeNguoiChoi {
  // Verdicts of a declaration.
  static constexpr int DUNG_CUOC = 0;   // right
  static constexpr int THIEU_CUOC = 1;  // declared too little
  static constexpr int SAI_CUOC = 2;    // wrong
  static constexpr int THUA_CUOC = 3;   // declared something not held

  bool isDkBachThu = true;  // the winning card paired a lone copy outside any ba đầu
  bool isDanh = false;      // has discarded in this game
  std::vector<std::string> listChan;  // one key per chắn formed by eating ("5_0")
  std::optional<Card> cardAnCuoi;     // the winning card
  int iSoChiu = 0;
  int iSoAnBon = 0;  // chắn eaten whose key was already in listChan
  int iSoLeo = 0;
  int iSoTom = 0;
  bool isThong = false;  // also won the previous game (survives vanMoi)
  bool isChi = false;
  bool isThienU = false;
  bool isDiaU = false;
  bool isChiuU = false;
  bool isUBon = false;
  bool isThienKhai = false;
  bool isBachThu = false;
  bool isBachThuChi = false;
  bool isThapThanh = false;
  bool isBachDinh = false;
  bool isTamDo = false;
  bool isKinhTuChi = false;
  bool isHoaRoiCuaPhat = false;
  bool isNhaLauXeHoi = false;
  bool isCaLoiSanDinh = false;
  bool isNguOngBatCa = false;

  // A new game: everything but isThong goes back to its starting value.
  void vanMoi();
  // Records a chắn formed by eating; true (and one more bòn) when its key was already there.
  bool addChan(const std::string& key);
  void removeChan(const std::string& key);

  // Key of a chắn: decimal value, "_", decimal suit code.
  static std::string khoaChan(const Card& card);
};

}  // namespace Chan
