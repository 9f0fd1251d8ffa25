#include "tienlen/ham_ve_mang.h"

namespace tlmn {

void HamVeMang::xoaBC(DanhSachBC& ds, const DanhSachBC& boDi) {
  for (const BC& c : boDi) xoaBC(ds, c);
}

bool HamVeMang::xoaBC(DanhSachBC& ds, const BC& c) {
  for (auto it = ds.begin(); it != ds.end(); ++it)
    if (*it == c) {
      ds.erase(it);
      return true;
    }
  return false;
}

void HamVeMang::ThemBaiVaoList(DanhSachBC& dich, const DanhSachBC& nguon) {
  dich.insert(dich.end(), nguon.begin(), nguon.end());
}

void HamVeMang::danhDau(MangBai& m, const DanhSachBC& ds) {
  for (const BC& c : ds)
    if (c.so >= 1 && c.so <= 13 && c.chat >= 0 && c.chat <= 3) m[c.so - 1][c.chat] = 1;
}

std::string HamVeMang::Chat(int chat) {
  static const char* const TEN[] = {"Bích", "Tép", "Rô", "Cơ"};
  return chat >= 0 && chat <= 3 ? TEN[chat] : "";
}

}  // namespace tlmn
