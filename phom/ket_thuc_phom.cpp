// The two ends of a Phỏm game, ù and the end of the pile, each settled once,
// and what every end does after its settlement (the bet, the stored counters).
#include "phom/ban_choi_phom.h"

#include "platform/log.h"
#include "shell/hang_so.h"
#include "shell/muc_cuoc.h"

namespace Phom {

void BanChoiPhom::uRoi(int g, int cach) {
  van.isKetThucVan = true;
  van.nguoiU = g;
  const TinhTien::URoiKq kq =
      TinhTien::URoi(TienCuoc, g, van.nguoiDanhTruoc, static_cast<int>(van.ghe[g].lBaiAn.size()));
  SuKienPhom u{SuKienPhom::U, g, kq.nguoiDen};
  u.kieu = cach;
  suKien_.push_back(u);
  suKien_.push_back({SuKienPhom::HA_BAI, g});
  phatHet();
  nhatVanTruoc = g;
  heThong.tangSovan();
  for (const KhoanTraPhom& k : kq.khoan) tra(k);
  hangCuoi = kq.hang;
  tienThang = g == 0 ? kq.tienThang : 0;
  // The ù seat takes the pot.
  const std::int64_t ga = soCai.quy();
  if (ga > 0) {
    soCai.tra(table::SoCai::QUY, g, ga, TIEN_GA, thoiGianVan());
    SuKienPhom e{SuKienPhom::AN_GA, g};
    e.soTien = ga;
    phat(e);
  }
  ketThucChung(g);
}

void BanChoiPhom::ketThucVan() {
  van.isKetThucVan = true;
  suKien_.push_back({SuKienPhom::HA_BAI, -1});
  phatHet();
  heThong.tangSovan();
  for (TinhTien::GheHetVan& x : listNguoiChoi) {
    x.diem = van.ghe[x.ghe].soDiem();
    x.sttHa = van.ghe[x.ghe].sttHa;
  }
  const TinhTien::HetVanKq kq = TinhTien::HetVan(TienCuoc, listNguoiChoi);
  std::array<TinhTien::GheHetVan, 4> moi{};
  for (int i = 0; i < 4; ++i)
    for (const TinhTien::GheHetVan& x : listNguoiChoi)
      if (x.ghe == kq.thuTu[i]) moi[i] = x;
  listNguoiChoi = moi;  // the seat list keeps its order to the next end
  for (const KhoanTraPhom& k : kq.khoan) tra(k);
  hangCuoi = kq.hang;
  const int thang = kq.thuTu[0];
  nhatVanTruoc = thang;
  tienThang = thang == 0 ? kq.tong : 0;
  ketThucChung(thang);
}

void BanChoiPhom::ketThucChung(int thang) {
  danhDauKetThuc();
  dieuKhien.an();
  // The bet comes down when the person can no longer cover it.
  const std::int64_t tien = soCai.tien(0);
  if (TienCuoc > 50 && tien < TienCuoc) {
    const std::int32_t moi = shell::MucCuoc::mucCuocMoi(tien);
    SuKienPhom e{SuKienPhom::THONG_BAO, 0};
    e.kieu = TB_KHONG_DU_TIEN;
    e.soTien = TienCuoc;
    e.soTien2 = moi;
    TienCuoc = moi;
    heThong.capNhatTienCuoc(moi);
    phat(e);
  }
  platform::Store& st = engine.store();
  if (thang == 0) {
    ++soVanThang2;
    const std::int32_t n = st.getInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, 0) + 1;
    st.setInt(shell::HangSo::KEY_VAN_THANG_NGUOI_CHOI, n);
    platform::log::info("so van thang " + std::to_string(n));
  } else {
    st.setInt(shell::HangSo::KEY_VAN_THUA_NGUOI_CHOI, st.getInt(shell::HangSo::KEY_VAN_THUA_NGUOI_CHOI, 0) + 1);
  }
  phat({SuKienPhom::KET_THUC, thang});
}

}  // namespace Phom
