#pragma once
// The Sâm lốc table: one game after another at four seats, each game one
// routine on the table frame that reads like the game: deal, the instant-win
// look, the declare prompt (báo sâm), turns until a play ends the game, settle.
// Every wait is in virtual seconds on the engine's scheduler, followed by the
// frame's pause hold.
//
// Each seat decides through GheQuyetDinhSam: the three computer seats by their
// strategy (MaySam), the person's seat through the buttons (NguoiChoiSam and
// the controls DieuKhienSam), or by the automatic player through the same
// taps and buttons. What happens reaches the views as events (SuKienSam); a
// headless table has none. Chips move only through the ledger (soCai), the
// person's written through to the purse on every change.
//
//   BanChoiSam ban(engine);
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
#include "samloc/bo_bai.h"
#include "samloc/tien_ket_thuc_van.h"
#include "samloc/van_sam.h"
#include "shell/ham_he_thong.h"
#include "table/ban_khung.h"
#include "table/quyet_dinh.h"

namespace SamLoc {

class BanChoiSam;
using GheQuyetDinhSam = table::GheQuyetDinh<BanChoiSam, NuocDiSam>;
using NguoiXemSam = table::NguoiXem<SuKienSam>;

// A computer seat: the strategy on its grouped hand, then its thinking time.
class MaySam : public table::GheQuyetDinhNgay<BanChoiSam, NuocDiSam> {
 public:
  bool quyetDinhNgay(BanChoiSam& ban, int ghe, NuocDiSam& nuoc, double& giay) override;
  // The move the strategy picks for seat ghe now: never going out on a play
  // that starts with a 2 (it passes instead).
  static NuocDiSam chon(BanChoiSam& ban, int ghe);
};

// The person's selection rule: a tapped card brings in the combination the
// completion offers; when it offers nothing the tap joins the selection (so
// any legal answer can be put together by hand), except against a single,
// where the tapped card alone is selected. The selection keeps tap order.
struct ChonBaiSam {
  static DanhSachBC chonVao(const Cards::BaiTay& baiTrenTay, const DanhSachBC& hand, const BC& tapped,
                            const DanhSachBC& selected, const DanhSachBC& table, const TrangThaiDanh& tableVerdict);
  // The selection, as tapped, beats the table (or may lead).
  static bool choiDuoc(const DanhSachBC& selection, const DanhSachBC& table);
};

// The person's controls as values: the selection in the hand, the play and
// pass buttons, and the declare and decline buttons of the báo-sâm prompt.
class DieuKhienSam {
 public:
  explicit DieuKhienSam(BanChoiSam& ban) : ban_(ban) {}

  bool hienNut = false;     // play and pass show: the person's turn
  bool hienBo = false;      // pass shows: there is a play to beat
  bool danhDuoc = false;    // play is enabled: the selection may be played
  bool hienBaoSam = false;  // the declare and decline buttons show
  DanhSachBC chon;          // the selection, in tap order

  // A tap on a card of the hand: selects it (with what the completion adds),
  // or puts a selected card back. False for a card not in the hand.
  bool cham(const BC& c);
  // Taps every selected card off (there is no clear button at a Sâm table).
  void boChonTat();
  bool bamDanh();    // Play: the selection, when the rules take it (else the 2 s toast)
  bool bamBo();      // Pass
  bool bamBaoSam();  // Declare Sâm (once, while the prompt shows)
  bool bamHuySam();  // Decline
  bool choPhepChiaLai() const { return hienNut || hienBaoSam; }

  void hien();        // the person's turn begins
  void hienHoiSam();  // the declare prompt
  void an();
  void vanMoi();  // a new deal: nothing selected, nothing showing

  platform::Signal<NuocDiSam> quyetDinh;
  std::function<void()> khiDoi;   // the buttons or the selection changed
  std::function<void()> khiHien;  // the buttons show (the automatic player presses here)
  std::optional<NuocDiSam> layNuoc();

 private:
  bool gui(NuocDiSam n);
  void capNhat();
  std::optional<NuocDiSam> nuocCho_;
  BanChoiSam& ban_;
};

// The person's seat: shows its buttons (the prompt or the turn) and waits.
class NguoiChoiSam : public GheQuyetDinhSam {
 public:
  platform::Routine quyetDinh(BanChoiSam& ban, int ghe, NuocDiSam& nuoc) override;
  bool quyetDinhNgay(BanChoiSam& ban, int ghe, NuocDiSam& nuoc, double& giay) override;
};

// The settled game, as the end panel shows it.
struct KetQuaSam {
  int kieu = -1;                 // a KieuKetThuc, or KET_THUC_THANG_TRANG
  std::array<int, 4> list{};     // the panel's order of seats (listHetBai)
  Cards::KetQuaTien tien;        // amounts in list order
};

class BanChoiSam : public table::KhungBan {
 public:
  explicit BanChoiSam(platform::Engine& engine);
  ~BanChoiSam() override;

  platform::Engine& engine;
  shell::HamHeThong heThong;
  VanSam van;
  std::int32_t TienCuoc = 50;
  double doiDanh = 1.0;   // wait before a turn is handed on
  double nghiDanh = 0.5;  // a computer seat's thinking time
  int nhatVanTruoc = -1;  // the seat that went out (or won at once) last; kept across games
  int mayBaoSam = -1;     // the computer seat dealt a preset hand this game: it declares
  std::int64_t tienThang = 0;  // the person's winnings of the last game
  KetQuaSam ketQua;            // the last settlement
  Cards::BoBai bobai;
  platform::Random random;  // the game's draws: leader, preset deal, refills, the computer player

  DieuKhienSam dieuKhien{*this};
  MaySam may;
  NguoiChoiSam nguoi;
  std::array<GheQuyetDinhSam*, 4> quyetDinh;  // who decides each seat
  std::vector<NguoiXemSam*> nguoiXem;         // the views
  table::ThietLap thietLap;                   // the next game's setup; cleared as it is used
  int baoSamCoDinh = -1;  // with fixed hands: the computer seat that declares (tests); cleared as used

  // ---- table::BanChoi
  void batDau() override;
  void vanMoi() override;
  bool coTheChiaLai() const override;
  std::int64_t tienCuocBan() const override { return TienCuoc; }
  std::int64_t tienThangCuoi() const override { return tienThang; }
  std::int64_t tienPhatThoat() const override { return 10 * static_cast<std::int64_t>(TienCuoc); }
  void thongBao(const std::string& text, double giay) override;
  void tuDongNguoiChoi() override;

  void capNhatTienCuoc(std::int32_t bet);
  const TuDong::BanTinhDanh& banTinhDanh();
  void phat(const SuKienSam& e) {
    for (NguoiXemSam* x : nguoiXem) x->xem(e);
  }
  std::function<void(const std::string&, double)> khiThongBao;  // the toast view

 private:
  platform::Routine choiVan() override;
  void chiaBai();
  void thangTrang(int g);
  void ketThucVan();
  void apDungKetQua(int kieu);
  void demThang(int g);
  void tra(const KhoanNoSam& no, KieuTienSam kieu);
  void phatHet() {
    if (!nguoiXem.empty())
      for (const SuKienSam& e : suKien_) phat(e);
    suKien_.clear();
  }
  void tienMayVanMoi();
  std::vector<SuKienSam> suKien_;
  TuDong::BanTinhDanh banTinh_;
  bool congBang_ = false;
  int caiCoDinh_ = -1;
  std::array<std::string, 4> baiCoDinh_;
  bool coBaiNhat_ = false;  // the deal is laid out card by card
  std::unique_ptr<GheQuyetDinhSam> tuDong_;
};

}  // namespace SamLoc
