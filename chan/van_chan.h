#pragma once
// A Chắn game as a plain value: the four seats with their hands, eaten pairs,
// discards, passes and rows, the stock, whose turn it is, the card on the
// table (the upper seat's discard or pass, or the card just drawn), the seen
// cards, the win and the chíu with its returned card. Moves are applied by
// apDung and the steps below, which say what happened as events; the game's
// routine (BanChoiChan) decides who moves and when. It knows no screen, no
// scheduler and no store; it can be copied.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chan/card.h"
#include "chan/kiem_tra_an.h"
#include "chan/loi.h"
#include "chan/tong_ke.h"

namespace Chan {

// Turn states of a seat.
struct TrangThai {
  static constexpr int CHUA_DEN_LUOT = 0;
  static constexpr int DEN_LUOT = 1;
  static constexpr int AN = 2;
  static constexpr int BOC_BAI = 3;
  static constexpr int CHIU = 4;
  static constexpr int DA_DANH = 5;
  static constexpr int DUOI = 6;
};

struct GheChan {
  DsBai lBaiTrenTay;   // hand, in analysed order
  DsBai lBaiAn;        // eaten cards with their partners, in analysed order
  DsBai lBaiDanh;      // discarded this game
  DsBai lBaiDuoi;      // drawn and passed this game
  DsBai lBaiDanhDuoi;  // discards and passes in the order they happened
  DsBai LBDanh;        // the cards lying in the seat's row now (nobody took them)
  TongKeNguoiChoi thongKe;
  DauPhat dau;         // penalty marks (the person's)
  int trangThai = TrangThai::CHUA_DEN_LUOT;
  int diem = 0;        // running score

  BaiCuaCho cho() const { return {lBaiTrenTay, lBaiAn, lBaiDanh, lBaiDuoi}; }
  int soBai() const { return static_cast<int>(lBaiTrenTay.size()); }
  void vanMoi();
};

// What a seat is asked.
enum class HoiChan : std::uint8_t {
  KHONG,    // nothing
  DANH,     // discard a card (the dealer's first turn, after an eat, after a chíu)
  DAU_LUOT, // eat the card on the table or draw
  SAU_BOC,  // eat the drawn card or pass it
  U,        // the person is offered a win: take it or give it up
  CHIU,     // the person is offered a chíu: take it or give it up
  XUONG,    // the person declares the cước of its win
};

struct NuocChan {
  enum Loai : std::uint8_t { BOC, AN, DUOI, DANH, CHIU, U, HUY, XUONG };
  Loai loai = BOC;
  Card bai;  // AN: the hand card; DANH: the card discarded
  static NuocChan an(const Card& c) { return {AN, c.clone()}; }
  static NuocChan danh(const Card& c) { return {DANH, c.clone()}; }
  static NuocChan chi(Loai l) { return {l, Card()}; }
};

// What happened, for the views, the tests and the simulator.
struct SuKienChan {
  enum Loai : std::uint8_t {
    CHIA_BAI,  // ghe deals (20 cards); bai: the dealer card
    DEN_LUOT,  // ghe's turn
    BOC,       // ghe draws bai
    AN,        // ghe eats bai (from ghe2's row) with its hand card bai2
    DUOI,      // ghe passes bai
    DANH,      // ghe discards bai; kieu 1: it is a returned card (into ghe2's row)
    CHIU,      // ghe takes bai by chíu from ghe2's row
    MOI_U,     // the person is offered a win on bai (kieu 1: on the dealt hand)
    MOI_CHIU,  // the person is offered a chíu on bai
    BO_U,      // the person gives up a win
    BO_CHIU,   // the person gives up a chíu
    LOI,       // a rule error of the person: kieu the code; so 1 when the move was carried out, 2 a warning
    U,         // ghe wins; bai: the winning card (none for the dealt hand)
    HOA,       // the game is drawn (the stock is out)
    DIEM,      // ghe's score changes by so
    KET_THUC,  // the game has ended and is settled
  };
  SuKienChan(Loai l = CHIA_BAI, int g = -1, int g2 = -1) : loai(l), ghe(g), ghe2(g2) {}
  Loai loai;
  int ghe;
  int ghe2;
  Card bai;
  Card bai2;
  int kieu = 0;
  int so = 0;
};
using DsSuKien = std::vector<SuKienChan>;

// The table's options, read when they matter.
struct LuatChan {
  bool luat411 = false;   // "Luật Ù 4-11"
  bool nangCao = false;   // "Luật nâng cao"
  bool coGa = true;       // "Có chơi gà"
};

class VanChan {
 public:
  static constexpr int SO_GHE = 4;
  std::array<GheChan, 4> ghe;  // 0 the person, 1..3 the computers; play goes 0, 1, 2, 3
  DsBai noc;                   // the stock in draw order from viTriNoc
  int viTriNoc = 0;
  int cai = -1;                // the dealer, until its first turn
  int caiVan = -1;             // the dealer of this game
  Card cardCai;                // the dealer card
  int nguoiDangDanh = -1;
  int nguoiDanhTruoc = -1;
  std::optional<Card> baiCuaTren;  // the card left by the previous seat (its discard or pass)
  std::optional<Card> baiBoc;      // the card just drawn (or returned as drawn) by the current seat
  int hangVuaDanh = -1;            // the seat whose row holds the card just discarded or drawn
  int nguoiDangChiu = -1;          // the seat that took the last chíu, while its return is owed
  bool isTraCua = false;           // the taker's next discard is a return
  HamVeMang::MangDaDanh mangCacBaiDaDanh{};  // cards seen this game
  bool demDaThay = false;          // the seen cards are being counted
  int iThuTu = 1;                  // the person's rank by score at the deal
  HoiChan hoi = HoiChan::KHONG;    // what the seat to move is asked
  int gheHoi = -1;                 // the seat asked
  bool isKetThucVan = false;
  int nguoiThang = -1;             // the winner, -1 for none (a draw, or not yet)
  DsBai nhomU;                     // the winning group

