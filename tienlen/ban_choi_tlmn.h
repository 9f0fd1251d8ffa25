#pragma once
// The Tiến lên table: one game after another at four seats, each game one
// routine that reads like the game: deal, the instant-win check, turns until
// the end (the next seat, its decision, the play laid down), settle. Every
// wait is in virtual seconds on the engine's scheduler and goes through the
// frame's cho(), which holds while the table is paused.
//
// Each seat decides through GheQuyetDinhTlmn: the three computer seats by
// their strategy (MayTlmn), the person's seat through the buttons
// (NguoiChoiTlmn and the controls DieuKhienTlmn), or by the automatic player
// through the same taps and buttons. What happens reaches the views as events
// (SuKienTlmn); a headless table has none. Chips move only through the
// ledger (soCai), the person's written through to the purse on every change.
//
//   BanChoiTlmn ban(engine);
//   ban.batDau();                            // the bet, the chips, the first game
//   while (!ban.ketThuc()) engine.scheduler().advanceToNext(1.0);
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/signal.h"
#include "shell/ham_he_thong.h"
#include "table/ban_khung.h"
#include "table/quyet_dinh.h"
#include "tienlen/bo_bai.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/tinh_danh.h"
#include "tienlen/van_tlmn.h"

namespace tlmn {

class BanChoiTlmn;
using GheQuyetDinhTlmn = table::GheQuyetDinh<BanChoiTlmn, NuocDi>;
using NguoiXemTlmn = table::NguoiXem<SuKienTlmn>;

// A computer seat: the strategy on its grouped hand, then its thinking time.
class MayTlmn : public table::GheQuyetDinhNgay<BanChoiTlmn, NuocDi> {
 public:
  bool quyetDinhNgay(BanChoiTlmn& ban, int ghe, NuocDi& nuoc, double& giay) override;
  // The play the strategy picks for seat ghe now, checked against the rules:
  // a refused play (logged) passes, a lead is never passed.
  static NuocDi chon(BanChoiTlmn& ban, int ghe);
};

// The person's controls as values: the selection in the hand and the play,
// pass, clear and play-fast buttons. The views show them and pass taps in; the
// automatic player taps the same way.
class DieuKhienTlmn {
 public:
  explicit DieuKhienTlmn(BanChoiTlmn& ban) : ban_(ban) {}

  bool hienNut = false;        // play and pass show: the person's turn
  bool hienBo = false;         // pass shows: there is a play to beat
  bool danhDuoc = false;       // play is enabled: the selection may be played
  bool hienDanhNhanh = false;  // play fast shows (the person is out, the game goes on)
  DanhSachBC chon;             // the selection, ascending

  // A tap on a card of the hand: selects it with the combination it completes,
  // or puts a selected card back. Leading, a card the completion raised
  // beside the cards the person tapped is taken as the next card of the
  // person's own run: the tap keeps it (a second tap puts it back). False for
  // a card not in the hand.
  bool cham(const BC& c);
  void huyChon();       // Clear
  bool bamDanh();       // Play: the selection, when the rules take it (else a toast)
  bool bamBo();         // Pass
  bool bamDanhNhanh();  // Play fast: shorter waits for the rest of the game
  bool choPhepChiaLai() const { return hienNut; }

  // The person's turn begins and ends (NguoiChoiTlmn).
  void hien();
  void an();
  void vanMoi();  // a new deal: nothing selected, nothing showing

  platform::Signal<NuocDi> quyetDinh;
  std::function<void()> khiDoi;  // the buttons or the selection changed
  // Called as the buttons show, on the table's turn: the automatic player
  // taps and presses here, at the same virtual time.
  std::function<void()> khiHien;
  // A press made while the buttons show but before the seat waits for it
  // (from khiHien) is kept here for the seat to take.
  std::optional<NuocDi> layNuoc();

