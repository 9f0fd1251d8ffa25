// The Chắn game's routine: the turns, the draw with its win, chíu and stock
// checks, the discard with its chíu check, and the returns after a chíu.
#include "chan/ban_choi_chan.h"

#include "chan/kiem_tra_u.h"
#include "platform/log.h"

namespace Chan {

// ---- the game ----

platform::Routine BanChoiChan::hoi(int g, HoiChan h, NuocChan& n) {
  van.hoi = h;
  van.gheHoi = g;
  double giay = 0;
  if (quyetDinh[g]->quyetDinhNgay(*this, g, n, giay)) {
    if (giay > 0) co_await platform::wait(giay);
  } else {
    co_await quyetDinh[g]->quyetDinh(*this, g, n);
  }
  if (isPause) co_await choTiepTuc();
  van.hoi = HoiChan::KHONG;
  van.gheHoi = -1;
}

platform::Routine BanChoiChan::choiVan() {
  chiaBai();
  NuocChan n;

  // the dealer's dealt hand
  if (van.thienU()) {
    const int g = van.caiVan;
    const GheChan& x = van.ghe[g];
    const LuatChan l = luat();
    if (g != 0) {
      if (!l.luat411 || iDiemU(x.lBaiTrenTay, x.lBaiAn, x.thongKe, std::nullopt, false) > 3) {
        van.u(g, false, suKien_);
        phatHet();
        co_await thang(g, 0);  // a computer's dealt hand ends the game at the deal
        co_return;
      }
    } else {
      // The offer holds the game: nothing else can be done until it is answered.
      SuKienChan e(SuKienChan::MOI_U, 0);
      e.kieu = 1;
      suKien_.push_back(e);
      phatHet();
      co_await hoi(0, HoiChan::U, n);
      if (n.loai == NuocChan::U) {
        nguoiBocCai = 0;  // the person's win taken: it counts the next dealer
        van.u(0, false, suKien_);
        phatHet();
        co_await thang(0);
        co_return;
      }
      boU();
    }
  }

  while (true) {
    const int g = van.nguoiDanhTiep(suKien_);
    phatHet();
    if (van.ghe[g].soBai() == 20) {
      co_await buocDanh(g);
      if (van.isKetThucVan) co_return;
      continue;
    }
    bool daAn = false;
    while (true) {
      co_await hoi(g, HoiChan::DAU_LUOT, n);
      if (n.loai == NuocChan::AN && van.baiCuaTren) {
        daAn = g == 0 ? anNguoi(n.bai) : van.an(g, n.bai, suKien_);
        phatHet();
        if (!daAn && g != 0) {
          platform::log::error(std::string("chan: ") + TEN[g] + " made an eat the table refuses");
          break;
        }
        if (daAn) break;
        continue;  // the person's eat was refused: asked again
      }
      if (n.loai == NuocChan::BOC) break;
    }
    if (daAn) {
      co_await buocDanh(g);
      if (van.isKetThucVan) co_return;
      continue;
    }
    if (van.soNoc() <= 0) {  // never a draw from an empty stock
      hoa();
      co_return;
    }
    van.boc(g, suKien_);
    phatHet();
    co_await buocSauBoc(g);
    if (van.isKetThucVan) co_return;
  }
}

platform::Routine BanChoiChan::buocDanh(int g) {
  NuocChan n;
  while (true) {
    co_await hoi(g, HoiChan::DANH, n);
    bool ok = false;
    if (n.loai == NuocChan::DANH) ok = g == 0 ? danhNguoi(n.bai) : van.danh(g, n.bai, suKien_);
    if (!ok && g != 0) {
      platform::log::error(std::string("chan: ") + TEN[g] + " made a discard the table refuses");
      ok = van.danh(g, van.ghe[g].lBaiTrenTay.back(), suKien_);
    }
    phatHet();
    if (ok) break;
  }
  co_await buocChiu();
}

platform::Routine BanChoiChan::buocSauBoc(int g) {
  NuocChan n;
  const int w = van.timNguoiU(luat());
  if (w > 0) {
    nguoiBocCai = w;
    van.u(w, true, suKien_);
    phatHet();
    co_await thang(w);
    co_return;
  }
  if (w == 0) {
    nguoiBocCai = 0;
    SuKienChan e(SuKienChan::MOI_U, 0);
    e.bai = *van.baiBoc;
    suKien_.push_back(e);
    phatHet();
    co_await hoi(0, HoiChan::U, n);
    if (n.loai == NuocChan::U) {
      van.u(0, true, suKien_);
      phatHet();
      co_await thang(0);
      co_return;
    }
    // a win given up: the drawn card goes on like any other
    boU();
  }
  co_await buocChiu();
  if (van.isKetThucVan) co_return;
  if (van.soNoc() <= 1) {
    hoa();
    co_return;
  }
  if (!van.baiBoc || van.nguoiDangDanh != g) co_return;  // a chíu took it, and its return ended the turn
  while (true) {
    co_await hoi(g, HoiChan::SAU_BOC, n);
    if (n.loai == NuocChan::AN && van.baiBoc) {
      const bool ok = g == 0 ? anNguoi(n.bai) : van.an(g, n.bai, suKien_);
      phatHet();
      if (ok) {
        co_await buocDanh(g);
        co_return;
      }
      if (g != 0) {
        platform::log::error(std::string("chan: ") + TEN[g] + " made an eat the table refuses");
        n = NuocChan::chi(NuocChan::DUOI);
      } else {
        continue;
      }
    }
    if (n.loai == NuocChan::DUOI) {
      van.duoi(g, suKien_);
      phatHet();
      co_return;
    }
  }
}

platform::Routine BanChoiChan::buocChiu() {
  NuocChan n;
  while (true) {
    const int s = van.timNguoiChiu();
    if (s < 0) co_return;
    if (s == 0) {
      SuKienChan e(SuKienChan::MOI_CHIU, 0);
      e.bai = *van.baiTrenBan();
      suKien_.push_back(e);
      phatHet();
      co_await hoi(0, HoiChan::CHIU, n);
      if (n.loai != NuocChan::CHIU) {
        // given up: the card stays where it is and play goes on without it
        suKien_.emplace_back(SuKienChan::BO_CHIU, 0);
        phatHet();
        co_return;
      }
    } else {
      co_await platform::wait(ThoiGianChan::DOI_CHIU);
      if (isPause) co_await choTiepTuc();
    }
    const bool u = van.chiu(s, suKien_);
    phatHet();
    if (u) {
      // a computer's four cards show for its discard's time; the person's win ends at once
      co_await thang(s, s == 0 ? 0 : ThoiGianChan::DOI_DANH);
      co_return;
    }
    // (a computer taker shows its four cards for its discard's thinking time)
    const bool tra = van.isTraCua;
    // the taker discards: a return, unless the chíu needed none
    while (true) {
      co_await hoi(s, HoiChan::DANH, n);
      bool ok = false;
      if (n.loai == NuocChan::DANH) ok = s == 0 ? danhNguoi(n.bai) : van.danh(s, n.bai, suKien_);
      if (!ok && s != 0) ok = van.danh(s, van.ghe[s].lBaiTrenTay.back(), suKien_);
      phatHet();
      if (ok) break;
    }
    van.nguoiDangChiu = -1;
    if (tra && van.baiBoc) {
      // a return that became the current seat's drawn card waits before the chíu check on it
      co_await platform::wait(ThoiGianChan::DOI_TRA_CUA);
      if (isPause) co_await choTiepTuc();
    }
  }
}

}  // namespace Chan
