#pragma once
// A Tiến lên game as a plain value: the four hands with their groupings, the
// pass and cóng flags, whose turn it is, the play on the table and the round,
// the pending chop points, the finishing order and the cards played. Moves
// are applied by apDung, which says what happened as events; the game's
// routine (BanChoiTlmn) decides who moves and when, and pays what the state
// says is owed. It can be copied, so tests and players can look ahead.
#include <array>
#include <cstdint>
#include <vector>

#include "tienlen/bc.h"
#include "tienlen/luat_ban.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

// A seat in the game: its hand (sorted, and grouped) and its round flags.
struct GheTlmn : TayBai {
  bool isBoLuot = false;
  bool isCong = false;
  bool tayThuong = false;  // dealt from one deck (XepBo::laTayThuong): plays may skip the regroup
};

struct NuocDi {
  enum Loai : std::uint8_t { BO, DANH };
  Loai loai = BO;
  DanhSachBC bai;  // the cards played, ascending
  static NuocDi danh(DanhSachBC b) { return {DANH, std::move(b)}; }
  static NuocDi bo() { return {}; }
};

// A set of cards: bit (rank - 1) * 4 + suit.
using TapBai = std::uint64_t;
TapBai tapBai(const DanhSachBC& ds);
DanhSachBC dsBai(TapBai t);  // ascending

// What happened, for the views, the turn log and the tests.
struct SuKienTlmn {
  enum Loai : std::uint8_t {
    CHIA_BAI,     // the hands are dealt; ghe leads; soTien 1 when the deal is laid out card by card
    THANG_TRANG,  // ghe wins at once with the hand it was dealt
    DEN_LUOT,     // ghe's turn (it leads when the table is empty)
    DANH,         // ghe plays bai, verdict tt
    BO_LUOT,      // ghe passes
    BAI_XUONG,    // ghe's play has landed
    LUOT_MOI,     // the round ends: the table is cleared
    HET_BAI,      // ghe is out of cards
    CONG,         // ghe is cóng (still holds all 13 when the first seat goes out)
    TRA_TIEN,     // ghe pays ghe2 soTien (kieu: a KieuTien)
    DANH_NHANH,   // play fast is offered (soTien 1) or withdrawn (0)
    THONG_BAO,    // a toast; kieu: a ThongBaoTlmn
    KET_THUC,     // the game has ended and is settled
  };
  SuKienTlmn(Loai l = CHIA_BAI, int g = -1, int g2 = -1) : loai(l), ghe(g), ghe2(g2) {}
  Loai loai;
  int ghe;
  int ghe2;
  TapBai bai = 0;
  TrangThaiDanh tt;
  std::int64_t soTien = 0;
  std::int64_t soTien2 = 0;
  int kieu = 0;
};

// Kinds of payment in the ledger.
enum KieuTien { TRAT = 0, THOI = 1, VE = 2, THANG_TRANG_TIEN = 3 };
// The table's toasts.
enum ThongBaoTlmn { TB_THOI = 0, TB_KHONG_DU_TIEN = 1, TB_CHON_CAY_DANH = 2 };

// A payment the state says is owed (paid by the table through its ledger).
struct KhoanNo {
  int tra = -1, nhan = -1;
  std::int64_t soTien = 0;
  bool co() const { return tra >= 0 && nhan >= 0; }
};

class VanTlmn {
 public:
  std::int32_t TienCuoc = 50;
  std::array<GheTlmn, 4> ghe;  // by seat ID; play goes 0, 1, 2, 3
  int cai = -1;                // the first leader
  int nguoiDangDanh = -1;
  int nguoiDanhTruoc = -1;     // the last seat that played in this round
  DanhSachBC baiVuaDanh;       // the play on the table, ascending
  TrangThaiDanh trangThaiVuaDanh;
  std::vector<int> listHetBai;  // finishing order
  std::int32_t iDiemTrat = 0;
  int biTrat = -1, nguoiTrat = -1;
  int soLanDanh = 0;                // plays in the current round
  std::array<int, 4> boLuotTai{};   // play count of the round at each seat's last pass
  MangBai mangCacBaiDaDanh{};       // cards played this game
  MangBai demDanh{};                // how often each card was laid down (always 0 or 1)
  bool isKetThucVan = false;

  // A new deal: these hands (sorted and grouped here) and this leader.
  void chia(std::array<DanhSachBC, 4> tay, int cai);
  // The seat dealt an instant win, looking from the leader round; -1 for none.
  int thangTrang() const;
  // An instant win: the finishing order is the winner, then play order.
  void ketThucThangTrang(int thang);

  // Hands the turn on (the first turn goes to the leader). A round that ends
  // is cleared, and its pending chop is owed, returned in no.
  int chuyenLuot(std::vector<SuKienTlmn>& out, KhoanNo& no);
  // The current seat's move; false, changing nothing, for a move the rules
  // refuse (cards not held, a play that does not beat the table, a pass on
  // a lead).
  bool apDung(const NuocDi& n, std::vector<SuKienTlmn>& out);
  // What follows once a play has landed: going out, cóng, the end.
  struct SauKhiXuong {
    bool nhat = false;  // the seat is the first out
    bool ketThuc = false;
    KhoanNo thoi;  // thối owed when the game ends by play
  };
  SauKhiXuong baiXuong(int ghe, std::vector<SuKienTlmn>& out);
  // Completes the finishing order (the seats still holding cards, cóng last).
  void ketThuc();

  // The verdict of a play against the table.
  TrangThaiDanh danhGia(const DanhSachBC& bai) const;
  bool coTheBo() const { return !baiVuaDanh.empty(); }
  bool isBoThong4(int g) const;
  // LuatBan::soBaiConLaiNhoNhat on the seats as they are (it runs every decision).
  int soBaiConLaiNhoNhat() const {
    int m = 13;
    const int h = ghe[0].soBai();
    if (!ghe[0].isBoLuot && h >= 1 && h <= 12) m = h;
    for (int id = 1; id < 4; ++id) {
      const int n = ghe[id].soBai();
      if (!ghe[id].isBoLuot && n >= 1 && n < m) m = n;
    }
    return m;
  }
  int soNguoiKhongDanh() const;

 private:
  void luotMoi(KhoanNo& no);
  void kiemTraCong(std::vector<SuKienTlmn>& out, bool& ketThuc);
};

}  // namespace tlmn
