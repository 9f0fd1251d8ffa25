#include "samloc/tu_dong_sam.h"

#include <algorithm>

namespace SamLoc {

namespace {
bool giong(const BC& a, const BC& b) { return a.so == b.so && a.chat == b.chat; }
bool co(const DanhSachBC& ds, const BC& c) {
  return std::any_of(ds.begin(), ds.end(), [&c](const BC& b) { return giong(b, c); });
}
bool cungBo(const DanhSachBC& a, const DanhSachBC& b) {
  return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&b](const BC& c) { return co(b, c); });
}
}  // namespace

bool NguoiChoiTuDongSam::nenBaoSam(const Cards::BaiTay& bt) {
  return bt.quanLe.size() <= 1 && (!bt.quanHai.empty() || bt.tuQuy.soBo() > 0);
}

bool NguoiChoiTuDongSam::quyetDinhNgay(BanChoiSam& ban, int ghe, NuocDiSam& nuoc, double& giay) {
  DieuKhienSam& dk = ban.dieuKhien;
  dk.khiHien = [this, &ban] { choi(ban); };
  const bool daBam = ban.nguoi.quyetDinhNgay(ban, ghe, nuoc, giay);
  dk.khiHien = nullptr;
  return daBam;
}

platform::Routine NguoiChoiTuDongSam::quyetDinh(BanChoiSam& ban, int ghe, NuocDiSam& nuoc) {
  co_await ban.nguoi.quyetDinh(ban, ghe, nuoc);
}

bool NguoiChoiTuDongSam::choi(BanChoiSam& b) {
  DieuKhienSam& dk = b.dieuKhien;
  const VanSam& v = b.van;
  if (v.isKetThucVan) return false;
  if (dk.hienBaoSam) {
    if (nenBaoSam(v.ghe[0].baiTrenTay)) {
      ++soLanBaoSam;
      return dk.bamBaoSam();
    }
    return dk.bamHuySam();
  }
  if (!dk.hienNut || v.nguoiDangDanh != 0) return false;

  // The choice: the computer player's strategy on the person's hand (no
  // exchange: it is given no computer hands).
  TuDong::BanTinhDanh tinh;
  tinh.mangCacBaiDaDanh = &v.mangCacBaiDaDanh;
  tinh.random = &random;
  TuDong::TayBai tay = v.ghe[0];
  int itNhat = 13;
  for (int id = 1; id < 4; ++id) itNhat = std::min(itNhat, std::max(1, v.ghe[id].soBai()));
  const int truoc = v.nguoiDanhTruoc >= 0 ? v.ghe[v.nguoiDanhTruoc].soBai() : 13;
  DanhSachBC muon = TuDong::TinhDanh::Danh(tinh, tay, v.baiVuaDanh, v.trangThaiVuaDanh, v.isCoBao(), itNhat, false,
                                           truoc, b.TienCuoc);
  // like the computer seats, it would rather pass than go out on a 2
  if (dk.hienBo && muon.size() == tay.lBaiTrenTay.size() && !muon.empty() && muon.front().so == BC::HAI) muon.clear();
  if (muon.empty() && dk.hienBo) {
    ++soLanBo;
    return dk.bamBo();
  }
  // Tap the wanted cards in their order; the completion may add the rest.
  dk.boChonTat();
  for (const BC& c : muon)
    if (!co(dk.chon, c)) dk.cham(c);
  if (!cungBo(dk.chon, muon)) ++soLanLech;  // the completion made another selection
  if (dk.danhDuoc) {
    ++soLanDanh;
    return dk.bamDanh();
  }
  if (dk.hienBo) {
    ++soLanBo;
    return dk.bamBo();
  }
  // Leading with a selection that will not play: start over from the lowest card.
  dk.boChonTat();
  if (!v.ghe[0].lBaiTrenTay.empty()) dk.cham(v.ghe[0].lBaiTrenTay.front());
  if (dk.danhDuoc) {
    ++soLanDanh;
    return dk.bamDanh();
  }
  return false;
}

void BanChoiSam::tuDongNguoiChoi() {
  if (tuDong_) return;
  auto tuDong = std::make_unique<NguoiChoiTuDongSam>(engine.nextSeed());
  NguoiChoiTuDongSam& t = *tuDong;
  tuDong_ = std::move(tuDong);
  quyetDinh[0] = &t;
  // the person's buttons already showing: it presses now
  if (dieuKhien.hienNut || dieuKhien.hienBaoSam) t.choi(*this);
}

}  // namespace SamLoc
