/*
 * Plays seat 0 in place of a person, through the same controls a person uses. While the person's
 * decision object handles a turn, choi reads which buttons show, picks a move with the computer
 * player's rules and presses the matching button. tuDongNguoiChoi puts this player in seat 0 and,
 * if a question is already waiting, has it answered at once.
 */
#include "phom/tu_dong_phom.h"

#include "phom/tinh_danh.h"

namespace Phom {

bool NguoiChoiTuDong::quyetDinhNgay(BanChoiPhom& ban, int ghe, NuocPhom& nuoc, double& giay) {
  DieuKhienPhom& dk = ban.dieuKhien;
  // The hook captures ban by reference, so it stays set just for the call below and is cleared
  // before returning.
  dk.khiHien = [this, &ban] { choi(ban); };
  const bool daBam = ban.nguoi.quyetDinhNgay(ban, ghe, nuoc, giay);
  dk.khiHien = nullptr;
  return daBam;
}

platform::Routine NguoiChoiTuDong::quyetDinh(BanChoiPhom& ban, int ghe, NuocPhom& nuoc) {
  co_await ban.nguoi.quyetDinh(ban, ghe, nuoc);
}

bool NguoiChoiTuDong::chamDen(DieuKhienPhom& dk, const BC& c) {
  // A selected card is left alone, as chamDen counts on no second tap.
  if (dk.chon && *dk.chon == c) return true;
  return dk.cham(c);
}

bool NguoiChoiTuDong::choi(BanChoiPhom& b) {
  DieuKhienPhom& dk = b.dieuKhien;
  const VanPhom& v = b.van;
  if (v.isKetThucVan || v.nguoiDangDanh != 0 || !dk.dangCho()) return false;
  const GhePhom& x = v.ghe[0];
  if (dk.hienU) {
    ++soLanU;
    return dk.bamU();
  }
  if (dk.hienAn || dk.hienBoc) {
    const int roll = random.range(0, 10);
    // When Draw is not offered the card is eaten whatever An says, so the turn cannot stall here.
    if (dk.hienAn && (TinhAn::An(x.lBaiTrenTay, x.anTrenTay(), *v.baiCuaTren, true, b.TienCuoc, roll) || !dk.hienBoc)) {
      ++soLanAn;
      return dk.bamAn();
    }
    ++soLanBoc;
    return dk.bamBoc();
  }
  if (dk.hienDanh) {
    const DanhSach an = x.anTrenTay();
    TinhDanh::VaoDanh vao;
    vao.ID = 0;
    vao.hand = &x.lBaiTrenTay;
    vao.eaten = &an;
    vao.soBaiDanh = static_cast<int>(x.lBaiDanh.size());
    vao.dead = &v.mangCacBaiDaDanh;
    vao.bet = b.TienCuoc;
    vao.roll = random.range(0, TinhDanh::soMatXucXac(b.TienCuoc));
    const std::optional<BC> muon = TinhDanh::Danh(vao);
    if (muon && chamDen(dk, *muon) && dk.bamDanh()) {
      ++soLanDanh;
      return true;
    }
    // refused: the first card the button takes
    ++soLanBiTuChoi;
    for (const BC& c : KiemTraDanh::danhDuoc(x.lBaiTrenTay, an))
      if (chamDen(dk, c) && dk.bamDanh()) {
        ++soLanDanh;
        return true;
      }
    return false;
  }
  if (dk.hienHa) {
    if (dk.bamHa()) {
      ++soLanHa;
      return true;
    }
    ++soLanBiTuChoi;
    return false;
  }
  if (dk.hienGui) {
    const std::vector<GuiBai::Gui> ds = GuiBai::guiBai(x.lBaiTrenTay, v.dsHaPhom());
    // One accepted send ends the call; the next card is worked out afresh from the changed hand
    // and melds.
    for (const GuiBai::Gui& g : ds)
      if (v.choGui(0, g.bai).duoc && chamDen(dk, g.bai) && dk.bamGui()) {
        ++soLanGui;
        return true;
      }
    return dk.bamXong();
  }
  return false;
}

void BanChoiPhom::tuDongNguoiChoi() {
  if (tuDong_) return;
  auto tuDong = std::make_unique<NguoiChoiTuDong>(engine.nextSeed());
  NguoiChoiTuDong& t = *tuDong;
  // tuDong_ owns the player and quyetDinh[0] holds a plain pointer to it, so tuDong_ has to keep
  // it while the seat uses it.
  tuDong_ = std::move(tuDong);
  quyetDinh[0] = &t;
  if (dieuKhien.dangCho()) t.choi(*this);
}

}  // namespace Phom
