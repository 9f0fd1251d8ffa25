/*
 * Plays the person's seat through the person's own controls: choi reads the question in
 * ban.van.hoi, works out an answer and presses the matching button. With nghi at 0 this happens
 * inside quyetDinhNgay, through the khiHien hook. With nghi above 0 quyetDinhNgay shows the
 * buttons and returns false, and quyetDinh presses after the wait.
 */
#include "chan/tu_dong_chan.h"

#include "chan/cuoc_sac.h"
#include "chan/kiem_tra.h"
#include "chan/kiem_tra_u.h"

namespace Chan {

bool NguoiChoiTuDongChan::quyetDinhNgay(BanChoiChan& ban, int ghe, NuocChan& nuoc, double& giay) {
  DieuKhienChan& dk = ban.dieuKhien;
  if (nghi > 0) {
    dk.hien(ban.van.hoi);  // the buttons show; the decision comes after a look
    return false;
  }
  // The hook lives for this one call, so that choi can press as soon as the controls show; it is
  // cleared afterwards because it holds a reference to ban.
  dk.khiHien = [this, &ban] { choi(ban); };
  const bool daBam = ban.nguoi.quyetDinhNgay(ban, ghe, nuoc, giay);
  dk.khiHien = nullptr;
  return daBam;
}

platform::Routine NguoiChoiTuDongChan::quyetDinh(BanChoiChan& ban, int ghe, NuocChan& nuoc) {
  if (nghi > 0) {
    co_await platform::wait(nghi);
    if (choi(ban))
      if (std::optional<NuocChan> n = ban.dieuKhien.layNuoc()) {
        nuoc = *n;
        co_return;
      }
  }
  // Reached when there is no wait, when choi pressed nothing, or when the press left no move to
  // collect: the person's ordinary decider then fills nuoc.
  co_await ban.nguoi.quyetDinh(ban, ghe, nuoc);
}

namespace {

// Declares the cước of the person's real list on the panel.
void xuongThat(DieuKhienChan& dk, const TongKeNguoiChoi& tk) {
  ChonCuocXuong& p = dk.xuong;
  const SoDem dem = soDem(tk);
  for (const int c : dsCuoc(tk)) {
    int loai = -1, n = 0;
    if (c == CuocSac::CHIU) loai = ChonCuocXuong::CHIU, n = dem.chiu;
    else if (c == CuocSac::BON) loai = ChonCuocXuong::BON, n = dem.bon;
    else if (c == CuocSac::LEO) loai = ChonCuocXuong::LEO, n = dem.leo;
    else if (c == CuocSac::TOM) loai = ChonCuocXuong::TOM, n = dem.tom;
    // Counted cước are tapped once per count, so a dem.chiu of 2 taps CHIU twice; the others are
    // chosen once and skipped if already chosen.
    if (loai >= 0) {
      for (int k = 0; k < n; ++k) p.bamDem(loai);
    } else if (!p.daChon(c)) {
      p.chonCuoc(c);
    }
  }
}

}  // namespace

bool NguoiChoiTuDongChan::choi(BanChoiChan& b) {
  DieuKhienChan& dk = b.dieuKhien;
  const VanChan& v = b.van;
  if (!dk.coNut() || v.gheHoi != 0) return false;
  const GheChan& g = v.ghe[0];
  const LuatChan l = b.luat();
  switch (v.hoi) {
    case HoiChan::DAU_LUOT:
    case HoiChan::SAU_BOC: {
      const bool boc = v.hoi == HoiChan::SAU_BOC;
      const std::optional<Card> ban = v.baiTrenBan();
      if (dk.hienAn && ban) {
        const auto a = TinhAn::An(*ban, g.cho(), v.cuaTren(0), boc);
        // If there is no suggestion, or the rules or the tap refuse it, control falls through to
        // passing (after a draw) or drawing.
        if (a && v.loiAn(0, *a) == -1 && dk.cham(*a)) {
          ++soLanAn;
          return dk.bamAn();
        }
      }
      if (boc) {
        ++soLanDuoi;
        return dk.bamDuoi();
      }
      ++soLanBoc;
      return dk.bamBoc();
    }
    case HoiChan::DANH: {
      BanTinhDanhChan t;
      t.thuTu = v.iThuTu;
      t.diemNguoi = g.diem;
      std::optional<Card> c = TinhDanh::Danh(g.cho(), v.cuaTren(0), t);
      if (v.loiDanh(0, *c) != -1) c = KiemTraDanh::tuDanh(std::nullopt, v.cuaTren(0), g.cho());
      if (!c) c = g.lBaiTrenTay.back();  // no card may go: the table takes any, with a warning
      if (dk.chon && *dk.chon == *c) dk.huyChon();
      dk.cham(*c);
      ++soLanDanh;
      return dk.bamDanh();
    }
    case HoiChan::U: {
      // Under 4-11 a win worth too little is given up when it may be.
      if (dk.hienHuy && l.luat411 && v.baiBoc &&
          iDiemU(g.lBaiTrenTay, g.lBaiAn, g.thongKe, v.baiBoc, v.nguoiDangDanh == 0) < 4) {
        ++soLanBoU;
        return dk.bamHuy();
      }
      ++soLanU;
      return dk.bamU();
    }
    case HoiChan::CHIU:
      ++soLanChiu;
      return dk.bamChiu();
    case HoiChan::XUONG:
      ++soLanXuong;
      dk.xuong.reStart();
      // On a roll of 0 the panel stays as reStart left it and is confirmed like that.
      if (random.range(0, 8) != 0) xuongThat(dk, g.thongKe);
      return dk.bamXuong();
    default:
      return false;
  }
}

void BanChoiChan::tuDongNguoiChoi() {
  // A second call keeps the first player, since quyetDinh[0] points at the object tuDong_ owns.
  if (tuDong_) return;
  auto t = std::make_unique<NguoiChoiTuDongChan>(engine.nextSeed());
  NguoiChoiTuDongChan& r = *t;
  r.nghi = 1.5;  // a demonstration: at a person's pace
  tuDong_ = std::move(t);
  quyetDinh[0] = &r;
  // a decision already asked for: the seat's routine waits on the buttons
  if (dieuKhien.coNut()) r.choi(*this);
}

}  // namespace Chan
