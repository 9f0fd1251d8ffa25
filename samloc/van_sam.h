#pragma once
// A Sâm lốc game as a plain value: the four hands with their groupings, the
// pass and cóng flags, the declared Sâm, whose turn it is, the play on the
// table (in the order it was played) and the round, the pending chop points,
// the finishing order and the cards played. Moves are applied by apDung,
// which says what happened as events; the game's routine (BanChoiSam)
// decides who moves and when, and pays what the state says is owed. It knows
// no screen object, no scheduler and no chips; it can be copied.
#include <array>
#include <cstdint>
#include <vector>

#include "samloc/bc.h"
#include "samloc/luat_ban_sam.h"
#include "samloc/tinh_danh.h"
#include "samloc/trang_thai_danh.h"

namespace SamLoc {

using Cards::MangBai;
using Cards::TrangThaiDanh;

// A seat in the game: its hand (sorted, and grouped) and its round flags.
struct GheSam : TuDong::TayBai {
  bool isBoLuot = false;
  bool isCong = false;
};

struct NuocDiSam {
  enum Loai : std::uint8_t {
    BO,       // pass
    DANH,     // play bai, in the order given (a straight bottom up)
    BAO_SAM,  // the declare prompt: declare Sâm
    HUY_SAM,  // the declare prompt: decline
  };
  Loai loai = BO;
  DanhSachBC bai;
  static NuocDiSam danh(DanhSachBC b) { return {DANH, std::move(b)}; }
  static NuocDiSam bo() { return {}; }
};

// What happened, for the views, the turn log and the tests.
struct SuKienSam {
  enum Loai : std::uint8_t {
    CHIA_BAI,     // the hands are dealt; ghe leads; soTien 1 when the deal is laid out card by card
    THANG_TRANG,  // ghe wins at once with the hand it was dealt
    HOI_BAO_SAM,  // the declare prompt shows (the person's buttons)
    BAO_SAM,      // ghe declares Sâm (and leads)
    DEN_LUOT,     // ghe's turn (it leads when the table is empty)
    DANH,         // ghe plays bai, verdict tt
    BO_LUOT,      // ghe passes
    LUOT_MOI,     // the round ends: the table is cleared
    BAO_MOT_CAY,  // ghe is down to one card
    CONG,         // ghe is cóng (still holds all 10 when the game ends)
    TRA_TIEN,     // ghe pays ghe2 soTien (kieu: a KieuTienSam)
    THONG_BAO,    // a toast; kieu: a ThongBaoSam
    KET_THUC,     // the game has ended and is settled (kieu: a KieuKetThuc, or 5 for an instant win)
  };
  SuKienSam(Loai l = CHIA_BAI, int g = -1, int g2 = -1) : loai(l), ghe(g), ghe2(g2) {}
  Loai loai;
  int ghe;
  int ghe2;
  DanhSachBC bai;
  TrangThaiDanh tt;
  std::int64_t soTien = 0;
  std::int64_t soTien2 = 0;
  int kieu = 0;
};

// Kinds of payment in the ledger.
enum KieuTienSam { TIEN_TRAT = 0, TIEN_KET_THUC = 1, TIEN_THANG_TRANG = 2 };
// The table's toasts.
enum ThongBaoSam { TB_THOI_HAI = 0, TB_KHONG_DU_TIEN = 1, TB_CHON_CAY_DANH = 2 };
inline constexpr int KET_THUC_THANG_TRANG = 5;  // SuKienSam::KET_THUC's kieu for an instant win

// A payment the state says is owed (paid by the table through its ledger).
struct KhoanNoSam {
  int tra = -1, nhan = -1;
  std::int64_t soTien = 0;
  bool co() const { return tra >= 0 && nhan >= 0; }
};

class VanSam {
 public:
  static constexpr int SO_BAI = 10;

  std::int32_t TienCuoc = 50;
  std::array<GheSam, 4> ghe;  // by seat ID; play goes 0, 1, 2, 3
  int cai = -1;               // the first leader (the declarer once one declares)
  int nguoiDangDanh = -1;
  int nguoiDanhTruoc = -1;    // the last seat that played
  DanhSachBC baiVuaDanh;      // the play on the table, as played
  TrangThaiDanh trangThaiVuaDanh;
  std::vector<int> listHetBai;  // the finishing order, once the game has ended
  std::int64_t iDiemTrat = 0;
  int biTrat = -1, nguoiTrat = -1;
  int chBaoSam = -1;            // the seat that declared Sâm; -1 none
  bool dangHoiBaoSam = false;   // the declare prompt is open (deal done, no instant win, no turn yet)
  MangBai mangCacBaiDaDanh{};   // cards played this game
  MangBai demDanh{};            // how often each card was laid down (always 0 or 1)
  bool isKetThucVan = false;
  KieuKetThuc ketThucBoi = KieuKetThuc::KHONG;  // how the game ended (by play)
  int nguoiChan = -1;           // the seat whose play beat the declarer

  // A new deal: these hands (sorted and grouped here) and this leader.
  void chia(std::array<DanhSachBC, 4> tay, int cai);
  // The seat dealt an instant win, looking round from the leader; -1 none.
  int thangTrang() const;
  void ketThucThangTrang(int thang);

  // The declare prompt opens; then one declaration (or none) closes it.
  void moHoiBaoSam() { dangHoiBaoSam = true; }
  // Seat g declares Sâm and leads; false when the prompt is not open.
  bool baoSam(int g, std::vector<SuKienSam>& out);
  void dongHoiBaoSam() { dangHoiBaoSam = false; }

  // Hands the turn on (the first turn goes to the leader). A round that ends
  // is cleared, and its pending chop is owed, returned in no.
  int chuyenLuot(std::vector<SuKienSam>& out, KhoanNoSam& no);
  // The current seat's move; false, changing nothing, for a move the rules
  // refuse (cards not held, a play that does not beat the table, a pass on a
  // lead by a seat that holds more than 2s). A play that ends the game
  // completes the finishing order and sets ketThucBoi.
  bool apDung(const NuocDiSam& n, std::vector<SuKienSam>& out);
  // The chop still pending when a game ends by play (the chop that ended it).
  KhoanNoSam tratConNo() const;

  TrangThaiDanh danhGia(const DanhSachBC& bai) const;
  bool coTheBo() const { return !baiVuaDanh.empty(); }
  // Some seat still in the round holds exactly one card.
  bool isCoBao() const;
  bool chiConHai(int g) const;  // seat g holds nothing but 2s

 private:
  void luotMoi(KhoanNoSam& no);
  void ketThuc(KieuKetThuc k, int g, std::vector<SuKienSam>& out);
};

}  // namespace SamLoc
