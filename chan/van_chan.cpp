/*
 * Applies moves to the table's plain state and appends an event for what happened. nguoiDanhTiep
 * opens a turn, then an, boc, duoi and danh shift cards between hand, eaten list, row and stock.
 * The card on the table is held in baiBoc or baiCuaTren, not both, and lies in the row hangVuaDanh
 * as well, so taking it means clearing both places. A chíu can cut into the turn and leave a
 * return owed in isTraCua, which the next danh pays.
 */
#include "chan/van_chan.h"

#include <algorithm>

#include "chan/kiem_tra.h"
#include "chan/kiem_tra_u.h"

namespace Chan {

// diem is left alone, so the running score carries over from game to game.
void GheChan::vanMoi() {
  lBaiTrenTay.clear();
  lBaiAn.clear();
  lBaiDanh.clear();
  lBaiDuoi.clear();
  lBaiDanhDuoi.clear();
  LBDanh.clear();
  thongKe.vanMoi();
  dau.vanMoi();
  trangThai = TrangThai::CHUA_DEN_LUOT;
}

void VanChan::chia(std::array<DsBai, 4> tay, DsBai nocMoi, int c, const Card& cc, int thuTu, bool demLuon) {
  for (int g = 0; g < SO_GHE; ++g) {
    ghe[g].vanMoi();
    ghe[g].lBaiTrenTay = std::move(tay[g]);
    KiemTra::sapXepTinhU(ghe[g].lBaiTrenTay);
  }
  noc = std::move(nocMoi);
  // The stock is not shortened by draws; viTriNoc moves along it, so it must restart with the new
  // noc.
  viTriNoc = 0;
  cai = caiVan = c;
  cardCai = cc;
  nguoiDangDanh = nguoiDanhTruoc = -1;
  baiCuaTren.reset();
  baiBoc.reset();
  hangVuaDanh = nguoiDangChiu = gheDatBai_ = -1;
  isTraCua = chiuKhongTra = false;
  traLoai_ = 0;
  HamVeMang::reSetMang(mangCacBaiDaDanh);
  iThuTu = thuTu;
  // A person ranked 1 or 2 gets the count in any case; at rank 3 or 4 it depends on demLuon.
  demDaThay = demLuon || thuTu <= 2;
  hoi = HoiChan::KHONG;
  gheHoi = -1;
  isKetThucVan = false;
  nguoiThang = -1;
  nhomU.clear();
}

int VanChan::nguoiDanhTiep(DsSuKien& out) {
  if (nguoiDangDanh >= 0) {
    nguoiDanhTruoc = nguoiDangDanh;
    ghe[nguoiDangDanh].trangThai = TrangThai::CHUA_DEN_LUOT;
  }
  if (cai >= 0) {
    // cai serves once and is then cleared, so later calls go round by seat: after 3 comes 0.
    // caiVan keeps the dealer for the rest of the game.
    nguoiDangDanh = cai;
    cai = -1;
  } else {
    nguoiDangDanh = nguoiCuaDuoi(nguoiDangDanh);
  }
  // baiCuaTren is left in place, as it is the card the new seat may eat.
  baiBoc.reset();
  ghe[nguoiDangDanh].trangThai = TrangThai::DEN_LUOT;
  out.emplace_back(SuKienChan::DEN_LUOT, nguoiDangDanh);
  return nguoiDangDanh;
}

void VanChan::demThay(const Card& c) {
  // chat and so index the array directly, so a card that fails hopLe must not get that far.
  if (demDaThay && c.hopLe()) ++mangCacBaiDaDanh[c.chat][c.so];
}

void VanChan::layKhoiHang(int hang, const Card& c) {
  if (hang < 0) return;
  // The search runs from the back, so of identical cards the one laid last is removed.
  DsBai& h = ghe[hang].LBDanh;
  for (auto it = h.rbegin(); it != h.rend(); ++it)
    if (*it == c) {
      // A reverse iterator's base is one place past its element, hence the std::next before
      // converting.
      h.erase(std::next(it).base());
      return;
    }
}

int VanChan::loiAn(int g, const Card& baiChon) const {
  const std::optional<Card> b = baiTrenBan();
  if (!b) return Loi::KHONG_PHAI_CHAN_CA;
  return KiemTraAn::kiemTraAn(*b, baiChon, ghe[g].cho(), cuaTren(g), baiBoc.has_value());
}

int VanChan::loiDanh(int g, const Card& bai) const {
  return KiemTraDanh::kiemTraDanh(bai, cuaTren(g), ghe[g].cho());
}

// An empty hand also gives true, as no card in it passes loiDanh.
bool VanChan::khongDanhDuoc(int g) const {
  for (const Card& c : ghe[g].lBaiTrenTay)
    if (loiDanh(g, c) == -1) return false;
  return true;
}

// Checks only that the values match and the card is held. The rules in loiAn are not consulted, so
// a caller can carry out an eat that loiAn reports as an error.
bool VanChan::an(int g, const Card& baiChon, DsSuKien& out) {
  const std::optional<Card> b = baiTrenBan();
  GheChan& x = ghe[g];
  if (!b || b->so != baiChon.so || KiemTra::coChan(baiChon, x.lBaiTrenTay) == 0) return false;
  const Card card = b->clone();
  const int hang = hangVuaDanh;
  layKhoiHang(hang, card);
  HamVeMang::xoaCard(x.lBaiTrenTay, baiChon);
  x.lBaiAn.push_back(card);
  x.lBaiAn.push_back(baiChon.clone());
  KiemTra::sapXepTinhU(x.lBaiTrenTay);
  KiemTra::sapXepTinhU(x.lBaiAn);
  // Two identical cards make a chắn and are recorded; a pair of equal value but different suits is
  // not.
  if (card == baiChon) x.thongKe.addChan(TongKeNguoiChoi::khoaChan(card));
  x.trangThai = TrangThai::AN;
  baiBoc.reset();
  baiCuaTren.reset();
  SuKienChan e(SuKienChan::AN, g, hang);
  e.bai = card;
  e.bai2 = baiChon.clone();
  out.push_back(e);
  return true;
}

bool VanChan::boc(int g, DsSuKien& out) {
  if (soNoc() <= 0) return false;
  Card c = noc[viTriNoc++].clone();
  c.isNoc = true;
  GheChan& x = ghe[g];
  // The drawn card goes into the drawer's row at once, so a later pass has no card to move.
  x.LBDanh.push_back(c);
  x.trangThai = TrangThai::BOC_BAI;
  demThay(c);
  baiBoc = c;
  baiCuaTren.reset();
  hangVuaDanh = gheDatBai_ = g;
  SuKienChan e(SuKienChan::BOC, g);
  e.bai = c;
  out.push_back(e);
  return true;
}

bool VanChan::duoi(int g, DsSuKien& out) {
  if (!baiBoc) return false;
  GheChan& x = ghe[g];
  x.trangThai = TrangThai::DUOI;
  x.lBaiDuoi.push_back(*baiBoc);
  x.lBaiDanhDuoi.push_back(*baiBoc);
  // Passing turns the drawn card into the one left for the next seat, so baiTrenBan still finds
  // it. It stays in the same row, and hangVuaDanh and gheDatBai_ still name the drawer.
  baiCuaTren = baiBoc;
  baiBoc.reset();
  SuKienChan e(SuKienChan::DUOI, g);
  e.bai = *baiCuaTren;
  out.push_back(e);
  return true;
}

bool VanChan::danh(int g, const Card& bai, DsSuKien& out) {
  GheChan& x = ghe[g];
  if (KiemTra::coChan(bai, x.lBaiTrenTay) == 0) return false;
  // Copied first, because bai may refer to an element of the hand that xoaCard is about to change.
  const Card c = bai.clone();
  x.thongKe.isDanh = true;
  x.trangThai = TrangThai::DA_DANH;
  HamVeMang::xoaCard(x.lBaiTrenTay, c);
  KiemTra::sapXepTinhU(x.lBaiTrenTay);
  x.lBaiDanh.push_back(c);
  x.lBaiDanhDuoi.push_back(c);
  demThay(c);
  SuKienChan e(SuKienChan::DANH, g, g);
  e.bai = c;
  // For a return this differs from hangVuaDanh: if seat 3 returns a card to seat 1, gheDatBai_ is
  // 3 and hangVuaDanh is 1. The first bars a seat from taking back its own card by chíu, the
  // second says which row to clear.
  gheDatBai_ = g;
  if (isTraCua) {
    // The return takes the place of the card taken, in the current seat's row.
    isTraCua = false;
    const int cur = nguoiDangDanh;
    e.kieu = 1;
    e.ghe2 = cur;
    hangVuaDanh = cur;
    if (traLoai_ == TRA_BOC_KHAC) {
      // as if the current seat had just drawn it
      Card r = c;
      r.isNoc = true;
      ghe[cur].LBDanh.push_back(r);
      baiBoc = r;
      baiCuaTren.reset();
    } else {
      ghe[cur].LBDanh.push_back(c);
      baiCuaTren = c;
      baiBoc.reset();
    }
  } else {
    x.LBDanh.push_back(c);
    baiCuaTren = c;
    baiBoc.reset();
    hangVuaDanh = g;
  }
  out.push_back(e);
  return true;
}

bool VanChan::coTheU(int g, const Card& card, const LuatChan& luat) const {
  const GheChan& x = ghe[g];
  const bool isChi = hanCheChiChi(card, g != 0, luat.nangCao);
  return KiemTraU::kiemTraU(x.lBaiTrenTay, x.lBaiAn, card, isChi) == 0;
}

int VanChan::timNguoiU(const LuatChan& luat) const {
  if (!baiBoc) return -1;
  const Card card = *baiBoc;
  const int tu = nguoiDangDanh;
  for (int k = 0; k < SO_GHE; ++k) {
    // With seat 2 to move the order is 2, 3, 0, 1. A seat that lets its win go does not end the
    // search.
    const int g = (tu + k) % SO_GHE;
    if (!coTheU(g, card, luat)) continue;
    const GheChan& x = ghe[g];
    if (g != 0) {
      if (!luat.luat411 || iDiemU(x.lBaiTrenTay, x.lBaiAn, x.thongKe, card, g == tu) > 3) return g;
    } else if (!x.dau.isBoU || luat.nangCao) {
      return 0;
    }
  }
  return -1;
}

bool VanChan::thienU() const {
  // caiVan is used because cai is cleared as soon as the dealer's turn begins.
  const GheChan& x = ghe[caiVan];
  return KiemTraU::kiemTraU(x.lBaiTrenTay, x.lBaiAn, std::nullopt, false) == 0;
}

void VanChan::u(int g, bool theoBaiBoc, DsSuKien& out) {
  GheChan& x = ghe[g];
  SuKienChan e(SuKienChan::U, g);
  if (theoBaiBoc && baiBoc) {
    const Card card = baiBoc->clone();
    layKhoiHang(hangVuaDanh, card);
    // The win counts as self-drawn only for the seat to move while it is still in the state boc
    // gave it.
    const bool tuBoc = g == nguoiDangDanh && x.trangThai == TrangThai::BOC_BAI;
    nhomU = uBai(x.lBaiTrenTay, x.lBaiAn, x.thongKe, card, tuBoc);
    e.bai = card;
    baiBoc.reset();
  } else {
    nhomU = uBai(x.lBaiTrenTay, x.lBaiAn, x.thongKe, std::nullopt, false);
    e.kieu = 1;
  }
  nguoiThang = g;
  isKetThucVan = true;
  out.push_back(e);
}

int VanChan::timNguoiChiu() const {
  const std::optional<Card> b = baiTrenBan();
  if (!b) return -1;
  // a seat never takes back a card it laid down itself, save the one it drew
  const int khong = baiCuaTren ? gheDatBai_ : -1;
  for (int g = 1; g < SO_GHE; ++g)
    if (g != khong && KiemTra::coChan(*b, ghe[g].lBaiTrenTay) == 3) return g;
  // A face has four copies, so with one on the table a single seat at most can hold the other
  // three.
  if (khong != 0 && !ghe[0].dau.isBao && KiemTra::coChan(*b, ghe[0].lBaiTrenTay) == 3) return 0;
  return -1;
}

bool VanChan::chiu(int g, DsSuKien& out) {
  const std::optional<Card> b = baiTrenBan();
  GheChan& x = ghe[g];
  if (!b || KiemTra::coChan(*b, x.lBaiTrenTay) != 3) return false;
  const Card card = b->clone();
  // Read before the resets below, because the return and the win both depend on where the card
  // came from.
  const bool laBoc = baiBoc.has_value();
  const int cur = nguoiDangDanh;
  const int hang = hangVuaDanh;
  layKhoiHang(hang, card);
  for (int k = 0; k < 3; ++k) HamVeMang::xoaCard(x.lBaiTrenTay, card);
  // Three cards from the hand and one from the table: four enter the eaten list, so the total is
  // kept.
  for (int k = 0; k < 4; ++k) x.lBaiAn.push_back(card);
  ++x.thongKe.iSoChiu;
  KiemTra::sapXepTinhU(x.lBaiTrenTay);
  KiemTra::sapXepTinhU(x.lBaiAn);
  x.trangThai = TrangThai::CHIU;
  nguoiDangChiu = g;
  baiBoc.reset();
  baiCuaTren.reset();
  SuKienChan e(SuKienChan::CHIU, g, hang);
  e.bai = card;
  out.push_back(e);
  // If seat 1 discards, seat 2 may take it without a return, but seat 3 owes one, which goes into
  // seat 1's row.
  chiuKhongTra = !laBoc && g == nguoiCuaDuoi(cur);
  if (chiuKhongTra) {
    // the next seat took the discard: its turn, and nothing to return
    isTraCua = false;
    nguoiDangChiu = -1;
    nguoiDanhTruoc = cur;
    ghe[cur].trangThai = TrangThai::CHUA_DEN_LUOT;
    nguoiDangDanh = g;
  } else {
    isTraCua = true;
    traLoai_ = !laBoc ? TRA_DANH : (g == cur ? TRA_BOC_MINH : TRA_BOC_KHAC);
  }
  // The taken card is already in lBaiAn, so the hand is tested with no extra card.
  if (KiemTraU::kiemTraU(x.lBaiTrenTay, x.lBaiAn, std::nullopt, card.isChiChi()) == 0) {
    nhomU = uChiu(x.lBaiTrenTay, x.lBaiAn, x.thongKe, card, laBoc && g == cur);
    // The game is over, so the return set up above is no longer owed.
    isTraCua = false;
    nguoiThang = g;
    isKetThucVan = true;
    SuKienChan u(SuKienChan::U, g);
    u.bai = card;
    u.kieu = 2;
    out.push_back(u);
    return true;
  }
  return false;
}

std::string VanChan::kiemTra() const {
  DsBai tat;
  tat.reserve(100);
  for (const GheChan& x : ghe) {
    tat.insert(tat.end(), x.lBaiTrenTay.begin(), x.lBaiTrenTay.end());
    tat.insert(tat.end(), x.lBaiAn.begin(), x.lBaiAn.end());
    tat.insert(tat.end(), x.LBDanh.begin(), x.LBDanh.end());
  }
  // Cards before viTriNoc have been drawn and lie elsewhere. baiBoc and baiCuaTren are left out of
  // the sum because their card is already counted in a row.
  if (viTriNoc < static_cast<int>(noc.size())) tat.insert(tat.end(), noc.begin() + viTriNoc, noc.end());
  if (tat.size() != 100) return "the table holds " + std::to_string(tat.size()) + " cards, not 100";
  std::string s = HamVeMang::kiemTraBoBai(tat);
  if (!s.empty()) return "the cards on the table are not one deck: " + s;
  return {};
}

}  // namespace Chan
