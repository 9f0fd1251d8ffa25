#pragma once
// A Phỏm card on screen: the card value with its face picture, the "marked"
// overlay (eaten cards, a seat's discards once it has laid down) and the "sent"
// overlay (a card sent onto another seat's meld). Pressing a pressable card
// selects it, or drops the selection.
#include <string>

#include "phom/bc.h"
#include "platform/ui/node.h"

namespace Phom {

class DanhSachBai;

class Bai : public platform::ui::Node, public BC {
 public:
  static constexpr float DO_NANG_CHON = 20;  // a selected card's face is raised this far
  static constexpr float RONG = 80, CAO = 110;
  // Overlay pictures of the atlas.
  static constexpr const char* HINH_DANH_DAU = "card-danh-dau";
  static constexpr const char* HINH_GUI = "card-gui";

  Bai();
  explicit Bai(const BC& card, DanhSachBai* row = nullptr);

  void init(int so, int chat, bool isCayAn, bool isCayGui, DanhSachBai* row);
  BC giaTri() const { return static_cast<const BC&>(*this); }

  bool Chon() const { return chon; }
  void Chon(bool on);
  void DanhDau(bool on);
  void Gui(bool on);
  int Depth() const { return depth_; }
  void Depth(int d);
  void enabledButton(bool on);
  bool pressable() const;
  // The person presses the card.
  void onClick();

  bool chon = false;
  bool danhDau = false;
  bool gui = false;
  DanhSachBai* dsBai = nullptr;
  platform::ui::Sprite* matNgua = nullptr;
  platform::ui::Sprite* goDanhDau = nullptr;
  platform::ui::Sprite* goGui = nullptr;
  platform::ui::Button* nut = nullptr;

 private:
  int depth_ = 0;
};

}  // namespace Phom
