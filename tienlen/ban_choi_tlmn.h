#pragma once
// The Tiến lên table: one game after another at four seats. It resets the
// table, shuffles and deals, picks the leader, checks the instant wins, hands
// the turn from seat to seat (a new round when everybody else has passed),
// asks the computer seats for their play and waits for the person's buttons,
// lays every play down with its chop bookkeeping, tracks the seats that go
// out and the cóng seats, charges thối and ends the game.
//
// Everything runs on the engine's scheduler in virtual seconds: the deal and
// the laying of a play are routines, the wait for the deal is a repeated poll,
// and every frame the turn driver (moiKhung) starts the routine that waits and
// plays the next turn once the last one has ended (isLuotTiep), unless the game
// has ended or the table is paused. At most one turn is in progress.
//
//   BanChoiTlmn ban(engine, sceneRoot);
//   ban.batDau();                           // table start: reads the bet, deals the first game
//   while (!ban.isKetThucVan) engine.scheduler().advanceToNext(0.1);
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "shell/ham_he_thong.h"
#include "tienlen/bo_bai.h"
#include "tienlen/cho_ngoi.h"
#include "tienlen/danh_sach_bai.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

// Hands set for the next deal instead of the shuffled deck (tests, replays):
// the cards of each seat by seat ID, and the leader (-1: the usual choice).
struct BaiCoDinh {
  std::array<DanhSachBC, 4> tay;
  int cai = -1;
};

// Every chip movement of the current game, in order (the simulator checks them).
struct KhoanTien {
  enum Loai { TRAT, THOI, VE, THANG_TRANG };
  Loai loai;
  int tra;   // seat ID that pays
  int nhan;  // seat ID that receives
  std::int64_t soTien;
};

class BanChoiTlmn : public BanChoiChoNgoi {
 public:
  // Builds the table's parts under parent (the table scene's root).
  BanChoiTlmn(platform::Engine& engine, platform::ui::Node& parent);
  ~BanChoiTlmn() override;
  BanChoiTlmn(const BanChoiTlmn&) = delete;
  BanChoiTlmn& operator=(const BanChoiTlmn&) = delete;

  platform::Engine& engine;
  shell::HamHeThong heThong;

  // ---- seats, in play order: person, seat 1, seat 2, seat 3
  NguoiChoi nguoiChoi;
  May may1, may2, may3;
  std::array<ChoNgoi*, 4> cacGhe;  // by seat ID
  ChoNgoi& nguoiDanhSau(const ChoNgoi& g) { return *cacGhe[(g.ID + 1) % 4]; }

  // ---- state of the game
  std::int32_t TienCuoc = 50;
  double doiDanh = 0.5;   // wait before a turn is handed on
  double nghiDanh = 0.5;  // a computer seat's thinking time
  ChoNgoi* cai = nullptr;
  ChoNgoi* nhatVanTruoc = nullptr;  // first out in the last game ended by play; kept across games
  ChoNgoi* nguoiDanhTruoc = nullptr;
  ChoNgoi* nguoiDangDanh = nullptr;
  std::vector<Bai*> listBaiVuaDanh;  // the play on the table (views; none when hieuUng is off)
  TrangThaiDanh trangThaiVuaDanhBan;
  std::vector<ChoNgoi*> listHetBai;  // finishing order
  std::int32_t iDiemTrat = 0;
  ChoNgoi* biTrat = nullptr;
  ChoNgoi* nguoiTrat = nullptr;
  bool isChiaXong = false;
  bool isLuotTiep = false;
  bool isKetThucVan = false;
  bool isNguoiKetTiep = false;
  // The person's winnings of the last game (the video reward pays it again).
  std::int64_t tienThang = 0;

  // The person's and the computers' win weights (program lifetime, read by
  // the computer player's exchange).
  static inline float vanThang = 1.0f;
  static inline std::int32_t vanThua = 1;

  // ---- the room's part: pause flag and the running wait-and-play routine
  bool isPause = false;
  platform::RoutineHandle coroutimeDoidanh;

  // ---- cards
  BoBai bobai;
  MangBai mangCacBaiDaDanh{};
  // How many times each card was laid on the table this game (always 0 or 1;
  // the simulator checks it).
  MangBai demDanh{};
  std::optional<BaiCoDinh> baiCoDinh;   // used by the next deal, then cleared
  std::vector<KhoanTien> cacKhoanTien;  // chip movements of this game

  // Called when a seat's turn comes (its turn marker goes on).
  std::function<void(ChoNgoi&)> khiDenLuot;

  // Display steps (card rotations, money popups, dealt backs, the played-card
  // rows, the badges and amounts of the end panel) on; off for fast headless
  // runs, where only the game's own timing remains and the games are the same.
  bool hieuUng = true;

  // ---- parts on screen
  platform::ui::Node* goc = nullptr;   // the table's own object
  platform::ui::Node* gNoc = nullptr;  // table centre
  std::unique_ptr<DanhSachBai> dsVuaDanh, dsDanh;
  platform::ui::Button* btDanh = nullptr;
  platform::ui::Button* btBo = nullptr;
  platform::ui::Button* btDanhNhanh = nullptr;
  platform::ui::Label* mucCuoc = nullptr;
  platform::ui::Label* thongBaoLabel = nullptr;
  std::unique_ptr<KetThucVanTlmn> ktVan;
  platform::ui::Tweens tweens;
  platform::Random random;         // the game's draws: leader, preset deal, the computer player
  platform::Random randomHienThi;  // display only (scattered backs, card tilts): never changes a game

