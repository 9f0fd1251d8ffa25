/*
 * Carries one game from the deal to its finishing order by changing plain state and reporting
 * events. After chia and a possible Sâm declaration, chuyenLuot names the seat to move and apDung
 * checks and applies that seat's move, in alternation, until isKetThucVan is set. LuatBanSam
 * decides turns, chop points and endings, while the methods here store the results. Chop points
 * gather in apDung and become a debt either in luotMoi, when a round ends, or through tratConNo.
 */
#include "samloc/van_sam.h"

#include <algorithm>

#include "platform/log.h"
#include "samloc/ham_ve_mang.h"
#include "samloc/kiem_tra.h"
#include "samloc/thang_trang.h"

namespace SamLoc {

namespace {
// Keeps the table indexes c.chat and c.so - 1 within 0 to 3 and 0 to 12.
bool laBai(const BC& c) { return c.so >= 1 && c.so <= 13 && c.chat >= 0 && c.chat <= 3; }

// Every card of the play is in the hand, and none is played twice.
bool trongTay(const DanhSachBC& bai, const DanhSachBC& tay) {
  // One bit for each hand position already matched. A card listed twice but held once finds its
  // position taken the second time, and the play is refused. The mask has room for 64 positions.
  unsigned long long thay = 0;
  for (const BC& c : bai) {
    bool co = false;
    for (std::size_t j = 0; j < tay.size() && !co; ++j)
      if (!(thay & (1ull << j)) && tay[j].so == c.so && tay[j].chat == c.chat) {
        thay |= 1ull << j;
        co = true;
      }
    if (!co) return false;
  }
  return true;
}
}  // namespace

// Resets everything that belongs to one game; TienCuoc is left alone and carries over. The hands
// must be swapped in before xepLai, which regroups what the seat now holds.
void VanSam::chia(std::array<DanhSachBC, 4> tay, int c) {
  for (int i = 0; i < 4; ++i) {
    GheSam& g = ghe[i];
    g.lBaiTrenTay.swap(tay[i]);
    g.xepLai();
    g.isBoLuot = g.isCong = false;
  }
  cai = c;
  // With no current seat, apDung refuses every move until chuyenLuot has run.
  nguoiDangDanh = nguoiDanhTruoc = -1;
  baiVuaDanh.clear();
  trangThaiVuaDanh = TrangThaiDanh();
  listHetBai.clear();
  iDiemTrat = 0;
  biTrat = nguoiTrat = -1;
  chBaoSam = -1;
  dangHoiBaoSam = false;
  mangCacBaiDaDanh = MangBai{};
  demDanh = MangBai{};
  isKetThucVan = false;
  ketThucBoi = KieuKetThuc::KHONG;
  nguoiChan = -1;
}

int VanSam::thangTrang() const {
  if (cai < 0) return -1;
  // Starting at the leader settles ties: with cai at 2 the seats are tried as 2, 3, 0, 1, and the
  // first that qualifies wins.
  for (int k = 0, g = cai; k < 4; ++k, g = (g + 1) % 4)
    if (Cards::KiemTraThangTrang::isThangTrang(ghe[g].baiTrenTay, ghe[g].lBaiTrenTay)) return g;
  return -1;
}

// The order runs round from the winner, so thang 2 gives 2, 3, 0, 1. ketThucBoi is not set, as it
// records only endings by play.
void VanSam::ketThucThangTrang(int thang) {
  listHetBai.clear();
  for (int k = 0; k < 4; ++k) listHetBai.push_back((thang + k) % 4);
  dangHoiBaoSam = false;
  isKetThucVan = true;
}

bool VanSam::baoSam(int g, std::vector<SuKienSam>& out) {
  if (!dangHoiBaoSam || g < 0 || g > 3 || isKetThucVan) return false;
  // Closing the prompt here makes a second declaration fail. cai moves to the declarer, so the
  // first turn starts from that seat.
  dangHoiBaoSam = false;
  chBaoSam = g;
  cai = g;
  out.push_back({SuKienSam::BAO_SAM, g});
  return true;
}

bool VanSam::isCoBao() const {
  for (const GheSam& g : ghe)
    if (!g.isBoLuot && g.soBai() == 1) return true;
  return false;
}

bool VanSam::chiConHai(int g) const {
  const DanhSachBC& t = ghe[g].lBaiTrenTay;
  // all_of is true for an empty hand, hence the separate test.
  return !t.empty() && std::all_of(t.begin(), t.end(), [](const BC& c) { return c.so == BC::HAI; });
}

int VanSam::chuyenLuot(std::vector<SuKienSam>& out, KhoanNoSam& no) {
  if (isKetThucVan) return -1;
  // apDung refuses moves while the prompt is open, so handing on the turn closes it.
  dangHoiBaoSam = false;
  std::array<LuatBanSam::GheLuot, 4> luot;
  for (int i = 0; i < 4; ++i) luot[i] = LuatBanSam::GheLuot::cua(ghe[i].lBaiTrenTay, ghe[i].isBoLuot, ghe[i].isCong);
  const LuatBanSam::LuotTiep t = LuatBanSam::nguoiDanhTiep(nguoiDangDanh, cai, nguoiDanhTruoc, luot);
  if (t.khongAi) platform::log::error("thoat khoi while");
  nguoiDangDanh = t.nguoiDangDanh;
  nguoiDanhTruoc = t.nguoiDanhTruoc;
  if (t.luotMoi) {
    luotMoi(no);
    out.push_back({SuKienSam::LUOT_MOI});
  }
  return nguoiDangDanh;
}

// Writes no only when a chop is owed and otherwise leaves it as it was, so the caller should pass
// it in empty.
void VanSam::luotMoi(KhoanNoSam& no) {
  // A chopped seat that has no cards left owes nothing here. With TienCuoc 50 and iDiemTrat 2 the
  // debt is 100; the cast widens the product to 64 bits.
  if (iDiemTrat > 0 && biTrat >= 0 && nguoiTrat >= 0 && ghe[biTrat].soBai() > 0)
    no = {biTrat, nguoiTrat, static_cast<std::int64_t>(TienCuoc) * iDiemTrat};
  iDiemTrat = 0;
  biTrat = nguoiTrat = -1;
  for (GheSam& g : ghe) g.isBoLuot = false;
  baiVuaDanh.clear();
  trangThaiVuaDanh = TrangThaiDanh();
}

// Unlike luotMoi this clears nothing, so a second call reports the same debt again.
KhoanNoSam VanSam::tratConNo() const {
  if (iDiemTrat <= 0 || biTrat < 0 || nguoiTrat < 0) return {};
  return {biTrat, nguoiTrat, static_cast<std::int64_t>(TienCuoc) * iDiemTrat};
}

TrangThaiDanh VanSam::danhGia(const DanhSachBC& bai) const { return Cards::KiemTra::Danh(bai, baiVuaDanh); }

// Each refusal comes before the first change to the state; a new check belongs above the booking
// of chop points.
bool VanSam::apDung(const NuocDiSam& n, std::vector<SuKienSam>& out) {
  const int id = nguoiDangDanh;
  if (id < 0 || isKetThucVan || dangHoiBaoSam) return false;
  GheSam& g = ghe[id];
  if (n.loai == NuocDiSam::BO) {
    // a lead is passed only by a seat left with nothing but 2s (it may not go out on them)
    if (!coTheBo() && !chiConHai(id)) return false;
    g.isBoLuot = true;
    out.push_back({SuKienSam::BO_LUOT, id});
    return true;
  }
  if (n.loai != NuocDiSam::DANH || n.bai.empty() || !trongTay(n.bai, g.lBaiTrenTay)) return false;
  // Must come before baiVuaDanh is replaced, since danhGia compares the play with it.
  const TrangThaiDanh tt = danhGia(n.bai);
  if (!tt.hopLe()) return false;

  // Chop points are booked now and paid when the round ends, so in a chain of
  // chops the last chopped seat pays the last chopper at the doubled rate.
  iDiemTrat = LuatBanSam::diemTrat(iDiemTrat, tt.iKieuTrat);
  // nguoiDanhTruoc still names the seat being beaten; it is overwritten below. If seat 2 chops
  // seat 1 the pair is 1 and 2, and if seat 3 then chops seat 2 it becomes 2 and 3.
  if (iDiemTrat != 0) {
    biTrat = nguoiDanhTruoc;
    nguoiTrat = id;
  }
  baiVuaDanh = n.bai;
  g.boBai(baiVuaDanh);  // regrouped at once (nobody may read a stale grouping)
  nguoiDanhTruoc = id;
  trangThaiVuaDanh = tt;
  for (const BC& c : baiVuaDanh)
    if (laBai(c)) {
      mangCacBaiDaDanh[c.chat][c.so - 1] = 1;
      ++demDanh[c.chat][c.so - 1];
    }
  g.isBoLuot = false;
  out.emplace_back(SuKienSam::DANH, id);
  out.back().bai = baiVuaDanh;  // (the events' room is kept from play to play)
  out.back().tt = tt;
  if (g.soBai() == 1) out.push_back({SuKienSam::BAO_MOT_CAY, id});
  // Uses the hand size after the play, so it must follow boBai.
  const KieuKetThuc k = LuatBanSam::ketThuc(id, baiVuaDanh, g.lBaiTrenTay.size(), chBaoSam);
  if (k != KieuKetThuc::KHONG) ketThuc(k, id, out);
  return true;
}

void VanSam::ketThuc(KieuKetThuc k, int id, std::vector<SuKienSam>& out) {
  ketThucBoi = k;
  isKetThucVan = true;
  listHetBai.clear();
  if (k == KieuKetThuc::SAM_THAT_BAI) {
    // the declarer first, then the other three in seat order; id beat it
    nguoiChan = id;
    listHetBai.push_back(chBaoSam);
    for (int i = 0; i < 4; ++i)
      if (i != chBaoSam) listHetBai.push_back(i);
    return;
  }
  // The winner comes first and the rest follow by seat number, not by cards left: id 2 gives 2, 0,
  // 1, 3.
  listHetBai.push_back(id);
  for (int i = 0; i < 4; ++i)
    if (i != id) listHetBai.push_back(i);
  // A declarer's success or failure ends here, so cóng is marked only after an ordinary ending.
  if (k == KieuKetThuc::SAM_THANH_CONG) return;
  std::array<int, 4> soBai{};
  for (int i = 0; i < 4; ++i) soBai[i] = ghe[i].soBai();
  for (int c : LuatBanSam::cacGheCong(soBai)) {
    ghe[c].isCong = true;
    out.push_back({SuKienSam::CONG, c});
  }
}

}  // namespace SamLoc
