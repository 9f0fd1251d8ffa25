#pragma once
// A Phỏm game as a plain value: the four seats (hand, discards, eaten cards,
// laid-down melds), the pile, the discard that may be eaten, whose turn it
// is, the seat that gives up a discard when a card is eaten (haDau), the
// seats that laid down in order, and the dead-card matrix. Moves are applied
// by its methods, which refuse what the rules refuse and say what happened as
// events; the game's routine (BanChoiPhom) decides who moves and when, and
// pays. It knows no screen, scheduler or chips, and can be copied.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "phom/bc.h"
#include "phom/cac_bo.h"
#include "phom/ham_ve_mang.h"
#include "phom/luat_choi.h"

namespace Phom {

struct GhePhom {
  DanhSach lBaiTrenTay;  // the hand; eaten cards carry isCayAn
  DanhSach lBaiDanh;     // the discards, in order
  DanhSach lBaiAn;       // every card eaten this game, in order
  std::vector<DanhSach> phomHa;  // the laid-down melds, each sorted; sent cards carry isCayGui
  int sttHa = -1;        // order of the first lay-down in the game (0 first); -1 not yet

  int soBai() const { return static_cast<int>(lBaiTrenTay.size()); }
  // The points of the hand: the sum of its ranks.
  int soDiem() const;
  // The eaten cards still in the hand (a lay-down takes the others away).
  DanhSach anTrenTay() const { return cacCayAn(lBaiTrenTay); }
  bool daHa() const { return !phomHa.empty(); }
};

struct NuocPhom {
  enum Loai : std::uint8_t {
    BOC,   // draw from the pile
    AN,    // eat the discard on the table
    DANH,  // discard bai
    HA,    // lay down the melds phom
    GUI,   // send bai onto a laid-down meld
    XONG,  // done sending
    U,     // ù: the whole hand in melds
  };
  Loai loai = BOC;
  BC bai;
  std::vector<DanhSach> phom;
  static NuocPhom boc() { return {BOC, {}, {}}; }
  static NuocPhom an() { return {AN, {}, {}}; }
  static NuocPhom danh(const BC& c) { return {DANH, c, {}}; }
  static NuocPhom ha(std::vector<DanhSach> p) { return {HA, {}, std::move(p)}; }
  static NuocPhom gui(const BC& c) { return {GUI, c, {}}; }
  static NuocPhom xong() { return {XONG, {}, {}}; }
  static NuocPhom u() { return {U, {}, {}}; }
};

// What the seat in turn is asked to decide.
enum class BuocPhom : std::uint8_t {
  LAY,   // draw or eat
  DANH,  // discard (or ù when the whole hand is in melds)
  HA,    // lay down, after the fourth discard
  GUI,   // send cards, or done
  U,     // ù only
};

// What happened, for the views, the turn log and the tests.
struct SuKienPhom {
  enum Loai : std::uint8_t {
    CHIA_BAI,    // the hands are dealt; ghe plays first
    DEN_LUOT,    // ghe's turn; kieu: the BuocPhom asked
    BOC,         // ghe draws bai
    AN,          // ghe eats bai from ghe2; kieu: the bets it pays (3 at the eater's fourth turn)
    CHUYEN_BAI,  // ghe's last discard bai moves to ghe2's discards
    DANH,        // ghe discards bai
    HA_PHOM,     // ghe lays down its melds (hang: the first new row)
    GUI,         // ghe sends bai onto ghe2's meld row hang
    U,           // ghe wins with ù; kieu: a CachU; ghe2: the seat that pays for all (ù đền), else -1
    HA_BAI,      // the hands are shown (the pile is spent, or after ù)
    TRA_TIEN,    // ghe pays ghe2 soTien (kieu: a KieuTienPhom); ghe2 4 is the pot
    AN_GA,       // ghe takes the pot: soTien
    THONG_BAO,   // a toast for the person; kieu: a ThongBaoPhom, soTien and soTien2 its values
    KET_THUC,    // the game has ended and is settled; ghe: the winner
  };
  SuKienPhom(Loai l = CHIA_BAI, int g = -1, int g2 = -1) : loai(l), ghe(g), ghe2(g2) {}
  Loai loai;
  int ghe;
  int ghe2;
  BC bai;
  int hang = -1;
  std::int64_t soTien = 0;
  std::int64_t soTien2 = 0;
  int kieu = 0;
};

// How a seat made ù: with the card it took this turn (eaten or drawn), or by
// laying off its last cards; U_CHIA: the first seat's ten dealt cards.
enum CachU { U_CHIA = 0, U_AN = 1, U_BOC = 2, U_GUI = 3 };
// Kinds of payment in the ledger.
enum KieuTienPhom { TIEN_AN = 0, TIEN_HET_VAN = 1, TIEN_U = 2, TIEN_GA = 3, TIEN_VAO_GA = 4 };
// The person's toasts.
enum ThongBaoPhom {
  TB_CHON_CAY_DANH = 0,     // no card selected to discard
  TB_KHONG_DANH_CAY_AN = 1, // that card may not be discarded
  TB_PHOM_KHONG_HOP_LE = 2, // the chosen cards are not melds
  TB_CHUA_CHON_CAY_GUI = 3, // no card selected to send
  TB_CAY_KHONG_HOP_LE = 4,  // the card fits no laid-down meld
  TB_KHONG_DU_TIEN = 5,     // the bet is lowered: soTien the old bet, soTien2 the new
  TB_AN_GA = 6,             // ghe took the pot
};

class VanPhom {
 public:
  static constexpr int SO_GHE = 4;
  static int sau(int g) { return (g + 1) % SO_GHE; }  // the next seat in play order
  static int truoc(int g) { return (g + SO_GHE - 1) % SO_GHE; }

