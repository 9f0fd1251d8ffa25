#include "table/so_cai.h"

#include "cards/tien.h"

namespace table {

void SoCai::datTien(int ghe, std::int64_t v) {
  tien_[ghe] = v < 0 ? 0 : v;
  if (khiDoi) khiDoi(ghe, tien_[ghe]);
}

void SoCai::vanMoi() {
  khoan_.clear();
  dau_ = tien_;
}

const KhoanTien& SoCai::tra(int tra, int nhan, std::int64_t soTien, int loai, double luc) {
  if (soTien < 0) soTien = 0;
  const std::int64_t co = tien_[tra];
  khoan_.push_back({loai, tra, nhan, soTien, soTien > co ? soTien - co : 0, luc});
  tien_[tra] = cards::sauKhiTra(co, soTien);
  tien_[nhan] = cards::sauKhiNhan(tien_[nhan], soTien);
  if (khiDoi) {
    khiDoi(tra, tien_[tra]);
    khiDoi(nhan, tien_[nhan]);
  }
  return khoan_.back();
}

std::string SoCai::kiemTra() const {
  std::array<std::int64_t, SO_GHE> duKien = dau_;
  std::int64_t thieu = 0;
  for (const KhoanTien& k : khoan_) {
    if (k.tra < 0 || k.tra >= SO_GHE || k.nhan < 0 || k.nhan >= SO_GHE) return "a payment names no seat";
    const std::int64_t co = duKien[k.tra];
    if (k.thieu != (k.soTien > co ? k.soTien - co : 0)) return "a payment's unpaid part is wrong";
    thieu += k.thieu;
    duKien[k.tra] = cards::sauKhiTra(co, k.soTien);
    duKien[k.nhan] = cards::sauKhiNhan(duKien[k.nhan], k.soTien);
  }
  std::int64_t lech = 0;
  for (int i = 0; i < SO_GHE; ++i) {
    if (tien_[i] != duKien[i])
      return "seat " + std::to_string(i) + " ends with " + std::to_string(tien_[i]) +
             " chips, the payments give " + std::to_string(duKien[i]);
    lech += tien_[i] - dau_[i];
  }
  if (lech != thieu)
    return "the chips moved sum to " + std::to_string(lech) + " while the clamps make " + std::to_string(thieu);
  return {};
}

}  // namespace table
