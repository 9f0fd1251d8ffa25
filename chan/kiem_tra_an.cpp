/*
 * Judges an eat or a discard by running checks over the seat's lists in a fixed order and
 * returning the first rule broken, so the order decides which error is reported when several
 * apply. An eat is either a chắn or a cạ, and a cạ faces more checks. The helpers that read pairs
 * by position need the eaten list in analysed order. No list is changed.
 */
#include "chan/kiem_tra_an.h"

#include "chan/kiem_tra.h"
#include "chan/loi.h"

namespace Chan {
namespace {

using namespace KiemTra;

// Two discarded cards of one value (any value).
bool coHaiQuanCungSo(const DsBai& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[i].so == list[j].so) return true;
  return false;
}

// The first eaten card (last position excluded) of the value forms a cạ with a later card.
bool daAnCaCungHang(int so, const DsBai& an) {
  // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
  for (std::size_t i = 0; i + 1 < an.size(); ++i) {
    if (an[i].so != so) continue;
    for (std::size_t j = i + 1; j < an.size(); ++j)
      if (isCa(an[i], an[j])) return true;
    return false;
  }
  return false;
}

// Some pair position of the eaten list holds two cards of different suits.
bool daAnCa(const DsBai& an) {
  for (std::size_t k = 0; 2 * k + 1 < an.size(); ++k)
    if (an[2 * k].chat != an[2 * k + 1].chat) return true;
  return false;
}

bool daAnCaCuaSo(int so, const DsBai& an) {
  for (std::size_t k = 0; 2 * k + 1 < an.size(); ++k)
    if (an[2 * k].so == so && an[2 * k].chat != an[2 * k + 1].chat) return true;
  return false;
}

}  // namespace

int KiemTraAn::kiemTraAn(const Card& baiAn, const Card& baiChon, const BaiCuaCho& cho, const DsBai& cuaTren,
                         bool isBoc) {
  // Must come first: once the values are equal, a pair that is not a chắn can only be a cạ.
  if (baiAn.so != baiChon.so) return Loi::KHONG_PHAI_CHAN_CA;
  const bool anChan = isChan(baiAn, baiChon);
  const bool anCa = !anChan;
  // A discard already lies last in cuaTren. Left in, it would match baiChon itself, and every such
  // eat would look like a pair passed up earlier.
  const int lui = isBoc ? 0 : 1;
  const DsBai& tay = cho.lBaiTrenTay;

  const int giongAn = coChan(baiAn, tay);
  if (anCa && giongAn >= 1 && giongAn <= 3) return Loi::AN_TREO_TRANH;
  if (sttChiu(baiAn, tay) >= 0) return Loi::KHONG_CHIU;
  if (anCa) {
    int baDau = 0;
    for (const Card& x : tay)
      if (isBaDau(baiAn, baiChon, x)) ++baDau;
    // Two cards of the third suit form their own chắn; one or three leave a single that could also
    // have made the cạ.
    if (baDau == 1 || baDau == 3) return Loi::AN_CHON_CA;
    // A win needs six chắn, so a cạ here would end at 5 + 5: ten pairs, yet no win.
    if (soChan(tay, cho.lBaiAn) == 5 && soCa(tay, cho.lBaiAn) == 4) return Loi::AN_CA_CHUYEN_CHO;
    if (sttChan(baiChon, tay) == -1) return Loi::CO_CHAN_CAU_CA;
  }
  const bool boChan = coBai(baiChon, cuaTren, lui) || daCoBaiTrongDanhSach(baiChon, cho.lBaiDuoi);
  if (anChan && boChan) return Loi::BO_CHAN_AN_CHAN;
  if (anCa) {
    if (boChan) return Loi::BO_CHAN_AN_CA;
    if (coBaiCungHang(baiChon, cuaTren, lui) || coBaiCungHang(baiChon, cho.lBaiDuoi, 0)) return Loi::BO_CA_AN_CA;
    if (coHaiQuanCungSo(cho.lBaiDanh)) return Loi::DANH_CA_AN_CA;
    if (coBaiCungHang(baiAn, cho.lBaiDanh, 0)) return Loi::XE_CA_AN_CA;
  }
  if (daCoBaiTrongDanhSach(baiAn, cho.lBaiDanh)) return Loi::DANH_DI_ROI_AN_LAI;
  if (anChan && daAnCaCungHang(baiChon.so, cho.lBaiAn)) return Loi::AN_CA_AN_TIEP_CHAN_CUNG_HANG;
  return -1;
}

int KiemTraDanh::kiemTraDanh(const Card& baiDanh, const DsBai& cuaTren, const BaiCuaCho& cho) {
  if (daCoBaiTrongDanhSach(baiDanh, cuaTren) || daCoBaiTrongDanhSach(baiDanh, cho.lBaiDuoi))
    return Loi::BO_CHAN_DANH_CHAN;
  if (daCoBaiTrongDanhSach(baiDanh, cho.lBaiDanh)) return Loi::DANH_DOI_CHAN;
  if (daCoBaiTrongDanhSach(baiDanh, cho.lBaiAn)) return Loi::AN_ROI_DANH_1_CON;
  // A second suit of a discarded value is barred once any cạ is eaten; the next check bars even
  // the first card of a value eaten as cạ.
  if (coBaiCungHang(baiDanh, cho.lBaiDanh, 0) && daAnCa(cho.lBaiAn)) return Loi::DANH_DOI_CA_KHI_DA_AN_CA;
  if (daAnCaCuaSo(baiDanh.so, cho.lBaiAn)) return Loi::DANH_CA_KHI_DA_AN_CA;
  return -1;
}

std::optional<Card> KiemTraDanh::tuDanh(const std::optional<Card>& baiChon, const DsBai& cuaTren,
                                        const BaiCuaCho& cho) {
  if (baiChon && kiemTraDanh(*baiChon, cuaTren, cho) == -1) return baiChon;
  for (auto it = cho.lBaiTrenTay.rbegin(); it != cho.lBaiTrenTay.rend(); ++it)
    if (kiemTraDanh(*it, cuaTren, cho) == -1) return *it;
  return std::nullopt;
}

}  // namespace Chan