 private:
  bool gui(NuocDi n);
  void capNhat();
  std::optional<NuocDi> nuocCho_;
  BanChoiTlmn& ban_;
  DanhSachBC truoc_, moi_;
  DanhSachBC daCham_;  // the selected cards the person tapped (the rest the completion added)
};

// The person's seat: shows the buttons and waits for a press (at once when
// one came as they showed: the automatic player's).
class NguoiChoiTlmn : public GheQuyetDinhTlmn {
 public:
  platform::Routine quyetDinh(BanChoiTlmn& ban, int ghe, NuocDi& nuoc) override;
  bool quyetDinhNgay(BanChoiTlmn& ban, int ghe, NuocDi& nuoc, double& giay) override;
};

class BanChoiTlmn : public table::KhungBan {
 public:
  explicit BanChoiTlmn(platform::Engine& engine);
  ~BanChoiTlmn() override;

  platform::Engine& engine;
  shell::HamHeThong heThong;
  VanTlmn van;
  std::int32_t TienCuoc = 50;
  double doiDanh = 0.5;   // wait before a turn is handed on
  double nghiDanh = 0.5;  // a computer seat's thinking time
  int nhatVanTruoc = -1;  // first out in the last game ended by play; kept across games
  std::int64_t tienThang = 0;  // the person's winnings of the last game
  PhanXu phanXuCuoi;           // the last settlement
  // The win weights the computer players read; a room shares them between its tables.
  std::shared_ptr<table::ThongKeThang> thongKe = std::make_shared<table::ThongKeThang>();
  BoBai bobai;
  platform::Random random;     // the game's draws: leader, preset deal, refills, the computer player

  DieuKhienTlmn dieuKhien{*this};
  MayTlmn may;
  NguoiChoiTlmn nguoi;
  std::array<GheQuyetDinhTlmn*, 4> quyetDinh;  // who decides each seat
  std::vector<NguoiXemTlmn*> nguoiXem;         // the views
  // The next game's setup (see table::ThietLap); cleared as it is used.
  table::ThietLap thietLap;

  // ---- table::BanChoi
  void batDau() override;
  void vanMoi() override;
  bool coTheChiaLai() const override;
  std::int64_t tienCuocBan() const override { return TienCuoc; }
  std::int64_t tienThangCuoi() const override { return tienThang; }
  void thongBao(const std::string& text, double giay) override;

  void capNhatTienCuoc(std::int32_t bet);
  void danhNhanh();
  // What the strategy reads for seat ghe, filled again for every decision.
  const BanTinhDanh& banTinhDanh(int ghe);
  void phat(const SuKienTlmn& e) {
    for (NguoiXemTlmn* x : nguoiXem) x->xem(e);
  }
  void tuDongNguoiChoi() override;
  std::function<void(const std::string&, double)> khiThongBao;  // the toast view

 private:
  platform::Routine choiVan() override;
  void chiaBai();
  void ketThucVan();
  void thangTrang(int g);
  void apDungPhanXu(bool thangTrang);
  void tra(const KhoanNo& no, KieuTien kieu);
  // The events the state gave, to the views (none headless).
  void phatHet() {
    if (!nguoiXem.empty())
      for (const SuKienTlmn& e : suKien_) phat(e);
    suKien_.clear();
  }
  void tienMayVanMoi();
  std::vector<SuKienTlmn> suKien_;
  BanTinhDanh banTinh_;
  // This game's remote settings: from its setup (table::ThietLap), else as
  // they were when it began.
  std::int32_t mocDoi_ = 6, doiBai_ = 12, chiaBai_ = 22;
  bool congBang_ = false;
  int caiCoDinh_ = -1;                       // this game's leader and fixed hands
  std::array<std::string, 4> baiCoDinh_;
  bool coBaiNhat_ = false;  // the deal of this game is laid out card by card
  std::unique_ptr<GheQuyetDinhTlmn> tuDong_;  // the automatic player, once asked for
};

}  // namespace tlmn
