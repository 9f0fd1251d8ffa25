/*
 * Turns the events that move chips into lists of payments, without touching any balance. The eat
 * and the normal end split off a tenth for the pot by integer division, and the payee gets the
 * remainder, so no chip is lost in rounding.
 */
#include "phom/tinh_tien.h"

#include <climits>
#include <utility>

#include "phom/van_phom.h"  // the kinds of payment

namespace Phom {

TinhTien::TienAn TinhTien::An(std::int64_t bet, int soBaiDanhNguoiAn) {
  TienAn t;
  // At bet 100 an eater with three discards costs the eaten seat 300: 30 to the pot and 270 to the
  // eater.
  t.soTien = soBaiDanhNguoiAn > 2 ? 3 * bet : bet;
  t.phan = t.soTien / 10;
  return t;
}

std::vector<KhoanTraPhom> TinhTien::khoanAn(std::int64_t bet, int nguoiAn, int biAn, int soBaiDanhNguoiAn) {
  const TienAn t = An(bet, soBaiDanhNguoiAn);
  return {{biAn, nguoiAn, t.soTien - t.phan, TIEN_AN}, {biAn, GA, t.phan, TIEN_VAO_GA}};
}

namespace {
// A seat that never laid down has -1, which would otherwise sort ahead of the real numbers on
// equal points.
int stt(const TinhTien::GheHetVan& g) { return g.sttHa < 0 ? INT_MAX : g.sttHa; }
}  // namespace

TinhTien::HetVanKq TinhTien::HetVan(std::int64_t bet, std::array<GheHetVan, 4> ds) {
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (ds[j].diem < ds[i].diem || (ds[j].diem == ds[i].diem && stt(ds[j]) < stt(ds[i]))) std::swap(ds[i], ds[j]);
  HetVanKq kq;
  const int nhat = ds[0].ghe;
  kq.tong = 6 * bet;
  kq.phan = kq.tong / 10;
  kq.thuTu[0] = nhat;
  kq.hang[nhat] = HANG_NHAT;
  for (int k = 1; k < 4; ++k) {
    kq.thuTu[k] = ds[k].ghe;
    kq.hang[ds[k].ghe] = k + 1;
    // At bet 100 the others owe 100, 200 and 300; the last debt splits into 240 and 60, so the
    // first gets 540.
    const std::int64_t no = k * bet;
    // the last seat's three bets carry the pot's share (a tenth of six bets)
    if (k == 3) {
      kq.khoan.push_back({ds[k].ghe, nhat, no - kq.phan, TIEN_HET_VAN});
      kq.khoan.push_back({ds[k].ghe, GA, kq.phan, TIEN_VAO_GA});
    } else {
      kq.khoan.push_back({ds[k].ghe, nhat, no, TIEN_HET_VAN});
    }
  }
  return kq;
}

TinhTien::URoiKq TinhTien::URoi(std::int64_t bet, int ghe, int nguoiDanhTruoc, int soCayAn) {
  URoiKq kq;
  kq.tienThang = 15 * bet;
  for (int g = 0; g < 4; ++g) kq.hang[g] = g == ghe ? HANG_U : HANG_BET;
  // Without a valid other seat as feeder, even three eaten cards fall to the shared payment; both
  // branches total 15 bets.
  if (soCayAn == 3 && nguoiDanhTruoc >= 0 && nguoiDanhTruoc != ghe) {
    // ù đền: the feeder pays for all, and only the ù seat is marked
    for (int g = 0; g < 4; ++g)
      if (g != ghe) kq.hang[g] = -1;
    kq.khoan.push_back({nguoiDanhTruoc, ghe, 15 * bet, TIEN_U});
    kq.nguoiDen = nguoiDanhTruoc;
  } else {
    for (int g = 0; g < 4; ++g)
      if (g != ghe) kq.khoan.push_back({g, ghe, 5 * bet, TIEN_U});
  }
  return kq;
}

}  // namespace Phom
