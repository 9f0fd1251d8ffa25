// The person's controls (the selected card, the buttons, the declaration
// panel) and the person's seat deciding through them.
#include <algorithm>

#include "chan/ban_choi_chan.h"
#include "chan/kiem_tra.h"

namespace Chan {

namespace {
constexpr const char* TU_DONG = "tuDong";  // the person's automatic action ("Chơi nhanh")
}

// Selecting is a toggle: touching the selected card again clears it. A card that is not in the
// hand, or any touch after the game has ended, is refused without notifying khiDoi.
bool DieuKhienChan::cham(const Card& c) {
  const GheChan& g = ban_.van.ghe[0];
  if (ban_.van.isKetThucVan || KiemTra::coChan(c, g.lBaiTrenTay) == 0) return false;
  if (chon && *chon == c)
    chon.reset();
  else
    chon = c.clone();
  if (khiDoi) khiDoi();
  return true;
}

void DieuKhienChan::huyChon() {
  chon.reset();
  if (khiDoi) khiDoi();
}

// The single exit for all buttons. The timer is cancelled first, so the automatic action cannot
// follow a move already made, and conLai_ = -1 stops chayTiep from arming it again. If no
// coroutine is waiting yet, the move is kept in nuocCho_ until layNuoc collects it.
bool DieuKhienChan::gui(NuocChan n) {
  ban_.lich.cancel(static_cast<table::KhungBan*>(&ban_), TU_DONG);
  dangHen_ = false;
  conLai_ = -1;
  an();
  if (quyetDinh.waiting()) return quyetDinh.send(std::move(n));
  nuocCho_ = std::move(n);
  return true;
}

// A moved-from optional still holds a value, so the explicit reset is what makes a move available
// only once.
std::optional<NuocChan> DieuKhienChan::layNuoc() {
  std::optional<NuocChan> n = std::move(nuocCho_);
  nuocCho_.reset();
  return n;
}

bool DieuKhienChan::bamBoc() {
  if (!hienBoc) return false;
  return gui(NuocChan::chi(NuocChan::BOC));
}

bool DieuKhienChan::bamAn() {
  if (!hienAn || !chon) return false;
  // Copied first because the reset on the next line destroys the card inside chon.
  const Card c = *chon;
  chon.reset();
  return gui(NuocChan::an(c));
}

bool DieuKhienChan::bamDuoi() {
  if (!hienDuoi) return false;
  return gui(NuocChan::chi(NuocChan::DUOI));
}

bool DieuKhienChan::bamDanh() {
  if (!hienDanh || !chon) return false;
  const Card c = *chon;
  chon.reset();
  return gui(NuocChan::danh(c));
}

bool DieuKhienChan::bamChiu() {
  if (!hienChiu) return false;
  return gui(NuocChan::chi(NuocChan::CHIU));
}

bool DieuKhienChan::bamU() {
  if (!hienU) return false;
  return gui(NuocChan::chi(NuocChan::U));
}

bool DieuKhienChan::bamHuy() {
  if (!hienHuy) return false;
  return gui(NuocChan::chi(NuocChan::HUY));
}

bool DieuKhienChan::bamXuong() {
  if (!hienXuong) return false;
  return gui(NuocChan::chi(NuocChan::XUONG));
}

// Acts through the button methods, so their visibility checks apply here too. A chíu is declined
// by default, and a declaration is never made automatically.
void DieuKhienChan::tuDong() {
  const VanChan& v = ban_.van;
  if (v.gheHoi != 0) return;
  switch (v.hoi) {
    case HoiChan::DAU_LUOT:
      bamBoc();
      break;
    case HoiChan::SAU_BOC:
      bamDuoi();
      break;
    case HoiChan::U:
      bamU();
      break;
    case HoiChan::CHIU:
      bamHuy();
      break;
    case HoiChan::DANH: {
      const GheChan& g = v.ghe[0];
      std::optional<Card> c = KiemTraDanh::tuDanh(chon, v.cuaTren(0), g.cho());
      // no card may go: the lowest single goes, with the warning
      if (!c && v.khongDanhDuoc(0) && !g.lBaiTrenTay.empty()) c = g.lBaiTrenTay.back();
      if (!c) break;
      // bamDanh plays whatever chon holds, so the automatic card has to be selected first.
      chon = c->clone();
      bamDanh();
      break;
    }
    default:
      break;
  }
}

void DieuKhienChan::hien(HoiChan hoi) {
  const VanChan& v = ban_.van;
  const GheChan& g = v.ghe[0];
  // Clearing everything first means that each case names only the buttons it shows.
  hienBoc = hienAn = hienDuoi = hienDanh = hienChiu = hienU = hienHuy = hienXuong = false;
  switch (hoi) {
    case HoiChan::DANH:
      hienDanh = true;
      break;
    case HoiChan::DAU_LUOT:
      hienBoc = true;
      hienAn = !g.dau.isBao && v.baiCuaTren.has_value();
      break;
    case HoiChan::SAU_BOC:
      hienDuoi = true;
      hienAn = !g.dau.isBao;
      break;
    case HoiChan::U:
      hienU = true;
      // A win can be declined only under luat411; otherwise U is the one choice.
      hienHuy = ban_.luat().luat411;
      break;
    case HoiChan::CHIU:
      hienChiu = hienHuy = true;
      break;
    case HoiChan::XUONG:
      hienXuong = true;
      break;
    case HoiChan::KHONG:
      break;
  }
  if (khiDoi) khiDoi();
}

void DieuKhienChan::an() {
  hienBoc = hienAn = hienDuoi = hienDanh = hienChiu = hienU = hienHuy = hienXuong = false;
  if (khiDoi) khiDoi();
}

void DieuKhienChan::henTuDong(double giay) {
  const double bayGio = ban_.lich.now();
  // With giuHan_ set, an earlier deadline still ahead replaces the new delay: han_ = 10 at time 7
  // leaves 3 seconds, whatever giay says. The flag is used up by one call.
  if (giuHan_ && han_ > bayGio) giay = han_ - bayGio;
  giuHan_ = false;
  han_ = bayGio + giay;
  conLai_ = -1;
  dangHen_ = true;
  ban_.lich.invoke(static_cast<table::KhungBan*>(&ban_), TU_DONG, giay, [this] {
    dangHen_ = false;
    tuDong();
  });
  // When armed during a pause, the timer is at once turned into saved time and waits for chayTiep.
  if (ban_.isPause) dungGio();
}

void DieuKhienChan::dungGio() {
  if (!dangHen_) return;
  ban_.lich.cancel(static_cast<table::KhungBan*>(&ban_), TU_DONG);
  dangHen_ = false;
  // Saved time is never negative, because -1 means that nothing is saved. Zero is valid and lets
  // the action run as soon as play resumes.
  conLai_ = std::max(0.0, han_ - ban_.lich.now());
}

void DieuKhienChan::chayTiep() {
  if (conLai_ < 0) return;
  const double giay = conLai_;
  // Without this, henTuDong could measure against the old han_ and ignore the time saved at the
  // pause.
  giuHan_ = false;
  henTuDong(giay);
}

void DieuKhienChan::vanMoi() {
  chon.reset();
  nuocCho_.reset();
  giuHan_ = dangHen_ = false;
  conLai_ = -1;
  xuong.reStart();
  an();
}

bool NguoiChoiChan::quyetDinhNgay(BanChoiChan& ban, int, NuocChan& nuoc, double& giay) {
  DieuKhienChan& dk = ban.dieuKhien;
  dk.hien(ban.van.hoi);
  if (dk.khiHien) dk.khiHien();
  // khiHien may press a button at once. Nothing waits on quyetDinh at that point, so gui has
  // stored the move, and it is taken here with no delay.
  std::optional<NuocChan> daBam = dk.layNuoc();
  if (!daBam) return false;
  nuoc = *daBam;
  giay = 0;
  return true;
}

platform::Routine NguoiChoiChan::quyetDinh(BanChoiChan& ban, int, NuocChan& nuoc) {
  // The buttons show already; with "Chơi nhanh" the time runs (the declaration has none).
  const HoiChan h = ban.van.hoi;
  if (ban.choiNhanh() && h != HoiChan::XUONG) {
    // A discard from a hand of 20 cards gets its own time limit, DOI_TU_DANH_CAI.
    const bool dauCai = h == HoiChan::DANH && ban.van.ghe[0].soBai() == 20;
    ban.dieuKhien.henTuDong(dauCai ? ThoiGianChan::DOI_TU_DANH_CAI : ThoiGianChan::DOI_TU_DONG);
  }
  // Suspends until gui sends a move, whether from a button or from the timer.
  NuocChan n = co_await ban.dieuKhien.quyetDinh.wait();
  nuoc = n;
}

}  // namespace Chan
