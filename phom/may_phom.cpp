// The computer seat: eats when the rules and its willingness allow, discards
// by TinhDanh.
#include "phom/ban_choi_phom.h"

#include "phom/tinh_danh.h"

namespace Phom {

NuocPhom MayPhom::chon(BanChoiPhom& ban, int g) {
  VanPhom& v = ban.van;
  const GhePhom& x = v.ghe[g];
  switch (ban.buoc) {
    case BuocPhom::LAY: {
      // (The computer's test is the stricter one: the table checks the eat
      // again by the test of the person's Eat button.)
      const int roll = ban.random.range(0, 10);
      const bool coBai = v.baiCuaTren && v.nguoiDanhTruoc >= 0 && !v.ghe[v.nguoiDanhTruoc].lBaiDanh.empty();
      if (coBai && TinhAn::An(x.lBaiTrenTay, x.anTrenTay(), *v.baiCuaTren, true, ban.TienCuoc, roll))
        return NuocPhom::an();
      return NuocPhom::boc();
    }
    case BuocPhom::DANH: {
      const DanhSach an = x.anTrenTay();
      const MangBai D = ban.mangDaBiet();
      TinhDanh::VaoDanh vao;
      vao.ID = g;
      vao.hand = &x.lBaiTrenTay;
      vao.eaten = &an;
      vao.soBaiDanh = static_cast<int>(x.lBaiDanh.size());
      vao.dead = &D;
      vao.soBaiNGuoiChoi = static_cast<int>(v.ghe[0].lBaiDanh.size());
      vao.bet = ban.TienCuoc;
      vao.roll = ban.random.range(0, TinhDanh::soMatXucXac(ban.TienCuoc));
      const std::optional<BC> c = TinhDanh::Danh(vao);
      if (!c) return NuocPhom::u();
      return NuocPhom::danh(*c);
    }
    case BuocPhom::U: return NuocPhom::u();
    default: return NuocPhom::xong();
  }
}

bool MayPhom::quyetDinhNgay(BanChoiPhom& ban, int g, NuocPhom& nuoc, double& giay) {
  nuoc = chon(ban, g);
  giay = 0;  // the table's own pauses pace the computer seats
  return true;
}

}  // namespace Phom