  std::array<GhePhom, SO_GHE> ghe;  // by seat ID; play goes 0, 1, 2, 3
  DanhSach noc;                     // the pile, next card first
  std::optional<BC> baiCuaTren;     // the last discard, which the next seat may eat
  int cai = -1;                     // the first seat (until it has the turn)
  int caiDau = -1;                  // the first seat of the game
  int haDau = -1;                   // the seat that gives up a discard when a card is eaten
  int nguoiDangDanh = -1, nguoiDanhTruoc = -1;
  std::vector<int> listHaPhom;      // the seats that laid down, in order
  int demNguoiHaphom = 0;
  MangBai mangCacBaiDaDanh{};       // 1: discarded, laid down or sent
  bool isGuiBai = true;
  bool isKetThucVan = false;
  int nguoiU = -1;

  // A new deal: these hands (caiDau holds 10 cards), this pile.
  void chia(std::array<DanhSach, SO_GHE> tay, DanhSach pile, int caiDau);
  int soNoc() const { return static_cast<int>(noc.size()); }
  // Gives the turn to the next seat (the first seat first).
  int nguoiDanhTiep(std::vector<SuKienPhom>& out);

  // The moves of the seat in turn; false, changing nothing, when the rules refuse.
  bool coTheAn() const;  // the discard on the table may be eaten by the seat in turn
  bool boc(std::vector<SuKienPhom>& out);
  // Eats the discard on the table; the seat eaten from is recorded then and
  // the transfer of a discard (chuyenBai) is made at once.
  struct KhoanAn {
    int nguoiAn = -1, biAn = -1;
    bool lan4 = false;  // the eater eats at its fourth turn (3 discards already)
  };
  std::optional<KhoanAn> an(std::vector<SuKienPhom>& out);
  bool danh(const BC& card, std::vector<SuKienPhom>& out);
  bool danhDuoc(int g, const BC& card) const;
  // Lays down melds of seat g's hand (each a meld of cards it holds, at most
  // one eaten card each, disjoint).
  bool haPhom(int g, const std::vector<DanhSach>& melds, std::vector<SuKienPhom>& out);
  bool phomHopLe(int g, const std::vector<DanhSach>& melds) const;
  // The seat's lay-down number, given once in a game (its first lay-down, or
  // its first turn with four discards and no meld).
  void ganSttHa(int g);
  // The seat's melds as the rules split its hand (only its eaten cards still in the hand).
  BaiPhom tachBai(int g) const;
  // The person's send: where card goes, by the rule of GuiBai.
  ChoGui choGui(int g, const BC& card) const;
  bool gui(int g, const BC& card, std::vector<SuKienPhom>& out);
  // A computer seat sends everything it can.
  int guiTuDong(int g, std::vector<SuKienPhom>& out);
  DanhSachHaPhom dsHaPhom() const;

  // The transfer after an eat, as a rule on the discard counts: when the seat
  // eaten from has fewer discards than haDau, haDau's last discard moves to
  // it; haDau then becomes the seat after it. Returns whether one moved.
  static bool chuyenBai(int biAn, int& haDau, std::array<int, SO_GHE>& soBaiDanh);

 private:
  void chuyenBai(int biAn, std::vector<SuKienPhom>& out);
};

}  // namespace Phom
