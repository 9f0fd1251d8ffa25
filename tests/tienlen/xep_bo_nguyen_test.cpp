// Taking one whole combination out of a grouping gives exactly the grouping
// of the rest, over many dealt hands and every combination each holds; a play
// that breaks a combination is refused (the hand is regrouped instead).
#include <gtest/gtest.h>

#include <algorithm>

#include "bai_chu.h"
#include "platform/random.h"
#include "tienlen/bo_bai.h"
#include "tienlen/ham_ve_mang.h"
#include "tienlen/xep_bo.h"

namespace tlmn_test {
namespace {

using namespace tlmn;

std::string moTa(const BaiTay& b) {
  std::string s;
  for (const CaBoBai* ca : {&b.tuQuy, &b.doiThong, &b.sanhDay, &b.boBa, &b.boDoi}) {
    for (const auto& bo : ca->boBai) s += T(bo) + " ";
    s += "| ";
  }
  return s + T(b.quanHai) + " | " + T(b.quanLe);
}

// Every combination the grouping holds, and each single and 2 alone.
std::vector<DanhSachBC> cacBo(const BaiTay& b) {
  std::vector<DanhSachBC> v;
  for (const CaBoBai* ca : {&b.tuQuy, &b.doiThong, &b.sanhDay, &b.boBa, &b.boDoi})
    for (const auto& bo : ca->boBai) v.push_back(bo);
  for (const BC& c : b.quanLe) v.push_back({c});
  for (const BC& c : b.quanHai) v.push_back({c});
  if (b.quanHai.size() >= 2) v.push_back(b.quanHai);
  return v;
}

TEST(XepBoNguyen, AWholeCombinationOutIsTheGroupingOfTheRest) {
  platform::Random r(11);
  int soLan = 0;
  for (int van = 0; van < 400; ++van) {
    BoBai bo(r.next());
    bo.traoBai();
    DanhSachBC tay = bo.lBai(2 + r.range(0, 12));
    SapXep::SapXepTuNhoDenTo(tay);
    const BaiTay nhom = XepBo::xepBai(tay);
    for (const DanhSachBC& danh : cacBo(nhom)) {
      DanhSachBC conLai = tay;
      HamVeMang::xoaBC(conLai, danh);
      BaiTay tat = nhom;
      ASSERT_TRUE(XepBo::laTayThuong(conLai));
      ASSERT_TRUE(XepBo::boBoNguyen(tat, danh)) << T(danh) << " of " << T(tay);
      EXPECT_EQ(moTa(tat), moTa(XepBo::xepBai(conLai))) << T(danh) << " out of " << T(tay);
      ++soLan;
    }
  }
  EXPECT_GT(soLan, 2000);
}

TEST(XepBoNguyen, APlayThatBreaksACombinationIsRefused) {
  const struct {
    const char* tay;
    const char* danh;
  } CASES[] = {
      {"3b,3t,3r,7c", "3b,3t"},        // a pair of a triple
      {"3b,4t,5r,6c,9b", "4t,5r,6c"},  // part of a straight
      {"5b,5t,6b,6t,7b,7t,Kc", "5b,5t"},  // a pair of a run of pairs
      {"8b,8t,8r,8c,Jc", "8b,8t,8r"},  // three of a four
      {"3b,7t,9c", "3b,7t"},           // two singles are no combination
  };
  for (const auto& c : CASES) {
    const DanhSachBC tay = S(c.tay), danh = S(c.danh);
    BaiTay nhom = XepBo::xepBai(tay);
    const std::string truoc = moTa(nhom);
    EXPECT_FALSE(XepBo::boBoNguyen(nhom, danh)) << c.danh << " of " << c.tay;
    EXPECT_EQ(moTa(nhom), truoc) << "a refused play changes nothing";
  }
  // a hand that is not a dealt hand's (a card twice, out of order, no card) is always regrouped
  for (const char* tay : {"9c,9c", "9c,4b", ""}) EXPECT_EQ(XepBo::laTayThuong(B(tay)), tay[0] == 0) << tay;
  EXPECT_FALSE(XepBo::laTayThuong({BC(0, 0)}));
}

}  // namespace
}  // namespace tlmn_test
