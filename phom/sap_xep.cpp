#include "phom/sap_xep.h"

#include <utility>

#include "phom/tim_phom_ca.h"

namespace Phom {
namespace {
int khoa(const BC& c) { return c.so * 10 + c.chat; }
}  // namespace

void SapXep::SapXepTuNhoDenTo(DanhSach& list) {
  // The exchange sort ends in key order, and two different cards never share
  // a key: an insertion sort gives the same list, without the quadratic
  // number of comparisons on a list already in order.
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (khoa(list[i - 1]) <= khoa(list[i])) continue;
    BC c = list[i];
    const int k = khoa(c);
    std::size_t j = i;
    for (; j > 0 && khoa(list[j - 1]) > k; --j) list[j] = list[j - 1];
    list[j] = c;
  }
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
