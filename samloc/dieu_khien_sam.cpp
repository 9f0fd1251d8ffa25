// The person's controls (the selection, play, pass, the declare prompt) and
// the person's seat deciding through them.
#include <algorithm>

#include "samloc/ban_choi_sam.h"
#include "samloc/kiem_tra.h"
#include "samloc/tu_dong_chon.h"

namespace SamLoc {

namespace {
bool giong(const BC& a, const BC& b) { return a.so == b.so && a.chat == b.chat; }
}  // namespace

DanhSachBC ChonBaiSam::chonVao(const Cards::BaiTay& baiTrenTay, const DanhSachBC& hand, const BC& tapped,
                               const DanhSachBC& selected, const DanhSachBC& table, const TrangThaiDanh& tt) {
  DanhSachBC truoc;
  for (const BC& c : selected)
    if (!giong(c, tapped)) truoc.push_back(c);
  DanhSachBC goiY = Cards::TudongChon::TuDongChon(baiTrenTay, hand, tapped, truoc, table, tt);
  if (!goiY.empty()) return goiY;
  // Nothing offered: the tap joins the selection, in tap order; against a
  // single only one card (or a four of a kind, which the completion gives) beats it.
  if (!table.empty() && table.size() == 1) truoc.clear();
  truoc.push_back(tapped);
  return truoc;
}

bool ChonBaiSam::choiDuoc(const DanhSachBC& selection, const DanhSachBC& table) {
  return !selection.empty() && Cards::KiemTra::Danh(selection, table).hopLe();
}

bool DieuKhienSam::cham(const BC& c) {
  const VanSam& v = ban_.van;
  const GheSam& g = v.ghe[0];
  if (v.isKetThucVan) return false;
  const auto trong = std::find_if(g.lBaiTrenTay.begin(), g.lBaiTrenTay.end(), [&c](const BC& b) { return giong(b, c); });
  if (trong == g.lBaiTrenTay.end()) return false;
  const auto it = std::find_if(chon.begin(), chon.end(), [&c](const BC& b) { return giong(b, c); });
  if (it != chon.end())
    chon.erase(it);  // put back: the first card of that rank and suit
  else
    chon = ChonBaiSam::chonVao(g.baiTrenTay, g.lBaiTrenTay, *trong, chon, v.baiVuaDanh, v.trangThaiVuaDanh);
  capNhat();
  return true;
}

void DieuKhienSam::boChonTat() {
  while (!chon.empty()) {
    const BC c = chon.back();
    if (!cham(c)) {  // the game is over: nothing to tap any more
      chon.clear();
      capNhat();
    }
  }
}

void DieuKhienSam::capNhat() {
  danhDuoc = ChonBaiSam::choiDuoc(chon, ban_.van.baiVuaDanh);
  if (khiDoi) khiDoi();
}

bool DieuKhienSam::bamDanh() {
  if (!hienNut) return false;
  if (!danhDuoc) {  // the selection does not play: the person is told to choose again
    SuKienSam e{SuKienSam::THONG_BAO, 0};
    e.kieu = TB_CHON_CAY_DANH;
    ban_.phat(e);
    return false;
  }
  NuocDiSam n = NuocDiSam::danh(chon);
  chon.clear();
  an();
  return gui(std::move(n));
}

bool DieuKhienSam::bamBo() {
  if (!hienNut || !hienBo) return false;
  an();
  return gui(NuocDiSam::bo());
}

bool DieuKhienSam::bamBaoSam() {
  if (!hienBaoSam || !ban_.van.dangHoiBaoSam) return false;
  an();
  return gui({NuocDiSam::BAO_SAM, {}});
}

bool DieuKhienSam::bamHuySam() {
  if (!hienBaoSam || !ban_.van.dangHoiBaoSam) return false;
  an();
  return gui({NuocDiSam::HUY_SAM, {}});
}

bool DieuKhienSam::gui(NuocDiSam n) {
  if (quyetDinh.waiting()) return quyetDinh.send(std::move(n));
  nuocCho_ = std::move(n);
  return true;
}

std::optional<NuocDiSam> DieuKhienSam::layNuoc() {
  std::optional<NuocDiSam> n = std::move(nuocCho_);
  nuocCho_.reset();
  return n;
}

void DieuKhienSam::hien() {
  hienNut = true;
  hienBaoSam = false;
  hienBo = ban_.van.coTheBo();
  capNhat();
}

void DieuKhienSam::hienHoiSam() {
  hienBaoSam = true;
  hienNut = hienBo = false;
  if (khiDoi) khiDoi();
}

void DieuKhienSam::an() {
  hienNut = hienBo = hienBaoSam = false;
  if (khiDoi) khiDoi();
}

void DieuKhienSam::vanMoi() {
  chon.clear();
  nuocCho_.reset();
  hienNut = hienBo = danhDuoc = hienBaoSam = false;
  if (khiDoi) khiDoi();
}

bool NguoiChoiSam::quyetDinhNgay(BanChoiSam& ban, int, NuocDiSam& nuoc, double& giay) {
  DieuKhienSam& dk = ban.dieuKhien;
  if (ban.van.dangHoiBaoSam)
    dk.hienHoiSam();
  else
    dk.hien();
  if (dk.khiHien) dk.khiHien();
  std::optional<NuocDiSam> daBam = dk.layNuoc();
  if (!daBam) return false;  // the buttons stay: quyetDinh waits for them
  nuoc = std::move(*daBam);
  giay = 0;
  return true;
}

platform::Routine NguoiChoiSam::quyetDinh(BanChoiSam& ban, int, NuocDiSam& nuoc) {
  // The buttons show already (quyetDinhNgay); their press wakes this.
  NuocDiSam n = co_await ban.dieuKhien.quyetDinh.wait();
  nuoc = std::move(n);
}

}  // namespace SamLoc
