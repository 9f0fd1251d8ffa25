#pragma once
// The Phỏm table: one game after another at four seats, each game one
// routine that reads like the game: deal, then turns until ù or the end of
// the pile (the next seat; it eats or draws, discards, lays down at its
// fourth discard and sends), settle. Every wait is in virtual seconds on the
// engine's scheduler, followed by the pause hold.
//
// Each seat decides through GheQuyetDinhPhom: the computer seats by their
// rules (MayPhom), the person's seat through the buttons (DieuKhienPhom), or
// the automatic player through the same taps and buttons. What happens
// reaches the views as events (SuKienPhom); a headless table has none. Chips
// move only through the ledger (soCai, with the pot as a fifth account), the
// person's written through to the purse on every change.
//
//   BanChoiPhom ban(engine);
//   ban.batDau();                            // the bet, the chips, the first game
//   while (!ban.ketThuc()) engine.scheduler().advanceToNext(1.0);
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phom/bo_bai.h"
#include "phom/danh_tinh.h"
#include "phom/tinh_tien.h"
#include "phom/van_phom.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/signal.h"
#include "shell/ham_he_thong.h"
#include "table/ban_khung.h"
#include "table/quyet_dinh.h"

namespace Phom {

class BanChoiPhom;
using GheQuyetDinhPhom = table::GheQuyetDinh<BanChoiPhom, NuocPhom>;
using NguoiXemPhom = table::NguoiXem<SuKienPhom>;

// A computer seat: eats when the rules and its willingness allow, discards
// by TinhDanh; its lay-down and sending are the table's (automatic).
class MayPhom : public table::GheQuyetDinhNgay<BanChoiPhom, NuocPhom> {
 public:
  bool quyetDinhNgay(BanChoiPhom& ban, int ghe, NuocPhom& nuoc, double& giay) override;
  static NuocPhom chon(BanChoiPhom& ban, int ghe);
};

// The person's controls as values: which buttons show, the selected card,
// the cards chosen for a lay-down, and the hand's order on screen. The views
// show them and pass taps in; the automatic player taps the same way.
class DieuKhienPhom {
 public:
  explicit DieuKhienPhom(BanChoiPhom& ban) : ban_(ban) {}

  bool hienAn = false, hienBoc = false, hienDanh = false, hienHa = false;
  bool hienU = false, hienGui = false, hienXong = false, hienXep = true;
  bool chonNhieu = false;           // multi-select (a lay-down)
  std::optional<BC> chon;           // the selected card (discard, send)
  DanhSach listChon;                // the chosen cards of a lay-down
  DanhSach thuTu;                   // the hand as shown: melds, sets, loose cards, or as rearranged
  bool isSapXepPhomCa = true;       // group as the computer does (else also neighbours on sets)
  bool isSapXep = false;            // the hand was just sorted

  // A tap on a card of the hand: selects it (or in multi-select mode adds or
  // removes it); again, drops it. False for a card not in the hand.
  bool cham(const BC& c);
  bool bamAn();
  bool bamBoc();
  bool bamDanh();
  bool bamHa();
  bool bamGui();
  bool bamXong();
  bool bamU();
  bool bamXep();   // Sort: regroup (twice in a row: the other grouping)
  // Moves the selected card one place left or right in the hand as shown.
  bool dichChon(int buoc);
  bool dangCho() const { return hienAn || hienBoc || hienDanh || hienHa || hienU || hienGui || hienXong; }

  void hien(BuocPhom buoc);  // the person is asked (NguoiChoiPhom)
  void an();                 // every action button hides
  void vanMoi();
  // The hand as shown follows the hand after a change: regrouped (nhom), or
  // in its order with the cards that went taken out and a new one at the end.
  void xepLai(bool nhom);

  platform::Signal<NuocPhom> quyetDinh;
  std::function<void()> khiDoi;   // buttons, selection or order changed
  std::function<void()> khiHien;  // the buttons show: the automatic player taps here
  std::optional<NuocPhom> layNuoc();

