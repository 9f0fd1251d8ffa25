/*
 * Links seat 0 of the ledger to the purse and gives the seats their first chips.
 */
#include "table/tien_ban.h"

namespace table {

void ghiTienNguoiChoi(SoCai& soCai, shell::HamHeThong& heThong) {
  // Replaces an earlier khiDoi and keeps a reference, so heThong must outlive the ledger's use of
  // it.
  soCai.khiDoi = [&heThong](int ghe, std::int64_t tien) {
    if (ghe == 0) heThong.capNhatTienNguoiChoi(tien);
  };
}

void ngoiVaoBan(SoCai& soCai, shell::HamHeThong& heThong, platform::Random& random, std::int64_t cuoc) {
  const std::int64_t t = heThong.tienNguoiChoi();
  soCai.datTien(0, t < 0 ? 0 : t);
  for (int id = 1; id < 4; ++id) soCai.datTien(id, static_cast<std::int64_t>(random.range(26, 168)) * cuoc);
}

}  // namespace table
