#include "tienlen/danh_sach_bai.h"

#include <algorithm>
#include <typeinfo>

#include "tienlen/cho_ngoi.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/tu_dong_chon.h"

namespace tlmn {
namespace {

int khoa(const BC& c) { return c.so * 10 + c.chat; }
bool giong(const BC& a, const BC& b) { return a.so == b.so && a.chat == b.chat; }
bool truocBai(const Bai* a, const Bai* b) { return khoa(*a) < khoa(*b); }
bool truocGiaTri(const BC& a, const BC& b) { return khoa(a) < khoa(b); }

void sapXep(std::vector<Bai*>& ds) {
  // Views are mostly picked in row order, so they are usually in order already
  // (and a stable sort of an ordered list moves nothing).
  if (std::is_sorted(ds.begin(), ds.end(), truocBai)) return;
  std::stable_sort(ds.begin(), ds.end(), truocBai);
}

// The selection after the person taps `tapped`, ascending, into `selection`;
// `truoc` is room for the selection without the tapped card.
void chonVao(const BaiTay& baiTrenTay, const std::vector<BC>& hand, const BC& tapped,
             const std::vector<BC>& selected, const std::vector<BC>& table,
             const TrangThaiDanh& tableVerdict, std::vector<BC>& selection, std::vector<BC>& truoc) {
  truoc.clear();
  for (const BC& c : selected)
    if (!giong(c, tapped)) truoc.push_back(c);
  const std::vector<BC> goiY =
      TudongChon::TuDongChon(baiTrenTay, hand, tapped, truoc, table, tableVerdict);
  if (!goiY.empty()) {
    selection.assign(goiY.begin(), goiY.end());
  } else if (!table.empty()) {
    // Answering: a tap that extends three consecutive pairs into four keeps the
    // selection; any other tap starts over from the tapped card.
    const bool noiDoiThong = (truoc.size() == 6 || truoc.size() == 7) &&
                             truoc[5].so == truoc[0].so + 2 && tapped.so == truoc[5].so + 1;
    if (noiDoiThong)
      selection.assign(truoc.begin(), truoc.end());
    else
      selection.clear();
    selection.push_back(tapped);
  } else {
    selection.assign(truoc.begin(), truoc.end());
    selection.push_back(tapped);
  }
  for (BC& c : selection) c.reSet();
  SapXep::SapXepTuNhoDenTo(selection);
}

}  // namespace

std::vector<BC> giaTriCuaBai(const std::vector<Bai*>& ds) {
  std::vector<BC> v;
  giaTriCuaBai(ds, v);
  return v;
}

void giaTriCuaBai(const std::vector<Bai*>& ds, std::vector<BC>& out) {
  out.clear();
  out.reserve(ds.size());
  for (const Bai* b : ds) out.push_back(b->giaTri());
}

DanhSachBai::DanhSachBai(platform::ui::Grid* g) : grid(g) {
  if (grid) grid->cellWidth = static_cast<float>(Width);
}

std::vector<BC> DanhSachBai::giaTri() const { return giaTriCuaBai(listBai); }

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

void DanhSachBai::ghiBai(Bai& view, bool addValue) {
  view.scale = {SCALE, SCALE};
  listBai.push_back(&view);
  if (addValue) listBc.push_back(view.giaTri());
}

void DanhSachBai::themBai(Bai& view, bool updateDepth, bool addValue) {
  ghiBai(view, addValue);
  if (grid) {
    platform::ui::Grid::Hold giu(grid);
    if (view.parent() == grid) grid->adopt(grid->detach(view));
    else if (view.parent()) grid->adopt(view.parent()->detach(view));
  }
  if (updateDepth) capNhatDepth();
}

void DanhSachBai::themDsBai(const std::vector<Bai*>& views, bool mark) {
  listBai.clear();
  listBc.clear();
  platform::ui::Grid::Hold giu(grid);
  for (Bai* v : views) {
    themBai(*v, false, true);
    if (mark) v->setDanhDau(true);
  }
  capNhatDepth();
}

void DanhSachBai::themDsBai(const std::vector<BC>& values, bool clickable, bool smallSuit) {
  xoaHetBai();
  if (!grid) return;
  platform::ui::Grid::Hold giu(grid);
  for (const BC& c : values) {
    Bai& v = taoBai(c);
    v.enabledButton(clickable);
    if (smallSuit) v.hienChatBe();
    ghiBai(v, true);  // taoBai put it last in the grid already
  }
  capNhatDepth();
}

Bai& DanhSachBai::taoBai(const BC& c) {
  if (kho_.empty()) return grid->add<Bai>(c, this);
  // A kept view was checked to be as built and ended (its life tokens expired)
  // when it was cleared, and nothing reaches it in the store since: it only
  // needs its fields made new.
  std::unique_ptr<platform::ui::Node> n = std::move(kho_.back());
  kho_.pop_back();
  auto* v = static_cast<Bai*>(n.get());
  v->datLai(c.so, c.chat, this);
  return static_cast<Bai&>(grid->adopt(std::move(n)));
}

void DanhSachBai::xoaHetBai() {
  listBai.clear();
  listBc.clear();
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

void DanhSachBai::xoaBai(const std::vector<Bai*>& views) {
  for (const Bai* v : views) {
    auto it = std::find_if(listBai.begin(), listBai.end(), [&](Bai* b) { return giong(*b, *v); });
    if (it != listBai.end()) listBai.erase(it);
    auto jt = std::find_if(listBc.begin(), listBc.end(), [&](const BC& b) { return giong(b, *v); });
    if (jt != listBc.end()) listBc.erase(jt);
  }
  // the row is laid out once, in its new order at the new width
  platform::ui::Grid::Hold giu(grid);
  WidthChance += static_cast<std::int32_t>(views.size()) * DentaChance;
  if (grid) grid->cellWidth = static_cast<float>(WidthChance);
  xepLaiLuoi();
}

void DanhSachBai::xoaBai(const BC& card, bool update) {
  auto it = std::find_if(listBai.begin(), listBai.end(), [&](Bai* b) { return giong(*b, card); });
  if (it == listBai.end()) return;
  Bai* v = *it;
  listBai.erase(it);
  auto jt = std::find_if(listBc.begin(), listBc.end(), [&](const BC& b) { return giong(b, card); });
  if (jt != listBc.end()) listBc.erase(jt);
  if (v->parent()) v->parent()->destroyChild(*v);
  if (update) xepLaiLuoi();
}

void DanhSachBai::loaiBai(Bai& view) {
  auto it = std::find(listBai.begin(), listBai.end(), &view);
  if (it == listBai.end()) return;
  listBai.erase(it);
  auto jt = std::find_if(listBc.begin(), listBc.end(), [&](const BC& b) { return giong(b, view); });
  if (jt != listBc.end()) listBc.erase(jt);
  if (grid) grid->reposition();
}

void DanhSachBai::sapXepLaiBai() {
  sapXep(listBai);
  SapXep::SapXepTuNhoDenTo(listBc);
  xepLaiLuoi();
  capNhatDepth();
}

void DanhSachBai::reposition() {
  if (grid) grid->reposition();
  capNhatDepth();
}

void DanhSachBai::capNhatDepth(int offset) {
  for (size_t k = 0; k < listBai.size(); ++k)
    listBai[k]->Depth(DEPTH + offset + 1 + 6 * static_cast<int>(k));
}

// ---- the person's hand row ----

bool DanhSachBaiNguoiChoi::choiDuoc(const std::vector<BC>& selection,
                                     const std::vector<BC>& table) {
  // A selection in order already is checked as it is: sorting it would move nothing.
  if (std::is_sorted(selection.begin(), selection.end(), truocGiaTri))
    return KiemTra::Danh(selection, table).iKieuTrat != TrangThaiDanh::KHONG_HOP_LE;
  std::vector<BC> s = selection;
  SapXep::SapXepTuNhoDenTo(s);
  return KiemTra::Danh(s, table).iKieuTrat != TrangThaiDanh::KHONG_HOP_LE;
}

KetQuaChon DanhSachBaiNguoiChoi::chon(const BaiTay& baiTrenTay, const std::vector<BC>& hand,
                                      const BC& tapped, const std::vector<BC>& selected,
                                      const std::vector<BC>& table,
                                      const TrangThaiDanh& tableVerdict) {
  KetQuaChon kq;
  std::vector<BC> truoc;
  chonVao(baiTrenTay, hand, tapped, selected, table, tableVerdict, kq.selection, truoc);
  kq.playEnabled = choiDuoc(kq.selection, table);
  return kq;
}

std::vector<BC> DanhSachBaiNguoiChoi::giaTriChon() const { return giaTriCuaBai(listChon); }

void DanhSachBaiNguoiChoi::Chon(Bai& view) {
  static const std::vector<BC> rong;
  const std::vector<BC>& T = banChoi ? banChoi->baiVuaDanh() : rong;
  const TrangThaiDanh ttT = banChoi ? banChoi->trangThaiVuaDanh() : TrangThaiDanh();
  static const BaiTay khongBo;
  const BaiTay& g = baiTrenTay ? *baiTrenTay : khongBo;
  // The same rule as chon(); whether the selection plays is read by capNhatNut
  // from the views that end up selected.
  giaTriCuaBai(listBai, giaTriTay_);
  giaTriCuaBai(listChon, giaTriChon_);
  chonVao(g, giaTriTay_, view.giaTri(), giaTriChon_, T, ttT, chonMoi_, truoc_);
  listChon.clear();
  for (Bai* v : listBai) {
    const bool trong =
        std::any_of(chonMoi_.begin(), chonMoi_.end(), [&](const BC& c) { return giong(c, *v); });
    v->Chon(trong);
    if (trong) listChon.push_back(v);
  }
  sapXep(listChon);
  capNhatNut();
}

void DanhSachBaiNguoiChoi::huyChon(Bai& view) {
  auto it = std::find_if(listChon.begin(), listChon.end(), [&](Bai* b) { return giong(*b, view); });
  if (it != listChon.end()) listChon.erase(it);
  view.Chon(false);
  sapXep(listChon);
  capNhatNut();
}

void DanhSachBaiNguoiChoi::capNhatNut() {
  static const std::vector<BC> rong;
  const std::vector<BC>& T = banChoi ? banChoi->baiVuaDanh() : rong;
  if (banChoi)
    if (platform::ui::Button* b = banChoi->nutDanh()) {
      giaTriCuaBai(listChon, giaTriChon_);
      b->enabled = choiDuoc(giaTriChon_, T);
    }
  if (btnHuyCHon) btnHuyCHon->enabled = !listChon.empty();
}

void DanhSachBaiNguoiChoi::HuyChonTat() {
  for (Bai* v : listBai) v->Chon(false);
  listChon.clear();
  if (btnHuyCHon) btnHuyCHon->enabled = false;
}

void DanhSachBaiNguoiChoi::HuyChonTat(Bai& keep) {
  for (Bai* v : listBai)
    if (v != &keep) v->Chon(false);
}

void DanhSachBaiNguoiChoi::onClickHuyTatCa() {
  for (Bai* v : listBai) v->Chon(false);
  if (banChoi)
    if (platform::ui::Button* b = banChoi->nutDanh()) b->enabled = false;
  listChon.clear();
  if (btnHuyCHon) btnHuyCHon->enabled = false;
}

const std::vector<Bai*>& DanhSachBaiNguoiChoi::BaiDuocChon() {
  sapXep(listChon);
  return listChon;
}

void DanhSachBaiNguoiChoi::BaiDuocChon(std::vector<Bai*> views) { listChon = std::move(views); }

}  // namespace tlmn
