/*
 * Turns table events into log lines stamped with the table's virtual time. The constructor adds
 * the log to the table's watcher list and the destructor takes it out again through the same
 * reference, so the table must outlive the log. xem writes one line per known event kind, and dong
 * later filters the stored lines by seat.
 */
#include "tienlen/nhat_ky_tlmn.h"

#include <algorithm>

namespace tlmn {

NhatKyTlmn::NhatKyTlmn(BanChoiTlmn& ban) : ban_(ban) { ban_.nguoiXem.push_back(this); }

NhatKyTlmn::~NhatKyTlmn() {
  auto& x = ban_.nguoiXem;
  x.erase(std::remove(x.begin(), x.end(), this), x.end());
}

void NhatKyTlmn::xem(const SuKienTlmn& e) {
  static const char* const TIEN[] = {"trat", "thoi", "ve", "thang trang"};
  const double t = ban_.thoiGianVan();
  switch (e.loai) {
    case SuKienTlmn::DEN_LUOT:
      nhatKy.ghi(t, e.ghe, ban_.van.baiVuaDanh.empty() ? "luot" : "luot theo");
      break;
    case SuKienTlmn::DANH:
      nhatKy.ghi(t, e.ghe, "danh " + vietDanhSachBai(dsBai(e.bai)) + (e.tt.laTrat() ? " chat" : ""));
      break;
    case SuKienTlmn::BO_LUOT:
      nhatKy.ghi(t, e.ghe, "bo");
      break;
    case SuKienTlmn::LUOT_MOI:
      nhatKy.ghi(t, -1, "luot moi");
      break;
    case SuKienTlmn::HET_BAI:
      nhatKy.ghi(t, e.ghe, "het bai");
      break;
    case SuKienTlmn::CONG:
      nhatKy.ghi(t, e.ghe, "cong");
      break;
    case SuKienTlmn::TRA_TIEN:
      // A kind outside 0 to 3 prints "?" instead of indexing past TIEN.
      nhatKy.ghi(t, e.ghe,
                 "tra " + std::to_string(e.ghe2) + " " + std::to_string(e.soTien) + " " +
                     (e.kieu >= 0 && e.kieu < 4 ? TIEN[e.kieu] : "?"));
      break;
    case SuKienTlmn::THANG_TRANG:
      nhatKy.ghi(t, e.ghe, "thang trang");
      break;
    case SuKienTlmn::KET_THUC:
      nhatKy.ghi(t, e.ghe, "ket thuc");
      break;
    default:
      break;
  }
}

std::vector<std::string> NhatKyTlmn::dong(int ghe) const {
  std::vector<std::string> v;
  // -2 stands for every seat because -1 already marks the round lines.
  for (const table::DongNhatKy& d : nhatKy.dong)
    if (ghe == -2 || d.ghe == ghe) v.push_back(std::to_string(d.ghe) + ": " + d.viec);
  return v;
}

}  // namespace tlmn
