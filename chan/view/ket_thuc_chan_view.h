#pragma once
// The Chắn result panel: the result line, the winner's hand laid down in three
// rows (chắn, cạ, the winning group), the declaration panel for the person's
// win (a toggle per cước, the four counters, the preview, Xướng), the stock
// view and the list of cước, and the new-game button.
#include <array>
#include <functional>
#include <memory>

#include "chan/ban_choi_chan.h"
#include "chan/loi.h"
#include "platform/ui/node.h"
#include "table/danh_sach_bai.h"

namespace Chan {

// The texts of the rule errors, by code.
extern const std::array<const char*, Loi::SO_LOI> KEY_LOI;

class KetThucChanView {
 public:
  KetThucChanView(BanChoiChan& ban, platform::ui::Node& parent);

  void hienXuong();   // the person declares
  void hienKetQua();  // the game's result (a win or a draw)
  void hienNoc();     // the stock, after a game
  void hienDsCuoc();  // the list of cước and their points
  void an();
  void capNhatXuong();  // the toggles, counters and preview, from the panel's state
  std::string dongKetQua() const;  // the result line in the player's language

  platform::ui::Node* goc = nullptr;
  platform::ui::Label* dong = nullptr;     // the result line
  platform::ui::Label* xemTruoc = nullptr; // the declaration's preview
  platform::ui::Node* bangXuong = nullptr; // the declaration panel
  platform::ui::Button* nutXuong = nullptr;
  platform::ui::Button* nutVanMoi = nullptr;
  std::array<platform::ui::Button*, 22> nutCuoc{};
  std::array<platform::ui::Button*, 4> nutDem{};
  std::unique_ptr<table::DanhSachBai> hangChan, hangCa, hangU, hangNoc;
  std::function<void()> khiVanMoi;

 private:
  void haBai();
  BanChoiChan& ban_;
};

}  // namespace Chan
