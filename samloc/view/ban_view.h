#pragma once
// The Sâm table on screen: the seats (with the báo-sâm and one-card badges,
// the passed tag kept until the round ends, and no card counts), the
// two plays in the middle (the one to beat in front, the one before it dimmed
// behind), the person's hand fanned at the bottom with its selection in tap
// order, the play and pass buttons, the declare and decline buttons of the
// báo-sâm prompt, the toast, the banner of chops (and chops of a chop), thối
// 2, a Sâm declared, won or broken and an instant win, the money popups and
// the end panel. It observes the table's events and the person's
// controls; a headless table has no view at all. Taps and presses go to the
// person's controls (DieuKhienSam), never to the game directly.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "samloc/ban_choi_sam.h"
#include "samloc/view/ket_thuc_view.h"
#include "table/bang_bao.h"
#include "table/danh_sach_bai.h"
#include "table/ghe_view.h"
#include "table/man_hinh.h"
#include "table/qua.h"

namespace SamLoc::View {

class BanSamView : public NguoiXemSam, public table::ManHinhBan {
 public:
  BanSamView(BanChoiSam& ban, platform::ui::Node& parent, platform::ui::Tweens& tweens);
  ~BanSamView() override;
  BanSamView(const BanSamView&) = delete;
  BanSamView& operator=(const BanSamView&) = delete;

  // ---- NguoiXem
  void xem(const SuKienSam& e) override;
  // ---- table::ManHinhBan
  void capNhat(double dt) override;
  void datBenNut(bool benTrai) override;
  void hienThongBao(const std::string& text, double giay) override;
  void anKetThuc() override { ktVan->an(); }
  void anNutVideo() override { ktVan->anNutVideo(); }

  BanChoiSam& ban;
  platform::ui::Node* goc = nullptr;
  platform::ui::Node* gNoc = nullptr;
  std::array<table::GheView, 4> ghe;
  std::array<platform::ui::Sprite*, 4> goBaoSam{};   // the báo-sâm badge of each seat
  std::array<platform::ui::Sprite*, 4> goBao1Cay{};  // the one-card badge of each seat (its only one-card mark)
  std::unique_ptr<table::DanhSachBai> dsVuaDanh, dsDanh;
  platform::ui::Button* btDanh = nullptr;
  platform::ui::Button* btBo = nullptr;
  platform::ui::Button* btBaoSam = nullptr;
  platform::ui::Button* btHuySam = nullptr;
  platform::ui::Label* hoiBaoSam = nullptr;
  platform::ui::Label* thongBaoLabel = nullptr;
  std::unique_ptr<KetThucVanSam> ktVan;
  std::unique_ptr<table::Qua> qua;  // the gift box: a game counted at each new game
  std::unique_ptr<table::BangBao> bao;  // chops, thối 2, the Sâm declared, won or broken, an instant win

 private:
  void capNhatNut();
  void vanMoi(bool coHieuUng);
  platform::Routine chiaBai();
  void danh(const SuKienSam& e);
  void luotMoi();
  void anBao();
  void hienTienBay(int id, std::int64_t soTien);
  void toast(const SuKienSam& e);
  void baoChat(const SuKienSam& e);    // a chop, or a chop of a chop
  void baoKetThuc(const SuKienSam& e); // a Sâm won or broken
  void baoRa(const std::string& text, const std::string& amThanh, double giay);
  void datViTriThongBao();
  void rung();
  void xoeBai();
  platform::Engine& engine_;
  platform::ui::Tweens& tweens_;
  platform::Random randomHienThi_;  // display only: never changes a game
  platform::ui::Sprite* nenThongBao_ = nullptr;
  int thongBaoChu_ = 0;
  int chiaChu_ = 0;
  bool dangChia_ = false;
  std::array<int, 4> soBaiHien_{};
  bool chatTruoc_ = false;  // the last play of this round chopped
};

}  // namespace SamLoc::View
