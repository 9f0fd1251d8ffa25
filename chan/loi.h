#pragma once
// The 18 traditional rule errors of eating and discarding, and what an error
// does to the human's penalty marks under "Luật nâng cao".
#include <array>
#include <string>

namespace Chan {

struct Loi {
  static constexpr int KHONG_PHAI_CHAN_CA = 0;
  static constexpr int AN_TREO_TRANH = 1;
  static constexpr int KHONG_CHIU = 2;
  static constexpr int AN_CHON_CA = 3;
  static constexpr int AN_CA_CHUYEN_CHO = 4;
  static constexpr int CO_CHAN_CAU_CA = 5;
  static constexpr int BO_CHAN_AN_CHAN = 6;
  static constexpr int BO_CHAN_AN_CA = 7;
  static constexpr int BO_CA_AN_CA = 8;
  static constexpr int BO_CHAN_DANH_CHAN = 9;
  static constexpr int DANH_CA_AN_CA = 10;
  static constexpr int XE_CA_AN_CA = 11;
  static constexpr int DANH_DI_ROI_AN_LAI = 12;
  static constexpr int DANH_DOI_CHAN = 13;
  static constexpr int AN_ROI_DANH_1_CON = 14;
  static constexpr int AN_CA_AN_TIEP_CHAN_CUNG_HANG = 15;
  static constexpr int DANH_DOI_CA_KHI_DA_AN_CA = 16;
  static constexpr int DANH_CA_KHI_DA_AN_CA = 17;
  static constexpr int SO_LOI = 18;

  static const std::array<const char*, SO_LOI> DANH_SACH_TEN_LOI;

  // The error text of a code; empty for -1 or an unknown code.
  static std::string ten(int code);
};

// Penalty marks of the human seat (cleared at every new game).
struct DauPhat {
  bool isBao = false;           // broke a rule: may no longer eat or chíu, pays at the end
  bool isTreoTranh = false;     // broke rule 1 or 2: its own win scores nothing
  bool isUBao = false;          // its own win becomes a penalty instead of a declaration
  std::string sLoi;             // text of the error behind isUBao / isBao
  bool isUBaoPhat8D2N = false;  // gave up a win it could take; sLoi is then kept
  bool isBoU = false;           // gave up a win in this game

  void vanMoi() { *this = DauPhat{}; }
};

// What the human's eat with a checked code does: true when the eat is carried out.
// Allowed eats (-1) are carried out. With "Luật nâng cao" on, a traditional rule
// error (1..17) is carried out and marked; two cards of different values are
// never a pair and are always refused, marking nothing.
bool xuLyLoiAn(int code, bool luatNangCao, DauPhat& dau);
// The same for the human's discard (the discard check never gives 0, 1 or 2); a
// báo from a discard also records its text when none is recorded yet.
bool xuLyLoiDanh(int code, bool luatNangCao, DauPhat& dau);

}  // namespace Chan
