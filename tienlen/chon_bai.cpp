#include "tienlen/chon_bai.h"

#include <algorithm>

#include "tienlen/kiem_tra.h"
#include "tienlen/sap_xep.h"
#include "tienlen/tu_dong_chon.h"

namespace tlmn {

namespace {
bool giong(const BC& a, const BC& b) { return a.so == b.so && a.chat == b.chat; }
bool truocGiaTri(const BC& a, const BC& b) { return khoaSapXep(a) < khoaSapXep(b); }
}  // namespace

void ChonBai::chonVao(const BaiTay& baiTrenTay, const DanhSachBC& hand, const BC& tapped,
                      const DanhSachBC& selected, const DanhSachBC& table, const TrangThaiDanh& tableVerdict,
                      DanhSachBC& selection, DanhSachBC& truoc) {
  truoc.clear();
  for (const BC& c : selected)
    if (!giong(c, tapped)) truoc.push_back(c);
  const DanhSachBC goiY = TudongChon::TuDongChon(baiTrenTay, hand, tapped, truoc, table, tableVerdict);
  if (!goiY.empty()) {
    selection.assign(goiY.begin(), goiY.end());
  } else if (!table.empty()) {
    // Answering: a tap that extends three consecutive pairs into four keeps the
    // selection; any other tap starts over from the tapped card.
    const bool noiDoiThong = (truoc.size() == 6 || truoc.size() == 7) && truoc[5].so == truoc[0].so + 2 &&
                             tapped.so == truoc[5].so + 1;
    if (noiDoiThong)
      selection.assign(truoc.begin(), truoc.end());
    else
      selection.clear();
    selection.push_back(tapped);
  } else {
    selection.assign(truoc.begin(), truoc.end());
    selection.push_back(tapped);
  }
  for (BC& c : selection) c.reSet();
  SapXep::SapXepTuNhoDenTo(selection);
}

bool ChonBai::choiDuoc(const DanhSachBC& selection, const DanhSachBC& table) {
  // A selection in order already is checked as it is: sorting it would move nothing.
  if (std::is_sorted(selection.begin(), selection.end(), truocGiaTri))
    return KiemTra::Danh(selection, table).iKieuTrat != TrangThaiDanh::KHONG_HOP_LE;
  DanhSachBC s = selection;
  SapXep::SapXepTuNhoDenTo(s);
  return KiemTra::Danh(s, table).iKieuTrat != TrangThaiDanh::KHONG_HOP_LE;
}

}  // namespace tlmn
