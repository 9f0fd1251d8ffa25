#pragma once
// A seat of the Phỏm table on screen: the avatar, the name (the points at
// the end), the chips, the turn marker, the anchor of its rank badge and
// money labels, and its card rows: the hand (the person's face up and
// pressable; a computer seat's face down with its count, laid open at the
// end), the discards, the eaten cards it holds and the melds it laid down.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "phom/van_phom.h"
#include "platform/ui/node.h"
#include "table/danh_sach_bai.h"

namespace Phom {

struct GhePhomView {
  int ID = 0;
  platform::ui::Node* goc = nullptr;
  platform::ui::Label* ten = nullptr;
  platform::ui::Label* tien = nullptr;
  platform::ui::Sprite* denLuot = nullptr;
  platform::ui::Sprite* baiTayUp = nullptr;  // a computer seat's face-down hand
  platform::ui::Label* soBai = nullptr;
  platform::ui::Node* ketQua = nullptr;
  std::unique_ptr<table::DanhSachBai> dsBaiTay, dsBaiDanh, dsBaiAn;
  std::array<std::unique_ptr<table::DanhSachBai>, 4> phomHa;
  std::string sTen;
  std::int64_t tienHien = -1;

  void tao(platform::ui::Node& parent, int id, const std::string& ten, const std::string& avata);
  // The rows as the seat stands (the person's hand is the view's: its order and selection).
  void ve(const GhePhom& g, bool moBai);
  void hienTien(std::int64_t t);
};

// A card of a row with its marks: eaten (card-an), sent (card-gui).
void danhDauBai(table::Bai& v, const BC& c);
// The row's depths renumbered, the marks over their cards.
void capNhatDepth(table::DanhSachBai& row);

}  // namespace Phom
