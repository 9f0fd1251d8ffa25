#pragma once
// The chip ledger of a table: every seat's chips (by seat ID, 0 the person)
// and every payment of the current game, in order. Every payment goes through
// the payment rule: the payer's chips never go below 0, the receiver is paid
// in full. A game's checks are stated on the ledger: the chips at the start,
// each payment, and what the clamps at 0 left unpaid.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace table {

struct KhoanTien {
  int loai = 0;  // the game's own kind of payment (a chop, a settlement...)
  int tra = 0;   // seat ID that pays
  int nhan = 0;  // seat ID that receives
  std::int64_t soTien = 0;
  std::int64_t thieu = 0;  // what the payer could not cover (its chips went to 0)
  double luc = 0;          // virtual time of the payment
};

class SoCai {
 public:
  static constexpr int SO_GHE = 4;
  // The table's pot (a game that has one): it pays and is paid like a seat,
  // by this ID, and carries its chips from game to game as the seats do.
  static constexpr int QUY = SO_GHE;

  std::int64_t tien(int ghe) const { return ghe == QUY ? quy_ : tien_[ghe]; }
  std::int64_t quy() const { return quy_; }
  std::int64_t quyDauVan() const { return quyDau_; }
  const std::array<std::int64_t, SO_GHE>& tatCa() const { return tien_; }
  // Chips at the start of this game (after the refills).
  const std::array<std::int64_t, SO_GHE>& tienDauVan() const { return dau_; }
  const std::vector<KhoanTien>& cacKhoan() const { return khoan_; }

  // Sets a seat's chips outside a game's payments (the table's start, a
  // refill, a reward, the exit charge): max(v, 0).
  void datTien(int ghe, std::int64_t v);  // (QUY: the pot)
  // A new game: the payments so far are dropped, the chips now are its start.
  void vanMoi();
  // Pays soTien (below 0 counts as 0) from tra to nhan by the payment rule
  // and records it; returns the payment as recorded.
  const KhoanTien& tra(int tra, int nhan, std::int64_t soTien, int loai, double luc = 0);

  // Called after every change of a seat's chips (the purse writer, the labels).
  std::function<void(int ghe, std::int64_t tien)> khiDoi;

  // The checks of the game so far: each seat's chips are its start plus the
  // payments by the payment rule, and the chips moved sum to what the clamps
  // left unpaid. Empty when they hold, else what broke.
  std::string kiemTra() const;

 private:
  std::array<std::int64_t, SO_GHE> tien_{};
  std::array<std::int64_t, SO_GHE> dau_{};
  std::int64_t quy_ = 0, quyDau_ = 0;
  std::vector<KhoanTien> khoan_;
  std::int64_t& o(int ghe) { return ghe == QUY ? quy_ : tien_[ghe]; }
};

}  // namespace table
