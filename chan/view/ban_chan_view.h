#pragma once
// The Chắn table on screen: the person's hand as a fan at the bottom with its
// selected card, every seat's discard row and eaten pairs (the eaten card
// above, the hand card below), the stock with its count, the seats' names,
// scores, turn marks and clocks, the buttons Bốc, Ăn, Dưới, Đánh, Chíu, Ù and
// Hủy, the rules label, the toast, the banner (a chíu, a win and by whom, a
// draw, a penalty), the options panel and the result panel with the declaration. It observes the table's events and the person's controls;
// taps and presses go to the controls (DieuKhienChan), never to the game.
#include <array>
#include <memory>
#include <string>

#include "chan/ban_choi_chan.h"
#include "chan/view/ket_thuc_chan_view.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table/bang_bao.h"
#include "table/danh_sach_bai.h"
#include "table/man_hinh.h"

namespace Chan {

// The fan's order: chắn together, then the cards of one value together (a
// ba đầu stays three side by side), highest first.
DsBai thuTuQuat(const DsBai& tay);

class BanChanView : public NguoiXemChan, public table::ManHinhBan {
 public:
  BanChanView(BanChoiChan& ban, platform::ui::Node& parent, platform::ui::Tweens& tweens);
  ~BanChanView() override;
  BanChanView(const BanChanView&) = delete;
  BanChanView& operator=(const BanChanView&) = delete;

  // ---- NguoiXem
  void xem(const SuKienChan& e) override;
  // ---- table::ManHinhBan
  void capNhat(double dt) override;
  void datBenNut(bool) override {}
  void hienThongBao(const std::string& text, double giay) override;
  void anKetThuc() override { ketThuc->an(); }
  void anNutVideo() override {}

  BanChoiChan& ban;
  platform::ui::Node* goc = nullptr;
  std::unique_ptr<table::DanhSachBai> dsTay;
  std::array<std::unique_ptr<table::DanhSachBai>, 4> dsDanh, dsAnTren, dsAnDuoi;
  std::array<platform::ui::Label*, 4> tenGhe{};
  std::array<platform::ui::Sprite*, 4> luot{}, dongHo{};
  platform::ui::Label* lblNoc = nullptr;
  platform::ui::Label* lblLuat = nullptr;
  platform::ui::Label* thongBaoLabel = nullptr;
  platform::ui::Button *btBoc = nullptr, *btAn = nullptr, *btDuoi = nullptr, *btDanh = nullptr, *btChiu = nullptr,
                       *btU = nullptr, *btHuy = nullptr, *btLuat = nullptr, *btCuoc = nullptr, *btNoc = nullptr;
  platform::ui::Node* caiDat = nullptr;  // the options panel
  std::unique_ptr<KetThucChanView> ketThuc;
  std::unique_ptr<table::BangBao> bao;  // a chíu, a win, a draw, a penalty, as they happen

 private:
  void capNhatBan();  // the rows, from the game
  void capNhatNut();  // the buttons and the selection, from the person's controls
  void capNhatLuat();
  void taoCaiDat();
  void toastLoi(const SuKienChan& e);
  void baoPhat(const SuKienChan& e);
  std::string cauVeGhe(int g, const char* keyMay, const char* keyBan) const;
  platform::Engine& engine_;
  platform::ui::Tweens& tweens_;
  platform::ui::Sprite* nenThongBao_ = nullptr;
  int thongBaoChu_ = 0;
  double dongHoLuc_ = 0;  // virtual time the current seat was asked
  int dongHoGhe_ = -1;
  std::array<bool, 3> daBaoPhat_{};  // this game's penalties already announced
  platform::Random ngauNhien_;       // an eat or a pass is heard every other time
};

}  // namespace Chan
