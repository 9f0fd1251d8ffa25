/*
 * Holds the chips of the seats and the pot, and can prove them by replay. vanMoi takes the
 * snapshot the replay starts from, tra changes two balances and records the payment, and kiemTra
 * applies the records to that snapshot again and compares. A balance changed by datTien after
 * vanMoi has no record, so kiemTra reports a mismatch until the next vanMoi.
 */
#include "table/so_cai.h"

#include "cards/tien.h"

namespace table {

void SoCai::datTien(int ghe, std::int64_t v) {
  o(ghe) = v < 0 ? 0 : v;
  if (khiDoi) khiDoi(ghe, o(ghe));
}

void SoCai::vanMoi() {
  khoan_.clear();
  dau_ = tien_;
  quyDau_ = quy_;
}

const KhoanTien& SoCai::tra(int tra, int nhan, std::int64_t soTien, int loai, double luc) {
  if (soTien < 0) soTien = 0;
  const std::int64_t co = o(tra);
  // Recorded while co is still the payer's balance before paying: with co 30 and soTien 50, thieu
  // is 20.
  khoan_.push_back({loai, tra, nhan, soTien, soTien > co ? soTien - co : 0, luc});
  o(tra) = cards::sauKhiTra(co, soTien);
  o(nhan) = cards::sauKhiNhan(o(nhan), soTien);
  if (khiDoi) {
    khiDoi(tra, o(tra));
    khiDoi(nhan, o(nhan));
  }
  // The reference points into khoan_, so it holds only until the next tra or vanMoi.
  return khoan_.back();
}

std::string SoCai::kiemTra() const {
  // the seats, then the pot
  std::array<std::int64_t, SO_GHE + 1> duKien{};
  for (int i = 0; i < SO_GHE; ++i) duKien[i] = dau_[i];
  duKien[QUY] = quyDau_;
  std::int64_t thieu = 0;
  for (const KhoanTien& k : khoan_) {
    if (k.tra < 0 || k.tra > QUY || k.nhan < 0 || k.nhan > QUY) return "a payment names no seat";
    const std::int64_t co = duKien[k.tra];
    if (k.thieu != (k.soTien > co ? k.soTien - co : 0)) return "a payment's unpaid part is wrong";
    thieu += k.thieu;
    duKien[k.tra] = cards::sauKhiTra(co, k.soTien);
    duKien[k.nhan] = cards::sauKhiNhan(duKien[k.nhan], k.soTien);
  }
  if (quy_ != duKien[QUY])
    return "the pot ends with " + std::to_string(quy_) + " chips, the payments give " + std::to_string(duKien[QUY]);
  std::int64_t lech = 0;
  for (int i = 0; i < SO_GHE; ++i) {
    if (tien_[i] != duKien[i])
      return "seat " + std::to_string(i) + " ends with " + std::to_string(tien_[i]) +
             " chips, the payments give " + std::to_string(duKien[i]);
    lech += tien_[i] - dau_[i];
  }
  lech += quy_ - quyDau_;
  // A payer with 30 who owes 50 loses 30 while the receiver gains 50: the sum is +20, the same as
  // thieu.
  if (lech != thieu)
    return "the chips moved sum to " + std::to_string(lech) + " while the clamps make " + std::to_string(thieu);
  return {};
}

}  // namespace table
