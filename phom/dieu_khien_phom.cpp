// The person's controls (draw, eat, discard, lay down, send, done, ù, sort
// and the hand's order) and the person's seat deciding through them.
#include <algorithm>

#include "phom/ban_choi_phom.h"
#include "phom/sap_xep.h"
#include "shell/hang_so.h"

namespace Phom {

namespace {
// The result points into tay and holds only until that list changes, so a caller that keeps the
// card copies it.
const BC* trongTay(const DanhSach& tay, const BC& c) {
  const auto it = std::find(tay.begin(), tay.end(), c);
  return it == tay.end() ? nullptr : &*it;
}
}  // namespace

bool DieuKhienPhom::cham(const BC& c) {
  const VanPhom& v = ban_.van;
  const BC* b = trongTay(v.ghe[0].lBaiTrenTay, c);
  if (v.isKetThucVan || !b) return false;
  if (chonNhieu) {
    // xoaBC doubles as the membership test: a chosen card is taken out, and only when nothing was
    // removed does the hand's own copy join the list.
    if (!HamVeMang::xoaBC(listChon, c)) listChon.push_back(*b);
  } else if (chon && *chon == c) {
    chon.reset();
  } else {
    chon = *b;
  }
  doi();
  return true;
}

void DieuKhienPhom::thongBao(int kieu) {
  SuKienPhom e{SuKienPhom::THONG_BAO, 0};
  e.kieu = kieu;
  ban_.phat(e);
}

// A waiting seat gets the move at once. Otherwise the move stays in the single slot nuocCho_ until
// layNuoc takes it, and a later press replaces it.
bool DieuKhienPhom::gui(NuocPhom n) {
  if (quyetDinh.waiting()) return quyetDinh.send(std::move(n));
  nuocCho_ = std::move(n);
  return true;
}

std::optional<NuocPhom> DieuKhienPhom::layNuoc() {
  std::optional<NuocPhom> n = std::move(nuocCho_);
  // A moved-from optional still holds a value, so without the reset the same move could be taken
  // twice.
  nuocCho_.reset();
  return n;
}

bool DieuKhienPhom::bamAn() {
  if (!hienAn) return false;
  // The buttons go before the move is handed over, so buttons shown in answer to the move are not
  // hidden again.
  an();
  return gui(NuocPhom::an());
}

bool DieuKhienPhom::bamBoc() {
  if (!hienBoc) return false;
  an();
  return gui(NuocPhom::boc());
}

bool DieuKhienPhom::bamDanh() {
  if (!hienDanh) return false;
  if (!chon) {
    thongBao(TB_CHON_CAY_DANH);
    return false;
  }
  if (!ban_.van.danhDuoc(0, *chon)) {
    thongBao(TB_KHONG_DANH_CAY_AN);
    return false;
  }
  // Copied out first, because the reset ends the life of the card inside chon.
  const BC c = *chon;
  chon.reset();
  an();
  return gui(NuocPhom::danh(c));
}

bool DieuKhienPhom::bamHa() {
  if (!hienHa) return false;
  const GhePhom& x = ban_.van.ghe[0];
  // A meld needs three cards, so fewer are refused at once. The chosen cards are split again and
  // every one must land in a meld: 3, 4, 5 of a suit plus a loose 9 gives 3 of 4 and is refused. A
  // refusal leaves the choice as it was, so the person can correct it.
  if (listChon.size() > 2) {
    DanhSach chonBai;
    for (const BC& c : listChon)
      if (const BC* b = trongTay(x.lBaiTrenTay, c)) chonBai.push_back(*b);
    const DanhSach anChon = chonBai.size() > 8 ? cacCayAn(chonBai) : DanhSach{};
    const BaiPhom b = SapXep::SapXepPhomCa(chonBai, anChon, false, true, ban_.van.mangCacBaiDaDanh);
    const std::vector<DanhSach> melds = b.phom.cacPhom().boBai;
    if (b.SoBaiPhom() == static_cast<int>(chonBai.size()) && ban_.van.phomHopLe(0, melds)) {
      chonNhieu = false;
      listChon.clear();
      an();
      return gui(NuocPhom::ha(melds));
    }
  }
  thongBao(TB_PHOM_KHONG_HOP_LE);
  return false;
}

bool DieuKhienPhom::bamGui() {
  if (!hienGui) return false;
  if (!chon) {
    thongBao(TB_CHUA_CHON_CAY_GUI);
    return false;
  }
  if (!ban_.van.choGui(0, *chon).duoc) {
    thongBao(TB_CAY_KHONG_HOP_LE);
    return false;
  }
  const BC c = *chon;
  chon.reset();
  an();
  return gui(NuocPhom::gui(c));
}

bool DieuKhienPhom::bamXong() {
  if (!hienXong) return false;
  an();
  return gui(NuocPhom::xong());
}

bool DieuKhienPhom::bamU() {
  if (!hienU) return false;
  chonNhieu = false;
  listChon.clear();
  an();
  return gui(NuocPhom::u());
}

bool DieuKhienPhom::bamXep() {
  if (!hienXep || ban_.van.isKetThucVan) return false;
  // Only a second press in a row switches the grouping mode. After dichChon has moved a card,
  // isSapXep is false and the next press sorts again in the same mode.
  if (isSapXep) isSapXepPhomCa = !isSapXepPhomCa;
  xepLai(true);
  // Set after xepLai, which clears the flag when it groups.
  isSapXep = true;
  doi();
  return true;
}

bool DieuKhienPhom::dichChon(int buoc) {
  if (!chon) return false;
  const auto it = std::find(thuTu.begin(), thuTu.end(), *chon);
  if (it == thuTu.end()) return false;
  // The target is checked at both ends: in a row of four, moving position 3 by 1 gives 4 and is
  // refused, as is moving position 0 by -1.
  const long i = it - thuTu.begin(), j = i + buoc;
  if (j < 0 || j >= static_cast<long>(thuTu.size())) return false;
  std::swap(thuTu[i], thuTu[j]);
  isSapXep = false;
  doi();
  return true;
}

void DieuKhienPhom::xepLai(bool nhom) {
  const GhePhom& x = ban_.van.ghe[0];
  if (nhom) {
    DanhSach tay = x.lBaiTrenTay;
    const DanhSach anTay = tay.size() >= 9 ? x.anTrenTay() : DanhSach{};
    SapXep::SapXepPhomCa(tay, anTay, false, isSapXepPhomCa, ban_.van.mangCacBaiDaDanh);
    thuTu = std::move(tay);
    isSapXep = false;
  } else {
    // the cards that went leave the order, a new card goes at the end
    DanhSach moi;
    // Example: order 5, 9, 2 with 2, 5, K in the hand becomes 5, 2, K.
    for (const BC& c : thuTu)
      if (const BC* b = trongTay(x.lBaiTrenTay, c)) moi.push_back(*b);
    for (const BC& c : x.lBaiTrenTay)
      if (!HamVeMang::chua(moi, c)) moi.push_back(c);
    thuTu = std::move(moi);
  }
  // A selection must name cards still in the hand, so those that left it are dropped.
  if (chon && !trongTay(x.lBaiTrenTay, *chon)) chon.reset();
  std::erase_if(listChon, [&x](const BC& c) { return !trongTay(x.lBaiTrenTay, c); });
  doi();
}

void DieuKhienPhom::hien(BuocPhom b) {
  const VanPhom& v = ban_.van;
  const GhePhom& x = v.ghe[0];
  hienAn = hienBoc = hienDanh = hienHa = hienU = hienGui = hienXong = false;
  chonNhieu = false;
  listChon.clear();
  // Sort shows at every turn; from the fourth discard on it hides while the
  // person lays down and sends (the chosen cards stay where they are).
  hienXep = b == BuocPhom::LAY || b == BuocPhom::DANH ||
            x.lBaiDanh.size() < static_cast<std::size_t>(shell::HangSo::SO_CAY_HA);
  auto deXuat = [&] {
    // multi-select, with the melds proposed
    chonNhieu = true;
    chon.reset();
    // Sorting works on a copy, so the seat's hand keeps its order.
    DanhSach tay = x.lBaiTrenTay;
    const DanhSach anTay = tay.size() > 8 ? x.anTrenTay() : DanhSach{};
    listChon = SapXep::SapXepPhomCa(tay, anTay, false, true, v.mangCacBaiDaDanh).getListPhom();
  };
  switch (b) {
    case BuocPhom::LAY:
      hienAn = v.coTheAn();
      hienBoc = v.soNoc() > 0;
      break;
    case BuocPhom::DANH:
      // A hand wholly in melds is offered ù in place of the discard: hienDanh stays false, so
      // bamDanh does nothing.
      if (kiemTraUTron(x.lBaiTrenTay, x.anTrenTay())) {
        hienU = true;
        deXuat();
      } else {
        hienDanh = true;
      }
      break;
    case BuocPhom::HA:
      hienHa = true;
      deXuat();
      break;
    case BuocPhom::GUI:
      hienGui = hienXong = true;
      break;
    case BuocPhom::U:
      hienU = true;
      deXuat();
      break;
  }
  doi();
}

void DieuKhienPhom::an() {
  hienAn = hienBoc = hienDanh = hienHa = hienU = hienGui = hienXong = false;
  doi();
}

void DieuKhienPhom::vanMoi() {
  chon.reset();
  listChon.clear();
  thuTu.clear();
  // A move kept from the last game must not be played as the first move of this one.
  nuocCho_.reset();
  chonNhieu = isSapXep = false;
  hienAn = hienBoc = hienDanh = hienHa = hienU = hienGui = hienXong = false;
  hienXep = true;
  doi();
}

// Shows the step's buttons, then lets khiHien run. A button pressed inside that callback finds its
// move kept by gui, and the move is taken here with no delay. On false nothing was pressed and
// nuoc and giay are untouched.
bool NguoiChoiPhom::quyetDinhNgay(BanChoiPhom& ban, int, NuocPhom& nuoc, double& giay) {
  DieuKhienPhom& dk = ban.dieuKhien;
  dk.hien(ban.buoc);
  if (dk.khiHien) dk.khiHien();
  std::optional<NuocPhom> daBam = dk.layNuoc();
  if (!daBam) return false;
  nuoc = std::move(*daBam);
  giay = 0;
  return true;
}

platform::Routine NguoiChoiPhom::quyetDinh(BanChoiPhom& ban, int, NuocPhom& nuoc) {
  NuocPhom n = co_await ban.dieuKhien.quyetDinh.wait();
  nuoc = std::move(n);
}

}  // namespace Phom
