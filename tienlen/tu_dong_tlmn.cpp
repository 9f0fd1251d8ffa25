#include "tienlen/tu_dong_tlmn.h"

#include <algorithm>

#include "tienlen/sap_xep.h"
#include "tienlen/tinh_danh.h"

namespace tlmn {

bool NguoiChoiTuDong::quyetDinhNgay(BanChoiTlmn& ban, int ghe, NuocDi& nuoc, double& giay) {
  // The person's seat with its buttons; the taps come as they show.
  DieuKhienTlmn& dk = ban.dieuKhien;
  dk.khiHien = [this, &ban] { choi(ban); };
  const bool daBam = ban.nguoi.quyetDinhNgay(ban, ghe, nuoc, giay);
  dk.khiHien = nullptr;
  return daBam;
}

platform::Routine NguoiChoiTuDong::quyetDinh(BanChoiTlmn& ban, int ghe, NuocDi& nuoc) {
  // Nothing could be pressed as the buttons showed: the person's own wait.
  co_await ban.nguoi.quyetDinh(ban, ghe, nuoc);
}

bool NguoiChoiTuDong::choi(BanChoiTlmn& b) {
  DieuKhienTlmn& dk = b.dieuKhien;
  const VanTlmn& v = b.van;
  if (!dk.hienNut || v.isKetThucVan || v.nguoiDangDanh != 0) return false;

  // The choice: the computer player's strategy on the person's hand. It reads
  // the hand as it stands: the strategy writes into a hand only in the secret
  // exchange, which takes place between the computer seats it is given (none here).
  BanTinhDanh tinh;
  tinh.mangCacBaiDaDanh = &v.mangCacBaiDaDanh;
  tinh.random = &random;
  int itNhat = 13;
  for (int id = 1; id < 4; ++id)
    if (v.ghe[id].soBai() > 0) itNhat = std::min(itNhat, v.ghe[id].soBai());
  const int truoc = v.nguoiDanhTruoc >= 0 ? v.ghe[v.nguoiDanhTruoc].soBai() : 13;
  DsBai muon = TinhDanh::Danh(tinh, b.van.ghe[0], v.baiVuaDanh, v.trangThaiVuaDanh, itNhat, false, truoc, b.TienCuoc,
                              v.soBaiConLaiNhoNhat());
  SapXep::SapXepTuNhoDenTo(muon);
  for (BC& c : muon) c.reSet();

  if (muon.empty() && dk.hienBo) {
    ++soLanBo;
    return dk.bamBo();
  }

  // Tap towards the chosen selection: a selected card that is not wanted is
  // tapped off, a wanted card that is not selected is tapped on.
  const DanhSachBC& chon = dk.chon;
  dk.huyChon();
  for (int lan = 0; lan < 32; ++lan) {
    const auto thua = std::find_if(chon.begin(), chon.end(), [&muon](const BC& c) {
      return std::find(muon.begin(), muon.end(), c) == muon.end();
    });
    if (thua != chon.end()) {
      const BC c = *thua;
      if (!dk.cham(c)) break;
      continue;
    }
    const auto thieu = std::find_if(muon.begin(), muon.end(), [&chon](const BC& c) {
      return std::find(chon.begin(), chon.end(), c) == chon.end();
    });
    if (thieu == muon.end()) break;
    const BC c = *thieu;
    if (!dk.cham(c)) break;
  }
  if (chon != muon) ++soLanLech;
  if (dk.danhDuoc) {
    ++soLanDanh;
    return dk.bamDanh();
  }
  if (dk.hienBo) {
    ++soLanBo;
    return dk.bamBo();
  }
  // Leading with a selection that will not play: start over from the lowest card.
  dk.huyChon();
  if (!v.ghe[0].lBaiTrenTay.empty()) dk.cham(v.ghe[0].lBaiTrenTay.front());
  if (dk.danhDuoc) {
    ++soLanDanh;
    return dk.bamDanh();
  }
  return false;
}

void BanChoiTlmn::tuDongNguoiChoi() {
  if (tuDong_) return;
  auto tuDong = std::make_unique<NguoiChoiTuDong>(engine.nextSeed());
  NguoiChoiTuDong& t = *tuDong;
  tuDong_ = std::move(tuDong);
  quyetDinh[0] = &t;
  // the person's turn already showing: it plays now
  if (dieuKhien.hienNut) t.choi(*this);
}

}  // namespace tlmn
