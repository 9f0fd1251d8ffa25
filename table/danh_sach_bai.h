#pragma once
// A row of card views, for every game: a hand, a pile of played cards or a
// revealed hand, laid out in its grid. The row names its cards' pictures by
// its game's TenHinhBai; a tap on one of its cards goes to khiCham.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/node.h"
#include "table/bai.h"

namespace table {

class DanhSachBai {
 public:
  // The row lays its views out in this grid (the row object's own grid).
  DanhSachBai(platform::ui::Grid* grid, const TenHinhBai& ten);
  virtual ~DanhSachBai() = default;
  DanhSachBai(const DanhSachBai&) = delete;
  DanhSachBai& operator=(const DanhSachBai&) = delete;

  std::vector<Bai*> listBai;  // the views, in display order
  platform::ui::Grid* grid = nullptr;
  const TenHinhBai* ten;
  std::int32_t DEPTH = 0;
  float SCALE = 1.0f;
  std::int32_t Width = 40;
  std::int32_t WidthChance = 40;
  std::int32_t DentaChance = 4;
  std::function<void(Bai&)> khiCham;  // a card of the row is tapped

  // A new view of a card at the end of the row.
  Bai& themBai(int so, int chat, bool clickable, bool smallSuit);
  // Takes a view over from elsewhere (another row, a seat) to the end of the row.
  void themBai(Bai& view, bool updateDepth);
  // The row becomes these cards (anything with the fields so and chat).
  template <class C>
  void themDsBai(const std::vector<C>& values, bool clickable, bool smallSuit) {
    xoaHetBai();
    if (!grid) return;
    platform::ui::Grid::Hold giu(grid);
    for (const C& c : values) themBai(c.so, c.chat, clickable, smallSuit);
    capNhatDepth();
  }
  void xoaHetBai();
  // Drops the views of these cards (anything with so and chat), laying the row out again.
  template <class C>
  void xoaBai(const std::vector<C>& cards) {
    for (const C& c : cards) xoaMot(c.so, c.chat);
    daXoa(static_cast<int>(cards.size()));
  }
  Bai* tim(int so, int chat) const;
  // Takes a card's view out of the row (it stays where it is drawn until
  // another row takes it), the cells widening by DentaChance as for a card
  // removed; none when the row has no view of that card.
  Bai* layRa(int so, int chat);
  void reposition();
  void capNhatDepth(int offset = 0);
  // Lays the row out in the order of these cards (anything with so and chat):
  // a hand arranged by its combinations, or back in plain order. Views of
  // cards not named keep their order after the named ones.
  template <class C>
  void sapXepTheo(const std::vector<C>& thuTu) {
    std::vector<Bai*> moi;
    moi.reserve(listBai.size());
    for (const C& c : thuTu)
      for (Bai* v : listBai)
        if (v->la(c.so, c.chat) && std::find(moi.begin(), moi.end(), v) == moi.end()) {
          moi.push_back(v);
          break;
        }
    for (Bai* v : listBai)
      if (std::find(moi.begin(), moi.end(), v) == moi.end()) moi.push_back(v);
    datThuTu(std::move(moi));
  }

 private:
  void datThuTu(std::vector<Bai*> thuTu);  // the same views in a new order
  void xoaMot(int so, int chat);
  void daXoa(int soLa);
  void xepLaiLuoi();  // puts the views back into the grid in list order
  // Views cleared off the row, kept to be made new again by the next fill
  // (a hand row is cleared and filled every deal).
  std::vector<std::unique_ptr<platform::ui::Node>> kho_;
};

}  // namespace table