 private:
  bool gui(NuocPhom n);
  void thongBao(int kieu);
  void doi() {
    if (khiDoi) khiDoi();
  }
  std::optional<NuocPhom> nuocCho_;
  BanChoiPhom& ban_;
};

class NguoiChoiPhom : public GheQuyetDinhPhom {
 public:
  platform::Routine quyetDinh(BanChoiPhom& ban, int ghe, NuocPhom& nuoc) override;
  bool quyetDinhNgay(BanChoiPhom& ban, int ghe, NuocPhom& nuoc, double& giay) override;
};

class BanChoiPhom : public table::KhungBan {
 public:
  // Pauses of the table, in virtual seconds.
  static constexpr double DOI_LUOT_MOI = 2.0;  // before a computer seat eats or draws
  static constexpr double DOI_DANH = 1.0;      // before a computer seat discards
  static constexpr double DOI_CHIA = 0.5;      // after the deal
  static constexpr double DOI_HA_BAI = 0.2;    // from the last discard to the hands shown
  static constexpr double DOI_HA_BAI_SAU_HA = 1.0;  // from the person's lay-down with nothing to send
  static constexpr double DOI_AN_GA = 2.0;     // from ù to the pot's toast (the views)

  explicit BanChoiPhom(platform::Engine& engine);
  ~BanChoiPhom() override;

  platform::Engine& engine;
  shell::HamHeThong heThong;
  VanPhom van;
  std::int32_t TienCuoc = 5;  // until the table starts
  BuocPhom buoc = BuocPhom::LAY;  // what the seat in turn is asked
  int nhatVanTruoc = -1;          // the last winner, first seat of the next game
  std::int64_t tienThang = 0;     // the person's winnings of the last game
  static inline int soVanThang2 = 0;  // games the person has won while the program runs
  std::array<DanhTinh, 4> danhTinh;   // the computer seats' avatars and names (1..3)
  std::array<TinhTien::GheHetVan, 4> listNguoiChoi{};  // the ranking's order, kept from game to game
  std::array<int, 4> hangCuoi{};  // the last game's rank markers by seat (-1 none)
  BoBai bobai;
  platform::Random random;  // the game's draws: chips, refills, the computer players' rolls

  DieuKhienPhom dieuKhien{*this};
  MayPhom may;
  NguoiChoiPhom nguoi;
  std::array<GheQuyetDinhPhom*, 4> quyetDinh;
  std::vector<NguoiXemPhom*> nguoiXem;
  table::ThietLap thietLap;  // the next game's setup; cleared as it is used
  // The next game's pile in card text, next card first (tests); empty: dealt.
  std::string nocCoDinh;
  std::function<void()> khiVanMoi;
  std::function<void(const std::string&, double)> khiThongBao;

  // ---- table::BanChoi
  void batDau() override;
  void vanMoi() override;
  bool coTheChiaLai() const override;
  std::int64_t tienCuocBan() const override { return TienCuoc; }
  std::int64_t tienThangCuoi() const override { return tienThang; }
  void thongBao(const std::string& text, double giay) override;
  void tuDongNguoiChoi() override;

  bool laMay(int g) const { return g != 0; }
  bool congBang() const { return congBang_; }
  // The dead cards a computer seat reads: with fair play the cards any seat
  // can see out of play (discard rows, laid-down melds), built from them.
  MangBai mangDaBiet() const;
  void phat(const SuKienPhom& e) {
    for (NguoiXemPhom* x : nguoiXem) x->xem(e);
  }

 private:
  platform::Routine choiVan() override;
  // The person's lay-down and sending after a discard; u: it ended with ù;
  // doi: the pause before the hands open if the pile is spent.
  platform::Routine luotNguoiHa(int g, bool& u, double& doi);
  void chiaBai();
  bool apDungAn(int g);  // false: the eat is refused
  void haTuDong(int g);
  void uRoi(int g, int cach);  // cach: a CachU
  void ketThucVan();
  void ketThucChung(int thang);
  void tra(const KhoanTraPhom& k);
  void phatHet() {
    if (!nguoiXem.empty())
      for (const SuKienPhom& e : suKien_) phat(e);
    suKien_.clear();
  }
  void tienMayVanMoi();
  std::vector<SuKienPhom> suKien_;
  int cachLay_ = U_CHIA;  // how the seat in turn took its card: U_AN, U_BOC (U_CHIA: none)
  bool congBang_ = false;
  int caiCoDinh_ = -1;
  std::array<std::string, 4> baiCoDinh_;
  std::string nocCoDinh_;
  std::unique_ptr<GheQuyetDinhPhom> tuDong_;
};

}  // namespace Phom
