#pragma once
// The Chắn table: one game after another at four seats, for running points.
// Each game is one routine that reads like the game: the deal with the dealer
// card, the dealt-hand win, then turns until a win or the end of the stock
// (the next seat; it eats the card left on the table or draws; after a draw
// the win check, the chíu check and the stock test; it eats the drawn card or
// passes it; a discard, then the chíu check on it, a return after a chíu),
// then the scores. Every wait is in virtual seconds on the scheduler, followed
// by the pause hold.
//
// Each seat decides through GheQuyetDinhChan: the computers by TinhAn and
// TinhDanh (MayChan), the person through the buttons (NguoiChoiChan and the
// controls DieuKhienChan), or by the automatic player through the same taps
// and buttons. What happens reaches the views as events (SuKienChan); a
// headless table has none. The scores are written to the store on every change.
//
//   BanChoiChan ban(engine);
//   ban.batDau();                  // the stored scores, the first game
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chan/bo_bai.h"
#include "chan/chon_cuoc_xuong.h"
#include "chan/may_choi.h"
#include "chan/van_chan.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/signal.h"
#include "table/ban_khung.h"
#include "table/quyet_dinh.h"

namespace Chan {

class BanChoiChan;
using GheQuyetDinhChan = table::GheQuyetDinh<BanChoiChan, NuocChan>;
using NguoiXemChan = table::NguoiXem<SuKienChan>;

// The table's waits, in seconds.
struct ThoiGianChan {
  static constexpr double DOI_LUOT_MOI = 4;  // a computer's turn before it eats or draws
  static constexpr double DOI_DUOI = 2;
  static constexpr double DOI_DANH = 2;      // a computer's discard, and its eat-or-pass of a drawn card
  static constexpr double DOI_CHIU = 1;
  static constexpr double DOI_TRA_CUA = 2;   // a returned card before the chíu check on it
  static constexpr double DOI_TU_DONG = 10;  // "Chơi nhanh": the person's time
  static constexpr double DOI_TU_DANH_CAI = 11;  // and the dealer's first discard
};

// A computer seat: its decision, then its thinking time.
class MayChan : public table::GheQuyetDinhNgay<BanChoiChan, NuocChan> {
 public:
  bool quyetDinhNgay(BanChoiChan& ban, int ghe, NuocChan& nuoc, double& giay) override;
  static NuocChan chon(BanChoiChan& ban, int ghe);
};

// The person's controls as values: the selected card and the buttons Bốc,
// Ăn, Dưới, Đánh, Chíu, Ù, Hủy, and the declaration panel. The views show
// them and pass taps in; the automatic player taps the same way.
class DieuKhienChan {
 public:
  explicit DieuKhienChan(BanChoiChan& ban) : ban_(ban) {}

  bool hienBoc = false, hienAn = false, hienDuoi = false, hienDanh = false;
  bool hienChiu = false, hienU = false, hienHuy = false;
  bool hienXuong = false;          // the declaration panel
  std::optional<Card> chon;        // the selected hand card
  ChonCuocXuong xuong;             // the declaration panel's state

  // A tap on a hand card: selects it, or deselects it when it was selected.
  bool cham(const Card& c);
  void huyChon();
  bool bamBoc();
  bool bamAn();    // eat the card on the table with the selected card
  bool bamDuoi();
  bool bamDanh();  // discard the selected card
  bool bamChiu();
  bool bamU();
  bool bamHuy();
  bool bamXuong();  // confirm the declaration
  // "Chơi nhanh": the person's time ran out; the automatic action.
  void tuDong();
  bool coNut() const { return hienBoc || hienAn || hienDuoi || hienDanh || hienChiu || hienU || hienHuy || hienXuong; }

  void hien(HoiChan hoi);  // the person is asked
  void an();               // the buttons go
  void vanMoi();

  platform::Signal<NuocChan> quyetDinh;
  std::function<void()> khiDoi;   // the buttons or the selection changed
  std::function<void()> khiHien;  // the buttons show (the automatic player taps here)
  std::optional<NuocChan> layNuoc();
  // A move of the person was refused: the question comes again with the time
  // it had left ("Chơi nhanh"), so a refused move never buys time.
  void biTuChoi() { giuHan_ = true; }
  // "Chơi nhanh": the automatic action in giay seconds (less after a refusal).
  void henTuDong(double giay);
  // The window is away: the person's time stands still; back: it runs on.
  void dungGio();
  void chayTiep();

