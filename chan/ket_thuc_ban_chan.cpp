// The person's moves checked by the rules (refused, or carried out and
// penalised), and the end of a game: a win settled (a computer's result, the
// person's penalty or declaration), Thông, a draw.
#include "chan/ban_choi_chan.h"

#include "chan/kiem_tra.h"
#include "chan/xuong.h"
#include "shell/ham_he_thong.h"

namespace Chan {

// A negative code from loiAn means no fault. For a fault, xuLyLoiAn decides whether the move is
// still carried out; the event is queued in both cases, with so = 1 for carried out and 0 for
// refused, and ahead of the events of van.an.
bool BanChoiChan::anNguoi(const Card& baiChon) {
  GheChan& x = van.ghe[0];
  if (x.dau.isBao || !van.baiTrenBan() || KiemTra::coChan(baiChon, x.lBaiTrenTay) == 0) return false;
  const int code = van.loiAn(0, baiChon);
  if (code >= 0) {
    const bool lam = xuLyLoiAn(code, luat().nangCao, x.dau);
    SuKienChan e(SuKienChan::LOI, 0);
    e.kieu = code;
    e.so = lam ? 1 : 0;
    suKien_.push_back(e);
    if (!lam) {
      dieuKhien.biTuChoi();
      return false;
    }
  }
  return van.an(0, baiChon, suKien_);
}

// Works like anNguoi, but so has a third value: 0 refused, 1 carried out after xuLyLoiDanh, 2
// carried out with a warning only.
bool BanChoiChan::danhNguoi(const Card& bai) {
  GheChan& x = van.ghe[0];
  if (KiemTra::coChan(bai, x.lBaiTrenTay) == 0) return false;
  const int code = van.loiDanh(0, bai);
  if (code >= 0) {
    const bool nangCao = luat().nangCao;
    SuKienChan e(SuKienChan::LOI, 0);
    e.kieu = code;
    if (!nangCao && van.khongDanhDuoc(0)) {
      // No card of the hand may go: any card goes, with the warning, unmarked.
      e.so = 2;
    } else {
      e.so = xuLyLoiDanh(code, nangCao, x.dau) ? 1 : 0;
    }
    suKien_.push_back(e);
    if (e.so == 0) {
      dieuKhien.biTuChoi();
      return false;
    }
  }
  return van.danh(0, bai, suKien_);
}

void BanChoiChan::boU() {
  DauPhat& d = van.ghe[0].dau;
  d.isBoU = d.isUBao = d.isUBaoPhat8D2N = true;
  d.sLoi = "Bỏ ù";
  suKien_.emplace_back(SuKienChan::BO_U, 0);
  phatHet();
}

void BanChoiChan::thongTu(int g) {
  // Thông: only the last winner keeps it (the person's is its declaration's)
  const bool giu = van.ghe[g].thongKe.isThong;
  for (GheChan& x : van.ghe) x.thongKe.isThong = false;
  van.ghe[g].thongKe.isThong = g != 0 || giu;
}

platform::Routine BanChoiChan::thang(int g, double doi) {
  if (doi > 0) {
    co_await platform::wait(doi);
    // The game may have been paused during the wait, so settling holds until it resumes.
    if (isPause) co_await choTiepTuc();
  }
  GheChan& x = van.ghe[g];
  const LuatChan l = luat();
  // Copied before the branches below change isThong, so it shows the record as it was at the win.
  thongKeThang = x.thongKe;
  ketQuaThang = {};
  ketQuaThang.coGa = l.coGa;
  ketQuaThang.luat411 = l.luat411;
  if (g != 0) {
    ketQuaThang.loai = KetQuaThang::MAY;
    ketQuaThang.nguoiBao = van.ghe[0].dau.isBao;
    const KetQuaMayU kq = ketQuaMayU(TEN[g], x.thongKe, l.coGa, van.ghe[0].dau.isBao);
    doiDiem(g, kq.diemMay);
    doiDiem(0, kq.diemNguoi);
    ketQua = kq.thongBao;
  } else {
    const MoXuong mx = moXuong(x.lBaiTrenTay, x.lBaiAn, x.thongKe, x.dau);
    if (!mx.choXuong) {
      ketQuaThang.loai = KetQuaThang::PHAT;
      ketQuaThang.dau = x.dau;
      ketQuaThang.thayDoi = mx.thayDoi;
      doiDiem(0, mx.thayDoi);
      x.thongKe.isThong = mx.isThong;
      ketQua = mx.thongBao;
    } else {
      // Empties the panel before the question is asked, so that choices from an earlier
      // declaration do not carry over. xacNhan reads the panel once hoi has finished.
      dieuKhien.xuong.reStart();
      NuocChan n;
      co_await hoi(0, HoiChan::XUONG, n);
      const KetQuaXuong kq = dieuKhien.xuong.xacNhan(x.thongKe, l.coGa, l.luat411);
      ketQuaThang.loai = KetQuaThang::XUONG;
      ketQuaThang.xuong = dieuKhien.xuong.xuong;
      ketQuaThang.verdict = kq.verdict;
      ketQuaThang.thayDoi = kq.thayDoi;
      doiDiem(0, kq.thayDoi);
      x.thongKe.isThong = kq.isThong;
      ketQua = kq.thongBao;
    }
  }
  // Must come after the branches, because for the person thongTu reads the isThong they have just
  // written.
  thongTu(g);
  ketThucVan();
}

// Does not go through thongTu, so the Thông flags stay as they were.
void BanChoiChan::hoa() {
  van.isKetThucVan = true;
  suKien_.emplace_back(SuKienChan::HOA);
  ketThucVan();
}

// The common end of a win and a draw. KET_THUC is queued after the events already waiting, and
// phatHet comes last, when the state is final.
void BanChoiChan::ketThucVan() {
  van.isKetThucVan = true;
  shell::HamHeThong(engine.store()).tangSovan();
  ++soVan;
  dieuKhien.an();
  danhDauKetThuc();
  suKien_.emplace_back(SuKienChan::KET_THUC, van.nguoiThang);
  phatHet();
}

}  // namespace Chan
