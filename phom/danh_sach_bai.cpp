/*
 * Keeps a row of card views and the matching card values in step with the grid that owns the
 * views. listBai and listBc are filled, erased and cleared together here, so one index serves
 * both. Removing cards also drops their pointers from listChon and baiDuocChon. Sorting rebuilds
 * the row through themDsBai, so pointers to earlier views do not survive it.
 */
#include "phom/danh_sach_bai.h"

#include <algorithm>

#include "phom/sap_xep.h"

namespace Phom {

DanhSachBai::DanhSachBai(platform::ui::Grid* g) : grid(g) {
  if (!grid) {
    luoiRieng_ = std::make_unique<platform::ui::Grid>("DanhSachBai", Bai::RONG / 2, Bai::CAO);
    grid = luoiRieng_.get();
  }
  // Held weakly, so the row can tell that the grid is gone without keeping it alive.
  luoiSong_ = grid->lifeToken();
}

DanhSachBai::~DanhSachBai() {
  // The grid may outlive the row: its views must not call back into it. When
  // the grid went first, the views went with it.
  if (luoiSong_.expired()) return;
  for (Bai* b : listBai) b->dsBai = nullptr;
}

Bai& DanhSachBai::themBai(const BC& card, bool updateDepth, bool makeButton) {
  Bai& view = grid->add<Bai>(card, this);
  view.scale = {SCALE, SCALE};
  listBai.push_back(&view);
  listBc.push_back(view.giaTri());
  if (isDanhDau && card.isCayAn) view.DanhDau(true);
  if (card.isCayGui) view.Gui(true);
  view.enabledButton(makeButton);
  if (updateDepth) danhSoDepth();
  return view;
}

void DanhSachBai::themDsBai(const DanhSach& cards, bool pressable) {
  xoaHetBai();
  for (const BC& c : cards) themBai(c, false, pressable);
  danhSoDepth();
}

void DanhSachBai::xoaBai(const BC& card, bool relayout) {
  auto it = std::find_if(listBai.begin(), listBai.end(), [&](const Bai* b) { return b->GiongNhau(card); });
  if (it == listBai.end()) return;
  Bai* view = *it;
  // The index comes from it, so listBc must be erased before listBai, whose erase invalidates the
  // iterator.
  listBc.erase(listBc.begin() + (it - listBai.begin()));
  listBai.erase(it);
  std::erase(listChon, view);
  if (baiDuocChon == view) baiDuocChon = nullptr;
  // Destroyed last, once no list of the row points to the view.
  if (view->parent()) view->parent()->destroyChild(*view);
  if (relayout) reposition();
}

void DanhSachBai::xoaHetBai() {
  listBai.clear();
  listBc.clear();
  listChon.clear();
  baiDuocChon = nullptr;
  grid->destroyChildren();
}

void DanhSachBai::Chon(Bai& card) {
  baiDuocChon = &card;
  if (chonNhieu) {
    if (std::find(listChon.begin(), listChon.end(), &card) == listChon.end()) listChon.push_back(&card);
    return;
  }
  for (Bai* b : listBai)
    if (b != &card) b->Chon(false);
}

void DanhSachBai::boChon(Bai& card) {
  baiDuocChon = nullptr;
  if (chonNhieu) std::erase(listChon, &card);
}

void DanhSachBai::boHetChon() {
  for (Bai* b : listBai) b->Chon(false);
}

void DanhSachBai::kichHoatChonNhieu(bool on) {
  boHetChon();
  chonNhieu = on;
  listChon.clear();
  baiDuocChon = nullptr;
}

void DanhSachBai::ChonCacPhom(const DanhSach& cards) {
  listChon.clear();
  for (const BC& c : cards)
    for (Bai* b : listBai)
      if (b->GiongNhau(c)) {
        b->Chon(true);
        listChon.push_back(b);
        break;
      }
}

void DanhSachBai::moList() {
  for (Bai* b : listBai) b->DanhDau(true);
}

void DanhSachBai::sapXepLaiBai() {
  DanhSach cards = listBc;
  SapXep::SapXepTuNhoDenTo(cards);
  // Read before the rebuild destroys the views; the first card's state then applies to the whole
  // row, and an empty row gives false.
  const bool pressable = !listBai.empty() && listBai.front()->pressable();
  themDsBai(cards, pressable);
}

void DanhSachBai::reposition() {
  grid->reposition();
  danhSoDepth();
}

DanhSach DanhSachBai::giaTriChon() const {
  DanhSach cards;
  for (const Bai* b : listChon) cards.push_back(b->giaTri());
  return cards;
}

void DanhSachBai::danhSoDepth() {
  // Depths rise by 3 per card: with DEPTH 10, the third card gets 16.
  for (std::size_t k = 0; k < listBai.size(); ++k) listBai[k]->Depth(DEPTH + 3 * static_cast<int>(k));
}

}  // namespace Phom