 private:
  bool gui(NuocChan n);
  std::optional<NuocChan> nuocCho_;
  bool giuHan_ = false;
  double han_ = 0;       // virtual time the automatic action is due
  bool dangHen_ = false;  // the automatic action is scheduled
  double conLai_ = -1;    // the time it had left when the window went away
  BanChoiChan& ban_;
};

// The person's seat: shows the buttons and waits for a press; with "Chơi
// nhanh" the automatic action comes when its time runs out.
class NguoiChoiChan : public GheQuyetDinhChan {
 public:
  platform::Routine quyetDinh(BanChoiChan& ban, int ghe, NuocChan& nuoc) override;
  bool quyetDinhNgay(BanChoiChan& ban, int ghe, NuocChan& nuoc, double& giay) override;
};

class BanChoiChan : public table::KhungBan {
 public:
  explicit BanChoiChan(platform::Engine& engine);
  ~BanChoiChan() override;

  static constexpr std::array<const char*, 4> TEN = {"Bạn", "Chánh Tổng", "Tri Huyện", "Lý Trưởng"};
  static const std::array<const char*, 4> KEY_DIEM;

  platform::Engine& engine;
  VanChan van;
  BoBai boBai;
  platform::Random random;  // the dealer card's position
  int nguoiBocCai = 0;      // the last winner on a drawn card: counts the dealer from it
  std::string ketQua;       // the last game's result line (empty after a draw)
  TongKeNguoiChoi thongKeThang;  // the last winner's statistics as they were scored
  // How the last win was settled, for the views' own texts of the result line.
  struct KetQuaThang {
    enum Loai : std::uint8_t { KHONG, MAY, PHAT, XUONG };
    Loai loai = KHONG;
    bool coGa = true, luat411 = false;
    bool nguoiBao = false;    // MAY: the person paid the winner's points
    DauPhat dau;              // PHAT: the person's marks (a penalty, or treo tranh)
    int thayDoi = 0;          // PHAT, XUONG: the person's change
    TongKeNguoiChoi xuong;    // XUONG: the declared record
    int verdict = 0;
  } ketQuaThang;
  int soVan = 0;            // games played at this table

  DieuKhienChan dieuKhien{*this};
  MayChan may;
  NguoiChoiChan nguoi;
  std::array<GheQuyetDinhChan*, 4> quyetDinh;
  std::vector<NguoiXemChan*> nguoiXem;
  table::ThietLap thietLap;  // the next game's setup; cleared as it is used
  std::function<void(const std::string&, double)> khiThongBao;

  // ---- table::BanChoi
  void batDau() override;
  void vanMoi() override;
  // A new game mid-game (the room's deal-again button), on the person's turn; free.
  bool coTheChiaLai() const override {
    return !ketThuc() && van.gheHoi == 0 && van.hoi != HoiChan::XUONG && van.hoi != HoiChan::KHONG;
  }
  std::int64_t tienCuocBan() const override { return 0; }
  std::int64_t tienThangCuoi() const override { return 0; }
  std::int64_t tienPhatThoat() const override { return 0; }  // leaving a game for points is free
  void thongBao(const std::string& text, double giay) override;
  void tuDongNguoiChoi() override;
  void tamDung() override;
  void tiepTuc() override;

  // The options as they are now (read from the store when they matter).
  LuatChan luat() const;
  bool choiNhanh() const;
  // What a discard decision of seat g reads.
  const BanTinhDanhChan& banTinhDanh(int g);
  void phat(const SuKienChan& e) {
    for (NguoiXemChan* x : nguoiXem) x->xem(e);
  }
  // A person's move checked by the rules; false (with the error shown) when
  // it is refused. Carried out moves may mark the person for a penalty.
  bool anNguoi(const Card& baiChon);
  bool danhNguoi(const Card& bai);
  bool congBang() const { return congBang_; }

 private:
  platform::Routine choiVan() override;
  platform::Routine hoi(int g, HoiChan h, NuocChan& n);
  platform::Routine buocDanh(int g);      // a discard and the chíu check on it
  platform::Routine buocSauBoc(int g);    // after a draw: win, chíu, stock, eat or pass
  platform::Routine buocChiu();           // the chíu check, with the returns it brings
  platform::Routine thang(int g, double doi = 1.0);  // a win: the scores, after doi seconds
  void chiaBai();
  void ketThucVan();
  void hoa();
  void doiDiem(int g, int d);
  void boU();
  void thongTu(int g);  // Thông after a win of seat g
  void phatHet() {
    if (!nguoiXem.empty())
      for (const SuKienChan& e : suKien_) phat(e);
    suKien_.clear();
  }
  std::vector<SuKienChan> suKien_;
  BanTinhDanhChan banTinh_;
  DsBai nocXem_;
  bool congBang_ = false;
  int caiCoDinh_ = -1;
  std::array<std::string, 4> baiCoDinh_;
  std::string nocCoDinh_;
  std::unique_ptr<GheQuyetDinhChan> tuDong_;
};

}  // namespace Chan
