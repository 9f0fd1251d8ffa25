#include "phom/sap_xep.h"

#include <utility>

#include "phom/tim_phom_ca.h"

namespace Phom {
namespace {
int khoa(const BC& c) { return c.so * 10 + c.chat; }
}  // namespace

void SapXep::SapXepTuNhoDenTo(DanhSach& list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (khoa(list[j]) < khoa(list[i])) std::swap(list[i], list[j]);
}

BaiPhom SapXep::SapXepPhomCa(DanhSach& hand, const DanhSach& eaten, bool isLoaiCaQue, bool isMay,
                             const MangBai& mangCacBaiDaDanh) {
  SapXepTuNhoDenTo(hand);
  BaiPhom kq;
  kq.phom = TimPhomCa::TimPhom(hand, eaten);
  DanhSach moi = kq.getListPhom();

  DanhSach rest;
  for (const BC& c : hand)
    if (!HamVeMang::chua(moi, c)) rest.push_back(c);

  kq.ca = TimPhomCa::TimCa(rest, isLoaiCaQue, isMay, mangCacBaiDaDanh);
  DanhSach baiCa = kq.getListCa();
  for (const BC& c : rest)
    if (!HamVeMang::chua(baiCa, c)) kq.que.push_back(c);

  HamVeMang::ThemBaiVaoList(moi, baiCa);
  HamVeMang::ThemBaiVaoList(moi, kq.que);
  hand = std::move(moi);
  return kq;
}

}  // namespace Phom
