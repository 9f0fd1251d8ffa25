/*
 * Forwards card removal, marking and suit naming to the cards helpers, and appends lists itself.
 */
#include "tienlen/ham_ve_mang.h"

#include "cards/mang_bai.h"
#include "cards/the_bai.h"

namespace tlmn {

void HamVeMang::xoaBC(DanhSachBC& ds, const DanhSachBC& boDi) { cards::xoaBC(ds, boDi); }

bool HamVeMang::xoaBC(DanhSachBC& ds, const BC& c) { return cards::xoaBC(ds, c); }

void HamVeMang::ThemBaiVaoList(DanhSachBC& dich, const DanhSachBC& nguon) {
  // The two lists must be distinct, since a vector cannot insert its own range.
  dich.insert(dich.end(), nguon.begin(), nguon.end());
}

void HamVeMang::danhDau(MangBai& m, const DanhSachBC& ds) { cards::danhDau(m, ds); }

std::string HamVeMang::Chat(int chat) { return cards::tenChatDayDu(chat); }

}  // namespace tlmn
