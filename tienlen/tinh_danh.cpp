// The computer player's entry point and its leads.
#include "tienlen/tinh_danh.h"

#include <algorithm>
#include <cstdint>

#include "platform/log.h"
#include "tienlen/kiem_tra.h"
#include "tienlen/luat_ban.h"
#include "tienlen/sap_xep.h"
#include "tienlen/tinh_danh_chung.h"
#include "tienlen/xep_bo.h"

namespace tlmn {
using namespace tinh_danh_chung;

namespace {

const MangBai& mangDaDanh(const BanTinhDanh& ban) {
  static const MangBai rong{};
  return ban.mangCacBaiDaDanh ? *ban.mangCacBaiDaDanh : rong;
}

// Whether each card of bai matches a card of the hand of its own (the first
// one not matched before); daDung(j) and dung(j) read and set that mark of
// hand position j.
template <class DaDung, class Dung>
bool ghepDuoc(const DsBai& tay, const DsBai& bai, DaDung daDung, Dung dung) {
  for (const BC& c : bai) {
    bool thay = false;
    for (size_t j = 0; j < tay.size() && !thay; ++j)
      if (!daDung(j) && giongNhau(tay[j], c)) {
        dung(j);
        thay = true;
      }
    if (!thay) return false;
  }
  return true;
}

bool coDuTrongTay(const DsBai& tay, const DsBai& bai) {
  if (bai.size() == 1) return std::find(tay.begin(), tay.end(), bai[0]) != tay.end();  // no marks needed
  if (tay.size() <= 64) {  // any real hand: the marks fit in one word
    std::uint64_t dau = 0;
    return ghepDuoc(
        tay, bai, [&dau](size_t j) { return ((dau >> j) & 1u) != 0; },
        [&dau](size_t j) { dau |= std::uint64_t{1} << j; });
  }
  std::vector<char> dau(tay.size(), 0);
  return ghepDuoc(
      tay, bai, [&dau](size_t j) { return dau[j] != 0; }, [&dau](size_t j) { dau[j] = 1; });
}

// The level of the bet for the exchange at a lead; -1: never at this bet.
int mucDoiKhiDanhMoi(std::int64_t cuoc) {
  switch (cuoc) {
    case 100: return 0;
    case 500: return 1;
    case 1000: return 2;
    case 10000: return 3;
    case 100000: return 4;
    case 1000000: return 4;
    default: return -1;
  }
}

}  // namespace

void TayBai::xepLai(std::int64_t, bool) {
  XepBo::xepLai(baiTrenTay, lBaiTrenTay);  // refills the lists of the last grouping
}

DsBai TinhDanh::Danh(const BanTinhDanh& ban, TayBai& may, const DsBai& listDanh,
                     const TrangThaiDanh& trangThaiDanh, int sobaiNguoiChoi, bool isNguoiChoi,
                     int soBaiNGuoivuaDanh, std::int64_t tienCuoc, int soBaiConLaiItNhat) {
  DsBai kq = listDanh.empty()
                 ? TimBaiDanhMoi(ban, may, sobaiNguoiChoi, tienCuoc, soBaiConLaiItNhat)
                 : TimBaiTrat(ban, may, listDanh, trangThaiDanh, isNguoiChoi, soBaiNGuoivuaDanh,
                              sobaiNguoiChoi, tienCuoc, soBaiConLaiItNhat);
  if (kq.empty()) {
    if (listDanh.empty() && !may.lBaiTrenTay.empty()) return motCay(may.lBaiTrenTay.front());
    return kq;
  }
  // Combinations come out of the grouping in order; only a list out of order is sorted.
  const auto truoc = [](const BC& a, const BC& b) { return khoaSapXep(a) < khoaSapXep(b); };
  if (!std::is_sorted(kq.begin(), kq.end(), truoc)) SapXep::SapXepTuNhoDenTo(kq);
  // Never hand the table a play it would refuse, nor cards the seat does not
  // hold: a lead falls back to the lowest card, an answer to a pass.
  const bool hopLe = coDuTrongTay(may.lBaiTrenTay, kq) &&
                     KiemTra::Danh(kq, listDanh).iKieuTrat != TrangThaiDanh::KHONG_HOP_LE;
  if (hopLe) return kq;
  platform::log::error("TinhDanh.Danh: bo nuoc khong hop le " + vietDanhSachBai(kq));
  if (listDanh.empty() && !may.lBaiTrenTay.empty()) return motCay(may.lBaiTrenTay.front());
  return {};
}

DsBai TinhDanh::TimBaiDanhMoi(const BanTinhDanh& ban, TayBai& may, int sobaiNguoiChoi,
                              std::int64_t cuoc, int soBaiConLaiItNhat) {
  const BaiTay& bt = may.baiTrenTay;
  const int n = may.soBai();
  DsBai c = TimBaiDanhKhongMatCai(ban, may, sobaiNguoiChoi);
  if (!c.empty()) return c;
  c = TimBaiDanhMoiDacBiet(bt, n, sobaiNguoiChoi);
  if (c.empty()) c = TimBaiNhoDanh(may);
  if (c.empty() && !bt.quanLe.empty())
    c = motCay(soBaiConLaiItNhat == 1 ? bt.quanLe.back() : bt.quanLe.front());
  if (c.empty()) c = boDau(bt.boDoi);
  if (c.empty()) c = boDau(bt.sanhDay);
  if (c.empty()) c = boDau(bt.boBa);
  if (c.empty() && (soBo(bt.doiThong) > 0 || soBo(bt.tuQuy) > 0) && !bt.quanHai.empty())
    c = motCay(bt.quanHai.front());
  if (c.empty()) c = boDau(bt.doiThong);
  if (c.empty()) c = boDau(bt.tuQuy);
  if (c.empty()) c = bt.quanHai;

  // The secret exchange, only where the table lets the seats exchange.
  if (ban.cacMay.empty()) return c;
  const int x = rutCoHoiDoi(ban);
  const int L = mucDoiKhiDanhMoi(cuoc);
  if (L < 0 || sobaiNguoiChoi <= 0 || x > L) return c;
  const int m = ban.config_game_moc_doi;
  if (n < m + 1 && static_cast<int>(c.size()) < n - 1) {
    DsBai e = doiBaiDanh(ban, may);
    if (!e.empty()) return e;
  }
  return c;
}

DsBai TinhDanh::TimBaiDanhKhongMatCai(const BanTinhDanh& ban, const TayBai& may,
                                      int soBaiNguoiChoi) {
  const BaiTay& bt = may.baiTrenTay;
  const KhaNangChan k = TinhKhaNangChan::TinhKhaNang(bt, may.lBaiTrenTay, mangDaDanh(ban));
  const int le = static_cast<int>(bt.quanLe.size());
  const int hai = static_cast<int>(bt.quanHai.size());
  if (k.KhaNang() < 2) {
    // At most one beatable combination: play the masters, keep it for last.
    if (k.cayle == 0 && le > 0) return motCay(bt.quanLe[0]);
    if (k.cayle == 1 && le >= 2) return motCay(bt.quanLe[1]);
    if (k.boDoi == 0 && soBo(bt.boDoi) > 0) return boDau(bt.boDoi);
    if (k.boDoi == 1 && soBo(bt.boDoi) >= 2) return boThu(bt.boDoi, 1);
    if (k.boBa == 0 && soBo(bt.boBa) > 0) return boDau(bt.boBa);
    if (k.boBa == 1 && soBo(bt.boBa) >= 2) return boThu(bt.boBa, 1);
    if (k.sanh == 0 && soBo(bt.sanhDay) > 0) return boDau(bt.sanhDay);
    if (k.sanh == 1 && soBo(bt.sanhDay) >= 2) return boThu(bt.sanhDay, 1);
    if (k.hai == 0 && hai > 0) return bt.quanHai;
    if (soBo(bt.doiThong) > 0) return boDau(bt.doiThong);
    return boDau(bt.tuQuy);
  }
  const int H = soBaiNguoiChoi;
  if (H != 1 && le > 0 && k.cayle + k.hai < le + hai) return motCay(bt.quanLe[0]);
  if (H != 2 && k.boDoi < soBo(bt.boDoi)) return boDau(bt.boDoi);
  if (k.boBa < soBo(bt.boBa)) return boDau(bt.boBa);
  if (k.sanh < soBo(bt.sanhDay)) return boDau(bt.sanhDay);
  return {};
}

DsBai TinhDanh::TimBaiDanhMoiDacBiet(const BaiTay& bt, int Socay, int sobaiNguoiChoi) {
  const int H = sobaiNguoiChoi;
  const int le = static_cast<int>(bt.quanLe.size());
  if (!(H == 1 || (Socay > 2 && le == 1))) return {};
  if (soBo(bt.boDoi) > 0) return boDau(bt.boDoi);
  if (soBo(bt.sanhDay) > 0) return boDau(bt.sanhDay);
  if (soBo(bt.boBa) > 0) return boDau(bt.boBa);
  if (soBo(bt.doiThong) > 0 || soBo(bt.tuQuy) > 0) {
    if (!bt.quanHai.empty()) return motCay(bt.quanHai.front());
    if (soBo(bt.doiThong) > 0) return boDau(bt.doiThong);
    return boDau(bt.tuQuy);
  }
  if (!bt.quanHai.empty() && le == 1 && (H == 1 || bt.quanHai.size() >= 2)) return bt.quanHai;
  return {};
}

DsBai TinhDanh::TimBaiNhoDanh(const TayBai& may) {
  const BaiTay& bt = may.baiTrenTay;
  constexpr int KHONG = 13;
  const int a = bt.quanLe.empty() ? KHONG : bt.quanLe.front().so;
  const int b = soBo(bt.boDoi) > 0 ? bt.boDoi.boBai[0][0].so : KHONG;
  const int c = soBo(bt.boBa) > 0 ? bt.boBa.boBai[0][0].so : KHONG;
  const int d = (soBo(bt.sanhDay) > 0 && bt.sanhDay.boBai[0].size() <= 4)
                    ? bt.sanhDay.boBai[0].back().so
                    : KHONG;
  if (a <= 12 && a <= b && a <= c && a <= d) return motCay(bt.quanLe.front());
  if (b <= 12 && b <= a && b <= c && b <= d) return boDau(bt.boDoi);
  if (d <= 12 && d <= a && d <= b && d <= c) return boDau(bt.sanhDay);
  if (c <= 12 && c <= a && c <= b && c <= d) return boDau(bt.boBa);
  return {};
}

int TinhDanh::rutCoHoiDoi(const BanTinhDanh& ban) {
  const int x = ban.rand(0, ban.config_game_doi_bai);
  return LuatBan::coHoiDoi(x, LuatBan::tiLeThang(ban.vanThang, ban.vanThua));
}

int TinhDanh::soHaiChuaDanh(const BanTinhDanh& ban) {
  const MangBai& m = mangDaDanh(ban);
  int n = 0;
  for (int c = 0; c < 4; ++c) n += m[HAI - 1][c] == 0 ? 1 : 0;
  return n;
}

}  // namespace tlmn