  // ---- operations
  // Table start: bet from the store, chips of the seats, the driver, first game.
  void batDau();
  // A new game (the new-game and deal-again buttons).
  void batDauChoi();
  // Deal again is allowed only while the person's buttons are showing.
  bool coTheChiaLai() const;
  void capNhatTienCuoc(std::int32_t bet);
  void hienTien(ChoNgoi& ghe, std::int64_t soTien);
  void anCacNut();
  void onClickDanhNhanh();
  // Payment rule: the payer loses the amount (never below 0), the receiver
  // gains it in full; both labels are refreshed.
  void chuyenTien(ChoNgoi& tra, ChoNgoi& nhan, std::int64_t soTien, KhoanTien::Loai loai);
  void kiemTraTien();
  void hienThongBao(const std::string& text, double giay);

  // The per-frame driver (registered with the scheduler by batDau).
  void moiKhung();
  void tamDung();  // pause (the app lost focus)
  void tiepTuc();  // resume

  // Pieces of the turn, public for the room and for tests.
  void nguoiDanhTiep();
  bool isBoThong4(const ChoNgoi& g) const;
  // Every card of a play is in the hand, and none is played twice (a
  // computer play that fails this is not laid down).
  static bool trongTay(const std::vector<BC>& cards, const std::vector<BC>& tay);
  ChoNgoi& timNguoiHuongSai(ChoNgoi& tu);
  void luotMoi();
  int soBaiConLaiNhoNhat() const;
  int soNguoiKhongDanh() const;
  void kiemtraCong();
  void ketThucVan();

  // ---- BanChoiChoNgoi
  std::int64_t tienCuocBan() const override { return TienCuoc; }
  const std::vector<BC>& baiVuaDanh() const override { return giaTriVuaDanh_; }
  TrangThaiDanh trangThaiVuaDanh() const override { return trangThaiVuaDanhBan; }
  void themHetBai(ChoNgoi& ghe) override;
  void Danh(ChoNgoi& ghe, const std::vector<Bai*>& views, const TrangThaiDanh& tt) override;
  void BoLuot() override;
  platform::Scheduler* lich() override { return &engine.scheduler(); }
  void thongBao(const std::string& key, double giay) override;
  platform::ui::Button* nutDanh() override { return btDanh; }
  platform::ui::Button* nutBo() override { return btBo; }

 protected:
  // Hooks for the room: the gift box counts a game; the device vibrates.
  virtual void demVanQua() {}
  void rung();

 private:
  platform::Routine chiaBai();
  platform::Routine DoiDanh();
  // Laying a play down: what it changes on the table is booked at once
  // (ghiNuocDanh); the cards then land one by one on the rows (DanhBai, with
  // the display) or together after the same time (choBaiXuong), and the
  // turn goes on (baiDaXuong).
  void ghiNuocDanh(ChoNgoi& ghe, const std::vector<Bai*>& views, const TrangThaiDanh& tt);
  platform::Routine DanhBai(ChoNgoi& ghe, std::vector<Bai*> views);
  platform::Routine choBaiXuong(ChoNgoi& ghe, double giay);
  void baiDaXuong(ChoNgoi& ghe);
  void batDauChoi2();
  void khoiTaoLaiBan();
  void hienNutNguoi();
  void choiMay(May& may);
  platform::ui::Sprite& taoBaiNoc(int depth, bool scatter);
  void xoay(platform::ui::Node& n, int tu, int den);
  // What the strategy reads, filled again in banTinh_ for every computer turn.
  const BanTinhDanh& banTinhDanh();
  BanTinhDanh banTinh_;
  void tinhThoiCuoi();
  bool dangXuLy() const;  // the deal or a play routine is running
  // Views of cards laid on the table are kept, one for each card, when a row
  // is cleared or a headless play lands, and lent to the next headless
  // computer play of that card: a kept view already shows its card, is made
  // clean as it comes in, and stays in the store (outside the scene) while
  // it is lent, as the play only reads its card.
  Bai& layBai(const BC& c);
  void traBai(DanhSachBai& hang);
  void catBai(Bai& v);  // into the store, off its parent, when its card's place is free
  std::array<std::unique_ptr<platform::ui::Node>, 52> khoBai_;
  std::vector<Bai*> viewsMay_;  // a headless computer play's views (the play copies them)

  std::vector<BC> giaTriVuaDanh_;   // values of listBaiVuaDanh, ascending
  int soLanDanh_ = 0;               // plays in the current round
  std::array<int, 4> boLuotTai_{};  // play count of the round at each seat's last pass
  int khungChu_ = 0;                // owner key of the per-frame driver
  int thongBaoChu_ = 0;             // owner key of the toast's timer
  platform::FrameCallbackId khung_ = 0;
  bool coKhung_ = false;
};

}  // namespace tlmn
