// The person's controls (the selection, play, pass, clear, play fast) and the
// person's seat deciding through them.
#include <algorithm>

#include "tienlen/ban_choi_tlmn.h"
#include "tienlen/chon_bai.h"

namespace tlmn {

bool DieuKhienTlmn::cham(const BC& c) {
  const VanTlmn& v = ban_.van;
  const GheTlmn& g = v.ghe[0];
  if (v.isKetThucVan || std::find(g.lBaiTrenTay.begin(), g.lBaiTrenTay.end(), c) == g.lBaiTrenTay.end())
    return false;
  const auto co = [](const DanhSachBC& ds, const BC& x) { return std::find(ds.begin(), ds.end(), x) != ds.end(); };
  const auto it = std::find(chon.begin(), chon.end(), c);
  if (it != chon.end()) {
    // Building a run by taps: the completion raised the next card already,
    // and this tap on it is the person's own next card, not a take-back.
    const bool keBen = std::any_of(daCham_.begin(), daCham_.end(), [&c](const BC& d) { return d.so == c.so + 1 || d.so + 1 == c.so; });
    if (v.baiVuaDanh.empty() && !co(daCham_, c) && keBen) {
      daCham_.push_back(c);
    } else {
      chon.erase(it);
      std::erase(daCham_, c);
    }
  } else {
    ChonBai::chonVao(g.baiTrenTay, g.lBaiTrenTay, c, chon, v.baiVuaDanh, v.trangThaiVuaDanh, moi_, truoc_);
    chon.swap(moi_);
    std::erase_if(daCham_, [&](const BC& d) { return !co(chon, d); });
    daCham_.push_back(c);
  }
  capNhat();
  return true;
}

void DieuKhienTlmn::huyChon() {
  chon.clear();
  daCham_.clear();
  capNhat();
}

void DieuKhienTlmn::capNhat() {
  danhDuoc = !chon.empty() && ChonBai::choiDuoc(chon, ban_.van.baiVuaDanh);
  if (khiDoi) khiDoi();
}

bool DieuKhienTlmn::bamDanh() {
  if (!hienNut) return false;
  if (!danhDuoc) {  // the selection does not play: the person is told to choose again
    SuKienTlmn e{SuKienTlmn::THONG_BAO};
    e.kieu = TB_CHON_CAY_DANH;
    ban_.phat(e);
    return false;
  }
  NuocDi n = NuocDi::danh(chon);
  chon.clear();
  daCham_.clear();
  an();
  return gui(std::move(n));
}

bool DieuKhienTlmn::gui(NuocDi n) {
  if (quyetDinh.waiting()) return quyetDinh.send(std::move(n));
  nuocCho_ = std::move(n);
  return true;
}

std::optional<NuocDi> DieuKhienTlmn::layNuoc() {
  std::optional<NuocDi> n = std::move(nuocCho_);
  nuocCho_.reset();
  return n;
}

bool DieuKhienTlmn::bamBo() {
  if (!hienNut || !hienBo) return false;
  an();
  return gui(NuocDi::bo());
}

bool DieuKhienTlmn::bamDanhNhanh() {
  if (!hienDanhNhanh) return false;
  hienDanhNhanh = false;
  ban_.danhNhanh();
  if (khiDoi) khiDoi();
  return true;
}

void DieuKhienTlmn::hien() {
  hienNut = true;
  hienBo = ban_.van.coTheBo();
  capNhat();
}

void DieuKhienTlmn::an() {
  hienNut = hienBo = false;
  if (khiDoi) khiDoi();
}

void DieuKhienTlmn::vanMoi() {
  chon.clear();
  daCham_.clear();
  nuocCho_.reset();
  hienNut = hienBo = danhDuoc = hienDanhNhanh = false;
  if (khiDoi) khiDoi();
}

bool NguoiChoiTlmn::quyetDinhNgay(BanChoiTlmn& ban, int, NuocDi& nuoc, double& giay) {
  DieuKhienTlmn& dk = ban.dieuKhien;
  dk.hien();
  if (dk.khiHien) dk.khiHien();
  std::optional<NuocDi> daBam = dk.layNuoc();
  if (!daBam) return false;  // the buttons stay: quyetDinh waits for them
  nuoc = std::move(*daBam);
  giay = 0;
  return true;
}

platform::Routine NguoiChoiTlmn::quyetDinh(BanChoiTlmn& ban, int, NuocDi& nuoc) {
  // The buttons show already (quyetDinhNgay); their press wakes this.
  NuocDi n = co_await ban.dieuKhien.quyetDinh.wait();
  nuoc = std::move(n);
}

}  // namespace tlmn