  static int nguoiCuaTren(int g) { return (g + 3) % 4; }
  static int nguoiCuaDuoi(int g) { return (g + 1) % 4; }
  int soNoc() const { return static_cast<int>(noc.size()) - viTriNoc; }
  const DsBai& cuaTren(int g) const { return ghe[nguoiCuaTren(g)].LBDanh; }
  // The card on the table for the current seat: the drawn card, else the upper discard.
  std::optional<Card> baiTrenBan() const { return baiBoc ? baiBoc : baiCuaTren; }

  // A new deal: these sorted hands (the dealer's has 20), this stock, the scores kept.
  void chia(std::array<DsBai, 4> tay, DsBai nocMoi, int cai, const Card& cardCai, int thuTu, bool demLuon);
  // The turn goes to the next seat (the dealer first).
  int nguoiDanhTiep(DsSuKien& out);

  // The person's rule check of a move (-1: allowed), without changing anything.
  int loiAn(int g, const Card& baiChon) const;
  int loiDanh(int g, const Card& bai) const;
  // No card of the hand may be discarded.
  bool khongDanhDuoc(int g) const;

  // The current seat's moves; false (nothing changed) for one that cannot be
  // made (a card not held, no card to eat, two cards that are no pair).
  bool an(int g, const Card& baiChon, DsSuKien& out);
  bool boc(int g, DsSuKien& out);
  bool duoi(int g, DsSuKien& out);
  // A discard; a return when isTraCua (it goes into the current seat's row).
  bool danh(int g, const Card& bai, DsSuKien& out);

  // The seat that wins on the drawn card (asked from the drawer on in play
  // order), -1 for none; a computer lets a win of 3 points or less go under
  // 4-11; the person is asked unless it gave up a win (save advanced rules).
  int timNguoiU(const LuatChan& luat) const;
  // Whether seat g wins on card (its Chi chi restriction included).
  bool coTheU(int g, const Card& card, const LuatChan& luat) const;
  // The dealt hand of the dealer wins.
  bool thienU() const;
  // Records the win of seat g on the drawn card (none: the dealt hand).
  void u(int g, bool theoBaiBoc, DsSuKien& out);

  // The chíu check on the card on the table: the first computer in seat order
  // with three identical cards, else the person (unless báo); -1 for nobody.
  int timNguoiChiu() const;
  // Seat g takes the card on the table by chíu; true when it wins by it.
  bool chiu(int g, DsSuKien& out);
  // The chíu needs no return (the taker is the next seat, the card a discard):
  // the turn has moved to the taker.
  bool chiuKhongTra = false;

  // Every card accounted for: hands, eaten lists, rows and stock (100).
  std::string kiemTra() const;

 private:
  // What the taken card was, for where its return goes.
  static constexpr int TRA_DANH = 0;      // the current seat's discard
  static constexpr int TRA_BOC_KHAC = 1;  // the current seat's drawn card, taken by another
  static constexpr int TRA_BOC_MINH = 2;  // the taker's own drawn card
  void demThay(const Card& c);
  void layKhoiHang(int hang, const Card& c);
  int traLoai_ = TRA_DANH;
  int gheDatBai_ = -1;  // the seat that laid the card on the table down
};

}  // namespace Chan
