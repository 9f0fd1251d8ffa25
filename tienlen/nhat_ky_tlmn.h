#pragma once
// The turn log of a Tiến lên table, filled from its events: one line per turn
// and per payment, at the virtual time of the game, in card text:
//   "luot"            the seat's turn, leading an empty table ("luot theo" when answering)
//   "danh 3b,3c"      the seat plays ("danh 2c chat" for a play that chops)
//   "bo"              the seat passes
//   "luot moi"        the round ends (seat -1)
//   "het bai"         the seat is out of cards
//   "cong"            the seat is cóng
//   "tra 2 600 trat"  the seat pays seat 2 600 chips (trat, thoi, ve, thang trang)
//   "thang trang"     the seat wins at once with its dealt hand
//   "ket thuc"        the game ends (seat: the first out)
#include "table/nhat_ky.h"
#include "tienlen/ban_choi_tlmn.h"

namespace tlmn {

class NhatKyTlmn : public NguoiXemTlmn {
 public:
  // Watches the table from now on, until it goes.
  explicit NhatKyTlmn(BanChoiTlmn& ban);
  ~NhatKyTlmn() override;
  NhatKyTlmn(const NhatKyTlmn&) = delete;
  NhatKyTlmn& operator=(const NhatKyTlmn&) = delete;

  void xem(const SuKienTlmn& e) override;
  table::NhatKy nhatKy;
  // The lines of one seat (or of every seat, -2), as "seat: line".
  std::vector<std::string> dong(int ghe = -2) const;

 private:
  BanChoiTlmn& ban_;
};

}  // namespace tlmn
