#pragma once
// The Phỏm table on screen: the four seats with their rows, the pile (a
// button: pressing it draws), the pot, the person's buttons (Draw, Eat,
// Discard, Lay down, Ù, Send, Done, Sort and the two that move the selected
// card in the hand), the toast, the banner (table::BangBao: ù and how it was
// made, the pot won, an eat at the eater's fourth turn, the seats móm at the
// pile's end) and the end panel. It observes the table's
// events and the person's controls; a headless table has no view. Taps and
// presses go to the person's controls (DieuKhienPhom), never to the game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "phom/ban_choi_phom.h"
#include "phom/view/ghe_phom_view.h"
#include "phom/view/ket_thuc_phom_view.h"
#include "platform/engine.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table/bang_bao.h"
#include "table/man_hinh.h"
#include "table/qua.h"

namespace Phom {

class BanPhomView : public NguoiXemPhom, public table::ManHinhBan {
 public:
  BanPhomView(BanChoiPhom& ban, platform::ui::Node& parent, platform::ui::Tweens& tweens);
  ~BanPhomView() override;
  BanPhomView(const BanPhomView&) = delete;
  BanPhomView& operator=(const BanPhomView&) = delete;

  void xem(const SuKienPhom& e) override;
  void capNhat(double dt) override;
  void datBenNut(bool) override {}  // the buttons have one place
  void hienThongBao(const std::string& text, double giay) override;
  void anKetThuc() override { ktVan->an(); }
  void anNutVideo() override { ktVan->anNutVideo(); }

  BanChoiPhom& ban;
  platform::ui::Node* goc = nullptr;
  std::array<GhePhomView, 4> ghe;
  platform::ui::Button* bocBai = nullptr;  // the pile
  platform::ui::Label* lblSoCay = nullptr;
  platform::ui::Label* lblGa = nullptr;
  platform::ui::Button *btBoc = nullptr, *btAn = nullptr, *btDanh = nullptr, *btHa = nullptr, *btU = nullptr,
                       *btGui = nullptr, *btXong = nullptr, *btXep = nullptr, *btTrai = nullptr, *btPhai = nullptr;
  platform::ui::Label* thongBaoLabel = nullptr;
  std::unique_ptr<KetThucPhomView> ktVan;
  std::unique_ptr<table::BangBao> bao;  // ù and how, the pot won, a fourth-turn eat, móm
  std::unique_ptr<table::Qua> qua;  // the gift box: a game counted at each new game
  platform::ui::Button* goHd = nullptr;   // the guide button
  platform::ui::Node* guilde = nullptr;   // the guide panel: the rules in the interface's language
  void showGuilde() { guilde->active = true; }
  void closeGuilde() { guilde->active = false; }

 private:
  void vanMoi();
  void veGhe(int g);
  void veTay();      // the person's hand: its order, selection and marks
  void capNhatNut();
  void toast(const SuKienPhom& e);
  // A sentence about a seat: the person's own (key + "_Ban"), or the seat's name in it.
  std::string cau(int g, const std::string& key) const;
  void baoU(const SuKienPhom& e);
  void baoAn(const SuKienPhom& e);
  void baoMom();
  // A seat's payment at an eat: its amount rises from the seat and fades in 2 s.
  void tienBay(int g, std::int64_t soTien);
  void rung();
  platform::Engine& engine_;
  platform::ui::Tweens& tweens_;
  platform::ui::Sprite* nenThongBao_ = nullptr;
  int thongBaoChu_ = 0;  // owner key of the toast's timer
  bool moBai_ = false;   // the hands are shown (the end)
  bool dangLay_ = false; // the person is asked to draw or eat
};

}  // namespace Phom
