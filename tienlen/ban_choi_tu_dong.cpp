#include "tienlen/ban_choi_tu_dong.h"

#include <algorithm>

#include "tienlen/sap_xep.h"
#include "tienlen/tinh_danh.h"

namespace tlmn {

NguoiChoiTuDong::NguoiChoiTuDong(BanChoiTlmn& ban, std::uint64_t seed, bool moiKhung)
    : random(seed), ban_(ban) {
  if (!moiKhung) return;
  khung_ = ban_.engine.scheduler().onFrame(this, [this](double) { buoc(); });
  coKhung_ = true;
}

NguoiChoiTuDong::~NguoiChoiTuDong() {
  if (coKhung_) ban_.engine.scheduler().removeFrameCallback(khung_);
}

bool NguoiChoiTuDong::chamBai(const BC& c) {
  for (Bai* v : ban_.nguoiChoi.dsBaiTay->listBai)
    if (*v == c) return v->nut && v->nut->click();
  return false;
}

bool NguoiChoiTuDong::choi() {
  BanChoiTlmn& b = ban_;
  DanhSachBaiNguoiChoi& hang = *b.nguoiChoi.dsBaiTay;

  // The choice: the computer player's strategy on the person's hand. It reads
  // the hand as it stands: the strategy writes into a hand only in the secret
  // exchange, which takes place between the computer seats it is given (none here).
  BanTinhDanh tinh;
  tinh.mangCacBaiDaDanh = &b.mangCacBaiDaDanh;
  tinh.random = &random;
  int itNhat = 13;
  for (const May* m : {&b.may1, &b.may2, &b.may3})
    if (m->soBai() > 0) itNhat = std::min(itNhat, m->soBai());
  const int truoc = b.nguoiDanhTruoc ? b.nguoiDanhTruoc->soBai() : 13;
  DsBai muon = TinhDanh::Danh(tinh, b.nguoiChoi, b.baiVuaDanh(), b.trangThaiVuaDanh(), itNhat, false, truoc,
                              b.TienCuoc, b.soBaiConLaiNhoNhat());
  SapXep::SapXepTuNhoDenTo(muon);
  for (BC& c : muon) c.reSet();

  if (muon.empty() && b.btBo->active) {
    ++soLanBo;
    return b.btBo->click();
  }

  // Tap towards the chosen selection: a selected card that is not wanted is
  // tapped off, a wanted card that is not selected is tapped on.
  // The selected views are read where the row keeps them (a tap changes them).
  const std::vector<Bai*>& chon = hang.listChon;
  const auto daChon = [&chon](const BC& c) {
    return std::any_of(chon.begin(), chon.end(), [&c](const Bai* v) { return *v == c; });
  };
  hang.onClickHuyTatCa();
  for (int lan = 0; lan < 32; ++lan) {
    const auto thua = std::find_if(chon.begin(), chon.end(), [&muon](const Bai* v) {
      return std::find(muon.begin(), muon.end(), *v) == muon.end();
    });
    if (thua != chon.end()) {
      const BC c = (*thua)->giaTri();
      if (!chamBai(c)) break;
      continue;
    }
    const auto thieu = std::find_if(muon.begin(), muon.end(), [&daChon](const BC& c) { return !daChon(c); });
    if (thieu == muon.end()) break;
    const BC c = *thieu;
    if (!chamBai(c)) break;
  }
  const bool nhuMuon = chon.size() == muon.size() &&
                       std::equal(chon.begin(), chon.end(), muon.begin(),
                                  [](const Bai* v, const BC& c) { return *v == c; });
  if (!nhuMuon) ++soLanLech;
  if (b.btDanh->enabled) {
    ++soLanDanh;
    return b.btDanh->click();
  }
  if (b.btBo->active) {
    ++soLanBo;
    return b.btBo->click();
  }
  // Leading with a selection that will not play: start over from the lowest card.
  hang.onClickHuyTatCa();
  if (!hang.listBai.empty()) chamBai(hang.listBai.front()->giaTri());
  if (b.btDanh->enabled) {
    ++soLanDanh;
    return b.btDanh->click();
  }
  return false;
}

}  // namespace tlmn
