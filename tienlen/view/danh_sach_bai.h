#pragma once
// A row of card views: a hand, a pile of played cards or a revealed hand; and
// the person's hand row with its selection.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/node.h"
#include "tienlen/bai_tay.h"
#include "tienlen/bai_view.h"
#include "tienlen/bc.h"
#include "tienlen/trang_thai_danh.h"

namespace tlmn {

class BanChoiChoNgoi;

// The cards of some views, as values, in the same order.
std::vector<BC> giaTriCuaBai(const std::vector<Bai*>& views);
// The same into out (replacing what it held, keeping its room).
void giaTriCuaBai(const std::vector<Bai*>& views, std::vector<BC>& out);

class DanhSachBai {
 public:
  // The row lays its views out in this grid (the row object's own grid).
  explicit DanhSachBai(platform::ui::Grid* grid = nullptr);
  virtual ~DanhSachBai() = default;
  DanhSachBai(const DanhSachBai&) = delete;
  DanhSachBai& operator=(const DanhSachBai&) = delete;

  std::vector<Bai*> listBai;  // the views, in display order
  std::vector<BC> listBc;     // the same cards as values, where the row keeps them
  platform::ui::Grid* grid = nullptr;
  std::int32_t DEPTH = 0;
  float SCALE = 1.0f;
  std::int32_t Width = 40;
  std::int32_t WidthChance = 40;
  std::int32_t DentaChance = 4;

  void themBai(Bai& view, bool updateDepth, bool addValue);
  void themDsBai(const std::vector<Bai*>& views, bool mark);
  void themDsBai(const std::vector<BC>& values, bool clickable, bool smallSuit);
  void xoaHetBai();
  void xoaBai(const std::vector<Bai*>& views);
  void xoaBai(const BC& card, bool update);
  void loaiBai(Bai& view);
  void sapXepLaiBai();
  void reposition();
  void capNhatDepth(int offset = 0);

  std::vector<BC> giaTri() const;  // the views' cards, in row order

 protected:
  void xepLaiLuoi();  // puts the views back into the grid in list order

 private:
  // Views cleared off the row, kept to be made new again by the next fill
  // (a hand row is cleared and filled every deal).
  std::vector<std::unique_ptr<platform::ui::Node>> kho_;
  Bai& taoBai(const BC& c);
  // The row's own part of adding a view: its scale and its place in the lists.
  void ghiBai(Bai& view, bool addValue);
};

// The outcome of one tap on the person's hand.
struct KetQuaChon {
  std::vector<BC> selection;  // ascending
  bool playEnabled = false;
};

class DanhSachBaiNguoiChoi : public DanhSachBai {
 public:
  using DanhSachBai::DanhSachBai;

  std::vector<Bai*> listChon;
  platform::ui::Button* btnHuyCHon = nullptr;
  BanChoiChoNgoi* banChoi = nullptr;
  const BaiTay* baiTrenTay = nullptr;  // the person's grouping (for the completion)

  // The selection rule on values: the person taps `tapped` (a card of hand);
  // selected is the selection before the tap, table the play to beat.
  static KetQuaChon chon(const BaiTay& baiTrenTay, const std::vector<BC>& hand, const BC& tapped,
                         const std::vector<BC>& selected, const std::vector<BC>& table,
                         const TrangThaiDanh& tableVerdict);
  static bool choiDuoc(const std::vector<BC>& selection, const std::vector<BC>& table);

  void Chon(Bai& view);
  void huyChon(Bai& view);
  void HuyChonTat();
  void HuyChonTat(Bai& keep);
  void onClickHuyTatCa();
  const std::vector<Bai*>& BaiDuocChon();
  void BaiDuocChon(std::vector<Bai*> views);
  std::vector<BC> giaTriChon() const;

 private:
  void capNhatNut();
  // Kept between taps so the lists keep their room: the hand's and the
  // selection's values, the selection without the tapped card, the new one.
  std::vector<BC> giaTriTay_, giaTriChon_, truoc_, chonMoi_;
};

}  // namespace tlmn
