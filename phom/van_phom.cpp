/*
 * Applies the moves of a Phỏm game to its state. A move first checks the rules, then shifts cards
 * between pile, hands, discards and melds, and appends events to out for the caller to show or
 * log. After chia nobody has the turn, so nguoiDanhTiep must run before a draw, an eat or a
 * discard can succeed. Cards that leave a hand for the table are marked in mangCacBaiDaDanh, which
 * tachBai later hands to the sorting.
 */
#include "phom/van_phom.h"

#include <algorithm>

#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"

namespace Phom {

int GhePhom::soDiem() const {
  int d = 0;
  for (const BC& c : lBaiTrenTay) d += c.diem();
  return d;
}

void VanPhom::chia(std::array<DanhSach, SO_GHE> tay, DanhSach pile, int dau) {
  for (int g = 0; g < SO_GHE; ++g) {
    ghe[g] = GhePhom{};
    ghe[g].lBaiTrenTay = std::move(tay[g]);
    // Rebuilds the cards from rank and suit alone, so an eaten mark left on a card passed in does
    // not enter the new game.
    for (BC& c : ghe[g].lBaiTrenTay) c = BC(c.so, c.chat);
  }
  noc = std::move(pile);
  baiCuaTren.reset();
  // cai is used up by the first turn, caiDau keeps the first seat for the whole game, and haDau
  // starts there and moves on with each eat.
  cai = caiDau = haDau = dau;
  nguoiDangDanh = nguoiDanhTruoc = -1;
  listHaPhom.clear();
  demNguoiHaphom = 0;
  HamVeMang::reSetMang(mangCacBaiDaDanh);
  isKetThucVan = false;
  nguoiU = -1;
}

// With dau = 2 the first call gives the turn to seat 2 and sets cai to -1; the next calls give 3,
// then 0. After the first call nguoiDanhTruoc is still -1, so coTheAn refuses the first seat.
int VanPhom::nguoiDanhTiep(std::vector<SuKienPhom>& out) {
  nguoiDanhTruoc = nguoiDangDanh;
  if (cai >= 0) {
    nguoiDangDanh = cai;
    cai = -1;
  } else {
    nguoiDangDanh = sau(nguoiDangDanh);
  }
  out.push_back({SuKienPhom::DEN_LUOT, nguoiDangDanh});
  return nguoiDangDanh;
}

bool VanPhom::coTheAn() const {
  if (!baiCuaTren || nguoiDangDanh < 0 || nguoiDanhTruoc < 0 || isKetThucVan) return false;
  const GhePhom& bi = ghe[nguoiDanhTruoc];
  // The card must still be the last discard of the seat before; otherwise an would pop a different
  // card from that row.
  if (bi.lBaiDanh.empty() || !(bi.lBaiDanh.back() == *baiCuaTren)) return false;
  const GhePhom& g = ghe[nguoiDangDanh];
  return TinhAn::An(g.lBaiTrenTay, g.anTrenTay(), *baiCuaTren, false, 0, 0);
}

bool VanPhom::boc(std::vector<SuKienPhom>& out) {
  if (noc.empty() || nguoiDangDanh < 0 || isKetThucVan) return false;
  const BC c = noc.front();
  noc.erase(noc.begin());
  ghe[nguoiDangDanh].lBaiTrenTay.push_back(c);
  // Drawing gives up the discard on the table, so the same turn cannot eat it afterwards.
  baiCuaTren.reset();
  SuKienPhom e{SuKienPhom::BOC, nguoiDangDanh};
  e.bai = c;
  out.push_back(e);
  return true;
}

std::optional<VanPhom::KhoanAn> VanPhom::an(std::vector<SuKienPhom>& out) {
  if (!coTheAn()) return std::nullopt;
  // Taken before anything moves: the transfer at the end can change the eater's own discard count
  // and so the value of lan4. With 3 discards lan4 is true and the event carries 3, otherwise 1.
  KhoanAn k{nguoiDangDanh, nguoiDanhTruoc, ghe[nguoiDangDanh].lBaiDanh.size() > 2};
  BC c = *baiCuaTren;
  baiCuaTren.reset();
  // The eaten card leaves the discards before chuyenBai counts them, as the transfer rule works on
  // the counts without it.
  ghe[k.biAn].lBaiDanh.pop_back();
  c.isCayAn = true;
  GhePhom& g = ghe[k.nguoiAn];
  g.lBaiTrenTay.push_back(c);
  g.lBaiAn.push_back(c);
  SuKienPhom e{SuKienPhom::AN, k.nguoiAn, k.biAn};
  e.bai = c;
  e.kieu = k.lan4 ? 3 : 1;
  out.push_back(e);
  chuyenBai(k.biAn, out);
  return k;
}

// Example: seats 0 and 1 have discarded once each and seat 2 eats from seat 1, with dau at 0. The
// counts are then 1, 0, 0, 0; since 0 < 1 a discard moves, giving 0, 1, 0, 0, and dau becomes 1.
// dau advances even when nothing moves.
bool VanPhom::chuyenBai(int biAn, int& dau, std::array<int, SO_GHE>& soBaiDanh) {
  const bool chuyen = soBaiDanh[biAn] < soBaiDanh[dau];
  if (chuyen) {
    --soBaiDanh[dau];
    ++soBaiDanh[biAn];
  }
  dau = sau(dau);
  return chuyen;
}

void VanPhom::chuyenBai(int biAn, std::vector<SuKienPhom>& out) {
  std::array<int, SO_GHE> dem{};
  for (int g = 0; g < SO_GHE; ++g) dem[g] = static_cast<int>(ghe[g].lBaiDanh.size());
  // The giving seat is saved first because the call below advances haDau. A true result means that
  // seat had more discards than biAn, so its row is not empty and back() is valid.
  const int tu = haDau;
  if (!chuyenBai(biAn, haDau, dem)) return;
  const BC c = ghe[tu].lBaiDanh.back();
  ghe[tu].lBaiDanh.pop_back();
  ghe[biAn].lBaiDanh.push_back(c);
  SuKienPhom e{SuKienPhom::CHUYEN_BAI, tu, biAn};
  e.bai = c;
  out.push_back(e);
}

bool VanPhom::danhDuoc(int g, const BC& card) const {
  const GhePhom& x = ghe[g];
  if (!HamVeMang::chua(x.lBaiTrenTay, card)) return false;
  const DanhSach an = x.anTrenTay();
  if (KiemTraDanh::Danh(x.lBaiTrenTay, an, card)) return true;
  // A card that Danh refuses may still go when it is in the list of discards offered for this
  // hand.
  return HamVeMang::chua(KiemTraDanh::danhDuoc(x.lBaiTrenTay, an), card);
}

bool VanPhom::danh(const BC& card, std::vector<SuKienPhom>& out) {
  if (nguoiDangDanh < 0 || isKetThucVan || !danhDuoc(nguoiDangDanh, card)) return false;
  GhePhom& g = ghe[nguoiDangDanh];
  // The discard is rebuilt without the marks of the card passed in.
  BC c(card.so, card.chat);
  HamVeMang::xoaBC(g.lBaiTrenTay, c);
  g.lBaiDanh.push_back(c);
  HamVeMang::danhDau(mangCacBaiDaDanh, c);
  baiCuaTren = c;
  SuKienPhom e{SuKienPhom::DANH, nguoiDangDanh};
  e.bai = c;
  out.push_back(e);
  return true;
}

// Sorting works on a copy of each meld. The list da catches a card used twice, within one meld or
// across two, and the eaten mark is read from the hand's card, not from the caller's copy. A meld
// with two eaten cards is refused.
bool VanPhom::phomHopLe(int g, const std::vector<DanhSach>& melds) const {
  if (melds.empty()) return false;
  DanhSach da;
  for (DanhSach m : melds) {
    SapXep::SapXepTuNhoDenTo(m);
    if (!KiemTraPhom::IsPhomDoc(m) && !KiemTraPhom::IsPhomNgang(m)) return false;
    int an = 0;
    for (const BC& c : m) {
      const auto it = std::find(ghe[g].lBaiTrenTay.begin(), ghe[g].lBaiTrenTay.end(), c);
      if (it == ghe[g].lBaiTrenTay.end() || HamVeMang::chua(da, c)) return false;
      an += it->isCayAn ? 1 : 0;
      da.push_back(c);
    }
    if (an > 1) return false;
  }
  return true;
}

void VanPhom::ganSttHa(int g) {
  // The first seat to come here gets 0, the next 1; a repeated call for the same seat keeps its
  // number.
  if (ghe[g].sttHa < 0) ghe[g].sttHa = demNguoiHaphom++;
}

bool VanPhom::haPhom(int g, const std::vector<DanhSach>& melds, std::vector<SuKienPhom>& out) {
  if (isKetThucVan || !phomHopLe(g, melds)) return false;
  GhePhom& x = ghe[g];
  ganSttHa(g);
  SuKienPhom e{SuKienPhom::HA_PHOM, g};
  // The row count before adding is the index of the first new row: with one meld already down, the
  // new ones start at 1.
  e.hang = static_cast<int>(x.phomHa.size());
  for (const DanhSach& m : melds) {
    DanhSach row;
    for (const BC& c : m) {
      const auto it = std::find(x.lBaiTrenTay.begin(), x.lBaiTrenTay.end(), c);
      // phomHopLe has proved that the card is in the hand, so the iterator is valid; the card is
      // copied out before erase invalidates it.
      row.push_back(*it);
      x.lBaiTrenTay.erase(it);
      HamVeMang::danhDau(mangCacBaiDaDanh, c);
    }
    SapXep::SapXepTuNhoDenTo(row);
    x.phomHa.push_back(std::move(row));
  }
  // A seat that lays down again keeps its single entry and its place in the order.
  if (std::find(listHaPhom.begin(), listHaPhom.end(), g) == listHaPhom.end()) listHaPhom.push_back(g);
  out.push_back(e);
  return true;
}

BaiPhom VanPhom::tachBai(int g) const {
  DanhSach hand = ghe[g].lBaiTrenTay;
  return SapXep::SapXepPhomCa(hand, ghe[g].anTrenTay(), false, true, mangCacBaiDaDanh);
}

DanhSachHaPhom VanPhom::dsHaPhom() const {
  DanhSachHaPhom ds;
  ds.reserve(listHaPhom.size());
  for (int g : listHaPhom) ds.push_back({g, ghe[g].phomHa});
  return ds;
}

ChoGui VanPhom::choGui(int g, const BC& card) const {
  // A seat must have a meld of its own on the table before it may send; a refusal returns the
  // default result, which gui reads as not allowed.
  if (!isGuiBai || !ghe[g].daHa() || !HamVeMang::chua(ghe[g].lBaiTrenTay, card)) return {};
  return GuiBai::guiBai(ghe[g].lBaiTrenTay, card, dsHaPhom());
}

bool VanPhom::gui(int g, const BC& card, std::vector<SuKienPhom>& out) {
  if (isKetThucVan) return false;
  const ChoGui cho = choGui(g, card);
  if (!cho.duoc) return false;
  BC c(card.so, card.chat);
  HamVeMang::xoaBC(ghe[g].lBaiTrenTay, c);
  // The mark is set after the card has left the hand, so just the copy in the meld carries it.
  c.isCayGui = true;
  DanhSach& row = ghe[cho.ghe].phomHa[cho.hang];
  row.push_back(c);
  SapXep::SapXepTuNhoDenTo(row);
  HamVeMang::danhDau(mangCacBaiDaDanh, c);
  SuKienPhom e{SuKienPhom::GUI, g, cho.ghe};
  e.bai = c;
  e.hang = cho.hang;
  out.push_back(e);
  return true;
}

int VanPhom::guiTuDong(int g, std::vector<SuKienPhom>& out) {
  if (isKetThucVan || !isGuiBai || !ghe[g].daHa()) return 0;
  int n = 0;
  // All sends are worked out once, from the hand and melds as they stand before the loop. The row
  // numbers stay valid because rows gain cards but are neither added nor removed; a listed card no
  // longer in the hand is skipped and not counted.
  for (const GuiBai::Gui& x : GuiBai::guiBai(ghe[g].lBaiTrenTay, dsHaPhom())) {
    BC c(x.bai.so, x.bai.chat);
    if (!HamVeMang::xoaBC(ghe[g].lBaiTrenTay, c)) continue;
    c.isCayGui = true;
    DanhSach& row = ghe[x.ghe].phomHa[x.hang];
    row.push_back(c);
    SapXep::SapXepTuNhoDenTo(row);
    HamVeMang::danhDau(mangCacBaiDaDanh, c);
    SuKienPhom e{SuKienPhom::GUI, g, x.ghe};
    e.bai = c;
    e.hang = x.hang;
    out.push_back(e);
    ++n;
  }
  return n;
}

}  // namespace Phom
