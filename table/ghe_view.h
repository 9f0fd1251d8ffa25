#pragma once
// A seat of a card table on screen, for every game that seats four around
// the felt: the avatar in its frame, the name, the chips, the turn ring, the
// cóng stamp, the anchor of its money and rank badges; a computer seat's
// face-down hand with its card count, the backs laid out while dealing and
// the cards it still holds at the end; the person's hand row, fanned at the
// bottom. Its pictures ("den-luot", "cong", "card-back-tay") are the game's.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "table/danh_sach_bai.h"
#include "table/dau_ghe.h"

namespace table {

struct GheView {
  int ID = 0;
  platform::ui::Node* goc = nullptr;          // the seat's own object
  platform::ui::Grid* baiUp = nullptr;        // face-down backs laid out while dealing
  platform::ui::Sprite* baiTayUp = nullptr;   // the face-down hand, half transparent after a pass
  platform::ui::Label* soBaiLable = nullptr;  // cards in hand
  platform::ui::Label* tienLable = nullptr;   // chips
  platform::ui::Sprite* denLuot = nullptr;    // turn marker
  platform::ui::Node* goCong = nullptr;       // cóng badge
  platform::ui::Node* ketQua = nullptr;       // anchor of the money and rank badges
  std::unique_ptr<table::DanhSachBai> dsBaiThoi;  // a computer seat's cards left, shown at the end
  std::unique_ptr<table::DanhSachBai> dsBaiTay;   // the person's hand
  std::int64_t tienHien = -1;                     // the chips the label shows
  DauGhe dau;  // passed tag, the rank as it goes out, one card left
  // The person's chips in plain decimals whatever the amount (else "$" and
  // the digits up to 10,000,000, the short form above).
  bool tienChuSoTron = false;

  // Builds the seat's parts under parent (the table's seat object) and lays
  // them out in the house style; avata is the picture number (1..5); the
  // card rows name their pictures by tenBai.
  void tao(platform::ui::Node& parent, int id, const std::string& ten, int avata, platform::ui::Tweens& tweens,
           const TenHinhBai& tenBai);
  // The chips label: the person's in plain digits up to 10,000,000, "$" first.
  void hienTien(std::int64_t tien);
  void removeBaiUp(int n);
};

}  // namespace table
