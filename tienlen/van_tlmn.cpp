/*
 * Holds the rules state of one game and moves it forward from deal to final ranking. chia resets
 * everything, chuyenLuot names the seat to act, apDung carries out that seat's pass or play, and
 * baiXuong then decides whether the game goes on. Chop points gather during a round and become a
 * debt only when luotMoi closes it. listHetBai collects seats in finishing order, and ketThuc
 * fills in the rest. Events are appended to out in the order they happen.
 */
#include "tienlen/van_tlmn.h"

#include <algorithm>

#include "platform/log.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/ket_thuc_van_tlmn.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/thang_trang.h"
#include "tienlen/xep_bo.h"

namespace tlmn {

namespace {
bool laBai(const BC& c) { return c.so >= 1 && c.so <= 13 && c.chat >= 0 && c.chat <= 3; }
}  // namespace

// Packs cards into one bit each, at (so - 1) * 4 + chat: rank 3, suit 2 is bit 10. Order and
// duplicates are lost, and cards out of range are skipped, which also keeps the shift valid.
TapBai tapBai(const DanhSachBC& ds) {
  TapBai t = 0;
  for (const BC& c : ds)
    if (laBai(c)) t |= TapBai{1} << ((c.so - 1) * 4 + c.chat);
  return t;
}

// Reverses tapBai: bit 10 gives 10 / 4 + 1 = rank 3 and 10 % 4 = suit 2. Cards come out ascending
// by rank, then suit.
DanhSachBC dsBai(TapBai t) {
  DanhSachBC ds;
  for (int o = 0; o < 52; ++o)
    if (t & (TapBai{1} << o)) ds.emplace_back(o / 4 + 1, o % 4);
  return ds;
}

void VanTlmn::chia(std::array<DanhSachBC, 4> tay, int c) {
  for (int i = 0; i < 4; ++i) {
    GheTlmn& g = ghe[i];
    // tay is this function's own copy, so swapping hands over the cards without copying them
    // again. It must precede xepLai and laTayThuong, which work on the new hand.
    g.lBaiTrenTay.swap(tay[i]);
    g.xepLai(TienCuoc, i != 0);  // the grouping is written over in place, keeping its lists' room
    g.isBoLuot = g.isCong = false;
    g.tayThuong = XepBo::laTayThuong(g.lBaiTrenTay);
    if (i != 0) {
      const int tong = g.baiTrenTay.soBai();
      // A mismatch means the grouping lost or repeated a card; it is only logged and the deal
      // continues.
      if (tong != g.soBai()) platform::log::error("xếp bộ sai cần kiểm tra: so cay=" + std::to_string(tong));
    }
  }
  cai = c;
  // -1 means nobody has acted yet; chuyenLuot answers it by giving the first turn to cai.
  nguoiDangDanh = nguoiDanhTruoc = -1;
  baiVuaDanh.clear();
  trangThaiVuaDanh = TrangThaiDanh();
  listHetBai.clear();
  iDiemTrat = 0;
  biTrat = nguoiTrat = -1;
  soLanDanh = 0;
  boLuotTai.fill(0);
  mangCacBaiDaDanh = MangBai{};
  demDanh = MangBai{};
  isKetThucVan = false;
}

int VanTlmn::thangTrang() const {
  if (cai < 0) return -1;
  // When several hands qualify, the first from cai onward wins: with cai = 2 the order is 2, 3, 0,
  // 1.
  for (int k = 0, g = cai; k < 4; ++k, g = (g + 1) % 4)
    if (KiemTraThangTrang::isThangTrang(ghe[g].baiTrenTay, ghe[g].lBaiTrenTay)) return g;
  return -1;
}

void VanTlmn::ketThucThangTrang(int thang) {
  listHetBai.clear();
  for (int k = 0; k < 4; ++k) listHetBai.push_back((thang + k) % 4);
  isKetThucVan = true;
}

bool VanTlmn::isBoThong4(int g) const {
  // Back into the round only for a play made since its last pass.
  if (soLanDanh <= boLuotTai[g]) return false;
  return LuatBan::isBoThong4(ghe[g].baiTrenTay, baiVuaDanh, trangThaiVuaDanh.iKieuBo);
}

int VanTlmn::chuyenLuot(std::vector<SuKienTlmn>& out, KhoanNo& no) {
  if (nguoiDangDanh < 0) {
    nguoiDangDanh = cai;
    return nguoiDangDanh;
  }
  const LuatBan::LuotTiep t = LuatBan::nguoiDanhTiep(
      nguoiDangDanh, nguoiDanhTruoc,
      [this](int i) {
        // A passed seat is skipped unless isBoThong4 lets it back in to answer the play on the
        // table.
        const GheTlmn& x = ghe[i];
        return x.soBai() == 0 || x.isCong || (x.isBoLuot && !isBoThong4(i));
      },
      [this](int i) { return ghe[i].soBai() > 0 && !ghe[i].isCong; }, [this](int i) { return ghe[i].soBai() == 0; });
  if (t.khongAi) platform::log::error("thoat khoi while");
  nguoiDangDanh = t.nguoiDangDanh;
  if (t.luotMoi) {
    luotMoi(no);
    out.push_back({SuKienTlmn::LUOT_MOI});
  }
  return nguoiDangDanh;
}

void VanTlmn::luotMoi(KhoanNo& no) {
  // no is written only when a chop is pending and the chopped seat still holds cards; otherwise
  // the caller's value stays. The points are cleared either way. A stake of 100 with 2 points
  // makes a debt of 200.
  if (iDiemTrat > 0 && biTrat >= 0 && nguoiTrat >= 0 && ghe[biTrat].soBai() > 0)
    no = {biTrat, nguoiTrat, static_cast<std::int64_t>(TienCuoc) * iDiemTrat};
  iDiemTrat = 0;
  biTrat = nguoiTrat = -1;
  for (GheTlmn& g : ghe) g.isBoLuot = false;
  baiVuaDanh.clear();
  trangThaiVuaDanh = TrangThaiDanh();
  soLanDanh = 0;
  boLuotTai.fill(0);
}

TrangThaiDanh VanTlmn::danhGia(const DanhSachBC& bai) const { return KiemTra::Danh(bai, baiVuaDanh); }

bool VanTlmn::apDung(const NuocDi& n, std::vector<SuKienTlmn>& out) {
  const int id = nguoiDangDanh;
  if (id < 0 || isKetThucVan) return false;
  GheTlmn& g = ghe[id];
  if (n.loai == NuocDi::BO) {
    if (!coTheBo()) return false;
    g.isBoLuot = true;
    // Remembers how many plays the round had at the pass, for isBoThong4 to compare with later.
    boLuotTai[id] = soLanDanh;
    out.push_back({SuKienTlmn::BO_LUOT, id});
    return true;
  }
  // Every refusal returns before the play changes any state, so the caller may try another move
  // for the same seat.
  if (n.bai.empty() || !LuatBan::trongTay(n.bai, g.lBaiTrenTay)) return false;
  const TrangThaiDanh tt = danhGia(n.bai);
  if (!tt.hopLe()) return false;

  // The play lies on the table from now on (its verdict was against the last one).
  baiVuaDanh = n.bai;
  SapXep::SapXepTuNhoDenTo(baiVuaDanh);
  HamVeMang::xoaBC(g.lBaiTrenTay, baiVuaDanh);
  // Regrouped at once (nobody may read a stale grouping); a play of one whole
  // combination leaves the rest grouped as it was.
  if (!g.tayThuong || !XepBo::boBoNguyen(g.baiTrenTay, baiVuaDanh)) g.xepLai(TienCuoc, id != 0);
  const bool het = g.lBaiTrenTay.empty();
  if (het && std::find(listHetBai.begin(), listHetBai.end(), id) == listHetBai.end()) listHetBai.push_back(id);

  // Chop points are booked now and paid when the round ends, so in a chain of
  // chops the last chopped seat pays the last chopper at the doubled rate.
  iDiemTrat = LuatBan::diemTrat(iDiemTrat, tt.iKieuTrat);
  if (iDiemTrat != 0) {
    // Must be read before nguoiDanhTruoc is overwritten below, while it still names the seat whose
    // play was chopped.
    biTrat = nguoiDanhTruoc;
    nguoiTrat = id;
  }
  nguoiDanhTruoc = id;
  trangThaiVuaDanh = tt;
  ++soLanDanh;
  for (const BC& c : baiVuaDanh)
    if (laBai(c)) {
      // This array only flags a card as played, while demDanh counts, so a card played twice would
      // show there as 2.
      mangCacBaiDaDanh[c.so - 1][c.chat] = 1;
      ++demDanh[c.so - 1][c.chat];
    }
  g.isBoLuot = false;
  SuKienTlmn e{SuKienTlmn::DANH, id};
  e.bai = tapBai(baiVuaDanh);
  e.tt = tt;
  out.push_back(e);
  if (het) out.push_back({SuKienTlmn::HET_BAI, id});
  return true;
}

int VanTlmn::soNguoiKhongDanh() const {
  int a = 0;
  for (const GheTlmn& g : ghe)
    if (g.soBai() == 0 || g.isCong) ++a;
  return a;
}

void VanTlmn::kiemTraCong(std::vector<SuKienTlmn>& out, bool& ketThucNgay) {
  int soCong = 0;
  for (int id : {1, 2, 3, 0}) {
    // Thirteen cards means the seat has not played a single one. baiXuong calls this only when the
    // first seat goes out.
    if (ghe[id].soBai() != 13) continue;
    ghe[id].isCong = true;
    out.push_back({SuKienTlmn::CONG, id});
    ++soCong;
  }
  // With the winner and two such seats out, at most one seat could still play, so the game stops.
  ketThucNgay = soCong > 1;
}

VanTlmn::SauKhiXuong VanTlmn::baiXuong(int id, std::vector<SuKienTlmn>& out) {
  SauKhiXuong kq;
  out.push_back({SuKienTlmn::BAI_XUONG, id});
  if (ghe[id].soBai() > 0) return kq;
  // Taken before kiemTraCong marks any seat, so a stays 1 for the first seat out even if another
  // is marked right after.
  const int a = soNguoiKhongDanh();
  kq.nhat = a == 1;
  if (a == 1) kiemTraCong(out, kq.ketThuc);
  if (kq.ketThuc) return kq;
  if (a <= 2 && id == 0) {
    SuKienTlmn e{SuKienTlmn::DANH_NHANH, 0};
    e.soTien = 1;
    out.push_back(e);
  }
  // Marked seats count too: if seat 1 went out first, seat 2 was marked and seat 0 now goes out, a
  // is 3 and seat 3 is the one left holding cards.
  if (a > 2) {
    kq.ketThuc = true;
    // thối: the seat left holding cards pays for its strong cards to the last seat out
    int cBet = -1;
    for (int i = 0; i < 4 && cBet < 0; ++i)
      if (ghe[i].soBai() > 0 && !ghe[i].isCong) cBet = i;
    if (cBet >= 0 && !listHetBai.empty()) {
      const int p = KetThucVan::tinhThoi(ghe[cBet].baiTrenTay);
      if (p > 0) kq.thoi = {cBet, listHetBai.back(), static_cast<std::int64_t>(p) * TienCuoc};
    }
  }
  return kq;
}

void VanTlmn::ketThuc() {
  const auto them = [this](bool cong) {
    for (int i = 0; i < 4; ++i)
      if (ghe[i].soBai() > 0 && ghe[i].isCong == cong &&
          std::find(listHetBai.begin(), listHetBai.end(), i) == listHetBai.end())
        listHetBai.push_back(i);
  };
  // Seats still holding cards rank behind those that went out, and marked ones last. If seat 2
  // went out and seats 0 and 1 are marked, the order becomes 2, 3, 0, 1.
  them(false);
  them(true);
  for (int i = 0; i < 4; ++i)  // a seat out of cards is always listed; this only guards
    if (std::find(listHetBai.begin(), listHetBai.end(), i) == listHetBai.end()) listHetBai.push_back(i);
  isKetThucVan = true;
}

}  // namespace tlmn
