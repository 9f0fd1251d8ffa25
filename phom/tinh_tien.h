#pragma once
// What each Phỏm settlement pays, as pure rules: the eat (the eaten seat
// pays the eater, a tenth to the pot), the normal end when the pile is spent
// (ranking by points, equal points by lay-down order), and ù. The table pays
// the lists through its ledger, where every payment follows the payment rule
// (the payer stops at 0, the receiver is paid in full); seat 4 is the pot.
#include <array>
#include <cstdint>
#include <vector>

namespace Phom {

constexpr int GA = 4;  // the pot, as payer or receiver

struct KhoanTraPhom {
  int tra = -1, nhan = -1;
  std::int64_t soTien = 0;
  int loai = 0;  // a KieuTienPhom
};

// Rank markers of the end panel.
enum HangPhom { HANG_U = 0, HANG_NHAT = 1, HANG_NHI = 2, HANG_BA = 3, HANG_BET = 4 };

struct TinhTien {
  // The eat: the bet, or three bets when the eater has 3 discards already (its
  // fourth turn); a tenth of it (truncated) goes to the pot.
  struct TienAn {
    std::int64_t soTien = 0;  // what the eaten seat pays
    std::int64_t phan = 0;    // of it, the pot's share
  };
  static TienAn An(std::int64_t bet, int soBaiDanhNguoiAn);
  static std::vector<KhoanTraPhom> khoanAn(std::int64_t bet, int nguoiAn, int biAn, int soBaiDanhNguoiAn);

  // A seat at the normal end: its points and its lay-down number (-1: none).
  struct GheHetVan {
    int ghe = -1;
    int diem = 0;
    int sttHa = -1;
  };
  struct HetVanKq {
    std::array<int, 4> thuTu{};    // the seats from first to last
    std::array<int, 4> hang{};     // the rank marker of each seat (by seat ID)
    std::vector<KhoanTraPhom> khoan;
    std::int64_t tong = 0;         // what the three others pay (6 bets)
    std::int64_t phan = 0;         // the pot's share of it
  };
  // Orders the list (its order counts only where points and lay-down numbers
  // are both equal) by exchange: fewer points first, equal points by the
  // earlier lay-down; a seat that never laid down comes after those that did.
  // Positions 1, 2, 3 pay 1, 2 and 3 bets; the first gets the total less a
  // tenth, which goes to the pot.
  static HetVanKq HetVan(std::int64_t bet, std::array<GheHetVan, 4> listNguoiChoi);

  struct URoiKq {
    std::array<int, 4> hang{};  // by seat ID; -1: no marker (ù đền: only the ù seat's)
    std::vector<KhoanTraPhom> khoan;
    std::int64_t tienThang = 0;  // what the ù seat gets (15 bets)
    int nguoiDen = -1;           // ù đền: the seat that pays for all
  };
  // ù: with exactly 3 eaten cards the seat that fed it pays all 15 bets;
  // otherwise each other seat pays 5. No share to the pot; the ù seat then
  // takes the pot (anGa).
  static URoiKq URoi(std::int64_t bet, int ghe, int nguoiDanhTruoc, int soCayAn);
};

}  // namespace Phom
