#include "table/danh_sach_bai.h"

#include <algorithm>
#include <typeinfo>

namespace table {

DanhSachBai::DanhSachBai(platform::ui::Grid* g, const TenHinhBai& t) : grid(g), ten(&t) {
  if (grid) grid->cellWidth = static_cast<float>(Width);
}

void DanhSachBai::xepLaiLuoi() {
  if (!grid) return;
  // one layout for the whole reordering, not one per view moved
  platform::ui::Grid::Hold giu(grid);
  const bool noiKhac = std::any_of(listBai.begin(), listBai.end(), [this](const Bai* v) {
    return v->parent() && v->parent() != grid;
  });
  if (noiKhac) {
    // views still elsewhere come over in turn
    for (Bai* v : listBai) {
      if (v->parent() == grid) grid->adopt(grid->detach(*v));
      else if (v->parent()) grid->adopt(v->parent()->detach(*v));
    }
  } else {
    grid->moveToBack(listBai);  // the same order, in one pass
  }
  grid->reposition();
}

void DanhSachBai::themBai(Bai& view, bool updateDepth) {
  view.scale = {SCALE, SCALE};
  view.dsBai = this;
  listBai.push_back(&view);
  if (grid) {
    platform::ui::Grid::Hold giu(grid);
    if (view.parent() == grid) grid->adopt(grid->detach(view));
    else if (view.parent()) grid->adopt(view.parent()->detach(view));
  }
  if (updateDepth) capNhatDepth();
}

Bai& DanhSachBai::themBai(int so, int chat, bool clickable, bool smallSuit) {
  Bai* v;
  if (kho_.empty()) {
    v = &grid->add<Bai>(so, chat, *ten, this);
  } else {
    // A kept view was checked to be as built and ended (its life tokens
    // expired) when it was cleared, and nothing reaches it in the store since:
    // it only needs its fields made new.
    std::unique_ptr<platform::ui::Node> n = std::move(kho_.back());
    kho_.pop_back();
    v = static_cast<Bai*>(n.get());
    v->datLai(so, chat, *ten, this);
    grid->adopt(std::move(n));
  }
  v->enabledButton(clickable);
  if (smallSuit) v->hienChatBe();
  v->scale = {SCALE, SCALE};
  listBai.push_back(v);
  return *v;
}

void DanhSachBai::xoaHetBai() {
  listBai.clear();
  WidthChance = Width;
  if (grid) {
    {
      // Views just as they were built are kept (as if destroyed: their life
      // tokens expire); anything else is destroyed.
      platform::ui::Grid::Hold giu(grid);
      while (!grid->children().empty()) {
        std::unique_ptr<platform::ui::Node> n = grid->detach(*grid->children().front());
        // only a plain view can be as built (nguyenBan asks the same)
        platform::ui::Node& node = *n;
        auto* v = typeid(node) == typeid(Bai) ? static_cast<Bai*>(&node) : nullptr;
        if (v && kho_.size() < 52 && v->nguyenBan()) {
          v->expireLifeTokens();
          kho_.push_back(std::move(n));
        }
      }
    }
    grid->cellWidth = static_cast<float>(Width);
  }
}

Bai* DanhSachBai::tim(int so, int chat) const {
  for (Bai* v : listBai)
    if (v->la(so, chat)) return v;
  return nullptr;
}

Bai* DanhSachBai::layRa(int so, int chat) {
  const auto it = std::find_if(listBai.begin(), listBai.end(), [&](Bai* b) { return b->la(so, chat); });
  if (it == listBai.end()) return nullptr;
  Bai* v = *it;
  listBai.erase(it);
  v->dsBai = nullptr;
  // the row spreads out as it shrinks, as for a card removed
  WidthChance += DentaChance;
  if (grid) grid->cellWidth = static_cast<float>(WidthChance);
  return v;
}

void DanhSachBai::xoaMot(int so, int chat) {
  const auto it = std::find_if(listBai.begin(), listBai.end(), [&](Bai* b) { return b->la(so, chat); });
  if (it == listBai.end()) return;
  Bai* v = *it;
  listBai.erase(it);
  if (v->parent()) v->parent()->destroyChild(*v);
}

void DanhSachBai::daXoa(int soLa) {
  // the row is laid out once, in its new order at the new width
  platform::ui::Grid::Hold giu(grid);
  WidthChance += soLa * DentaChance;
  if (grid) grid->cellWidth = static_cast<float>(WidthChance);
  xepLaiLuoi();
  capNhatDepth();
}

void DanhSachBai::datThuTu(std::vector<Bai*> thuTu) {
  if (thuTu == listBai) return;
  listBai = std::move(thuTu);
  platform::ui::Grid::Hold giu(grid);
  xepLaiLuoi();
  capNhatDepth();
}

void DanhSachBai::reposition() {
  if (grid) grid->reposition();
  capNhatDepth();
}

void DanhSachBai::capNhatDepth(int offset) {
  for (size_t k = 0; k < listBai.size(); ++k) listBai[k]->Depth(DEPTH + offset + 1 + 6 * static_cast<int>(k));
}

}  // namespace table
