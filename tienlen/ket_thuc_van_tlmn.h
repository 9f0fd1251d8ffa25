#pragma once
// Settling a Tiến lên game: the thối count of a hand and the payouts of a
// game ended by play and of an instant win.
// The amounts are computed by pure functions (phanXu*) over seat IDs, cóng
// flags and hands, so the rules console and the tests can ask for them
// without a table; the table pays them through its ledger.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tienlen/bai_tay.h"
#include "tienlen/bc.h"

namespace tlmn {

// Payment constants, in multiples of the bet.
struct TienThuongPhat {
  static constexpr int VE_NHAT = 6, VE_BET = -6;  // the last seat pays 6 to the first
  static constexpr int VE_NHI = 2, VE_BA = -2;    // the third seat pays 2 to the second
  static constexpr int TRAT_HAI_DEN = 2;          // chop points: a black 2
  static constexpr int TRAT_HAI_DO = 4;           // a red 2
  // Three consecutive pairs, four of a kind, four consecutive pairs chopped,
  // when no points are pending (pending points double instead).
  static constexpr int TRAT_DAY_3 = 4, TRAT_TU_QUY = 4, TRAT_DAY_4 = 4;
  static constexpr int THOI_HAI_DEN = 1;        // each black 2 left in hand
  static constexpr int THOI_HAI_DO = 2;         // each red 2
  static constexpr int THOI_BA_DOI_THONG = 3;   // each run of three pairs
  static constexpr int THOI_BON_DOI_THONG = 5;  // each longer run of pairs
  static constexpr int THOI_TU_QUY = 4;         // each four of a kind
};

// Rank badges of a settled game.
enum class HangVan { KHONG, NHAT, NHI, BA, BET, THANG_TRANG };
const char* tenHang(HangVan h);  // "nhat", "nhi", "ba", "bet", "thangTrang"; "" for none

// One seat as the settlement sees it.
struct GheKetThuc {
  int ID = 0;  // 0 the person, 1..3 computer seats
  bool isCong = false;
  int thoi = 0;  // the thối count of the cards it still holds
};

struct KhoanTra {
  int tra, nhan;  // seat IDs
  std::int64_t soTien;
};

// The settlement of one game.
struct PhanXu {
  std::vector<KhoanTra> khoan;           // payments, in order
  std::array<std::int64_t, 4> soTien{};  // signed amount of each seat's label, by seat ID
  std::array<HangVan, 4> hang{};         // badge of each seat, by seat ID
  std::int64_t tienThang = 0;            // the person's winnings
  double vanThangCong = 0;               // added to the person's win weight
  int vanThuaCong = 0;                   // added to the computers' win weight
};

struct KetThucVan {
  // Thối of a grouped hand: 1 per black 2, 2 per red 2, 3 per run of three
  // pairs, 5 per longer run, 4 per four of a kind.
  static int tinhThoi(const BaiTay& baiTrenTay);
  // A game ended by play; L is the completed finishing order (cóng seats last).
  static PhanXu phanXuHetVan(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L);
  // An instant win; L[0] is the winner, then the others in play order.
  static PhanXu phanXuThangTrang(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L);
  // The same, written over px (its list of payments keeps its room).
  static void phanXuHetVan(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L, PhanXu& px);
  static void phanXuThangTrang(std::int64_t cuoc, const std::array<GheKetThuc, 4>& L, PhanXu& px);
  // The payment rule on chips by seat ID: the payer's chips go down to no
  // less than 0, the receiver gains the full amount.
  static void apDung(const std::vector<KhoanTra>& khoan, std::array<std::int64_t, 4>& chips);
  static void apDung(const KhoanTra& k, std::array<std::int64_t, 4>& chips);
  // a + b without overflow (saturates).
  static std::int64_t cong(std::int64_t a, std::int64_t b);
};

}  // namespace tlmn
