#pragma once
// The Tiến lên table on screen: the seats, the two plays in the middle (the
// one to beat in front, the one before it dimmed behind), the person's hand
// fanned at the bottom with its selection, the play, pass, clear, arrange and
// play-fast buttons, the toast, the banner of chops, thối, cóng and instant
// wins, the seats' marks (passed, rank, one card left), the money popups and
// the end panel. It observes the table's events and the person's controls;
// a headless table has no view at all. Taps on the hand and presses of the buttons go to the
// person's controls (DieuKhienTlmn), never to the game directly.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table/bang_bao.h"
#include "table/danh_sach_bai.h"
#include "table/man_hinh.h"
#include "table/qua.h"
#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/view/ghe_view.h"
#include "tienlen/view/ket_thuc_view.h"

namespace tlmn {

class BanTlmnView : public NguoiXemTlmn, public table::ManHinhBan {
 public:
  BanTlmnView(BanChoiTlmn& ban, platform::ui::Node& parent, platform::ui::Tweens& tweens);
  ~BanTlmnView() override;
  BanTlmnView(const BanTlmnView&) = delete;
  BanTlmnView& operator=(const BanTlmnView&) = delete;

  // ---- NguoiXem
  void xem(const SuKienTlmn& e) override;
  // ---- table::ManHinhBan
  void capNhat(double dt) override;
  void datBenNut(bool benTrai) override;
  void hienThongBao(const std::string& text, double giay) override;
  void anKetThuc() override { ktVan->an(); }
  void anNutVideo() override { ktVan->anNutVideo(); }

  BanChoiTlmn& ban;
  platform::ui::Node* goc = nullptr;   // the table's own object
  platform::ui::Node* gNoc = nullptr;  // table centre (the backs of a deal)
  std::array<GheView, 4> ghe;
  std::unique_ptr<table::DanhSachBai> dsVuaDanh, dsDanh;
  platform::ui::Button* btDanh = nullptr;
  platform::ui::Button* btBo = nullptr;
  platform::ui::Button* btDanhNhanh = nullptr;
  platform::ui::Button* btHuyChon = nullptr;
  platform::ui::Button* btXepBai = nullptr;  // the hand by combinations, or back in plain order
  platform::ui::Label* thongBaoLabel = nullptr;
  std::unique_ptr<KetThucVanTlmn> ktVan;
  std::unique_ptr<table::Qua> qua;  // the gift box: a game counted at each new game
  std::unique_ptr<table::BangBao> bao;  // chops, thối, cóng, an instant win

 private:
  void capNhatNut();    // the buttons and the selection, from the person's controls
  void vanMoi(bool coHieuUng);
  platform::Routine chiaBai();
  platform::Routine danhBai(int id, std::vector<table::Bai*> views);
  void danh(const SuKienTlmn& e);
  void luotMoi();
  void hienTienBay(int id, std::int64_t soTien);
  void toast(const SuKienTlmn& e);
  void rung();
  void baoCong(int id);
  void veDich(int id);  // a seat's play has landed: out (its rank) or down to one card
  void xoeBai();
  void sapXepTay();  // the hand row in the order the arrange button asks for
  platform::ui::Sprite& taoBaiNoc(int depth, bool scatter);
  platform::Engine& engine_;
  platform::ui::Tweens& tweens_;
  platform::Random randomHienThi_;  // display only (scattered backs, card tilts): never changes a game
  platform::ui::Sprite* nenThongBao_ = nullptr;
  int thongBaoChu_ = 0;  // owner key of the toast's timer
  int chiaChu_ = 0;      // owner key of the deal's and the plays' display routines
  bool dangChia_ = false;
  std::array<int, 4> soBaiHien_{};  // the counts the computer seats show while dealing
  bool xepTheoBo_ = false;  // the hand is arranged by its combinations
  std::string tenCong_;             // the seats named by the cóng banner showing
};

}  // namespace tlmn
