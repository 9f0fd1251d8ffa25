#pragma once
// A row of Phỏm cards on screen: a hand, the discards, the eaten cards or a
// laid-down meld. The row keeps its views and their cards in the same order,
// and the selection: one card, or in multi-select mode a list of chosen cards.
#include <memory>
#include <vector>

#include "phom/bai.h"
#include "phom/bc.h"
#include "platform/ui/node.h"

namespace Phom {

class DanhSachBai {
 public:
  // The row lays its views out in grid, which owns them; without one the row
  // keeps a grid of its own (not in any scene).
  explicit DanhSachBai(platform::ui::Grid* grid = nullptr);
  ~DanhSachBai();
  DanhSachBai(const DanhSachBai&) = delete;
  DanhSachBai& operator=(const DanhSachBai&) = delete;

  int DEPTH = 0;
  float SCALE = 1.0f;
  Bai* baiDuocChon = nullptr;
  std::vector<Bai*> listBai;  // the views, in row order
  DanhSach listBc;            // their cards, same order
  std::vector<Bai*> listChon;
  platform::ui::Grid* grid;
  bool chonNhieu = false;
  bool isDanhDau = false;  // show eaten cards marked

  // Adds a view of card at the end: scaled, marked when the row marks eaten
  // cards and the card was eaten, the sent overlay when it was sent.
  Bai& themBai(const BC& card, bool updateDepth, bool makeButton);
  // Empties the row and shows cards, in order.
  void themDsBai(const DanhSach& cards, bool pressable);
  // Removes the first view of card (by rank and suit).
  void xoaBai(const BC& card, bool relayout);
  void xoaHetBai();

  // card becomes the selected card; in multi-select mode it joins the chosen
  // list, otherwise every other card is lowered.
  void Chon(Bai& card);
  // card was pressed again: the selection is dropped (and it leaves the chosen list).
  void boChon(Bai& card);
  void kichHoatChonNhieu(bool on);
  // The proposal of melds to lay down: the chosen list becomes these cards, raised.
  void ChonCacPhom(const DanhSach& cards);
  // Marks every card of the row (a seat's discards once it has laid down).
  void moList();
  void sapXepLaiBai();
  void reposition();

  DanhSach giaTriChon() const;

 private:
  std::unique_ptr<platform::ui::Grid> luoiRieng_;
  std::weak_ptr<void> luoiSong_;  // expires with the grid (and the views it owns)
  void danhSoDepth();
  void boHetChon();
};

}  // namespace Phom
