// What every split must keep, over many dealt hands.
#include <gtest/gtest.h>

#include "ban_ve.h"
#include "phom/bo_bai.h"
#include "phom/kiem_tra_phom.h"
#include "phom/sap_xep.h"

using namespace Phom;
using veBai::chu;

TEST(PhomSapXepPhomCa, EverySplitIsAPermutationOfLegalDisjointMelds) {
  BoBai bo(91);
  int coPhom = 0, coAn = 0;
  for (int van = 0; van < 3000; ++van) {
    bo.traoBai();
    const int soBai = 9 + van % 2;
    const int soAn = van % 4;  // 0..3 eaten cards
    DanhSach hand = bo.lBai(soBai);
    DanhSach eaten;
    for (int k = 0; k < soAn; ++k) {
      hand[k].isCayAn = true;
      eaten.push_back(hand[k]);
    }
    const DanhSach truoc = hand;
    MangBai dead{};
    for (int k = 0; k < 8; ++k) HamVeMang::danhDau(dead, *bo.chia());
    BaiPhom b = SapXep::SapXepPhomCa(hand, eaten, van % 3 == 0, van % 5 != 0, dead);
    SCOPED_TRACE(chu(truoc) + " eaten " + chu(eaten));

    ASSERT_EQ(hand.size(), truoc.size());
    for (const BC& c : truoc) ASSERT_TRUE(HamVeMang::chua(hand, c)) << c.tenAnh();
    DanhSach daThay;
    for (const DanhSach& m : b.phom.cacPhom().boBai) {
      EXPECT_TRUE(KiemTraPhom::IsPhomDoc(m) || KiemTraPhom::IsPhomNgang(m)) << chu(m);
      int an = 0;
      for (const BC& c : m) {
        EXPECT_FALSE(HamVeMang::chua(daThay, c)) << c.tenAnh() << " in two melds";
        daThay.push_back(c);
        an += c.isCayAn;
      }
      EXPECT_LE(an, 1) << chu(m);
    }
    for (const DanhSach& m : b.phom.phomAn.boBai) {
      bool an = false;
      for (const BC& c : m) an |= c.isCayAn;
      EXPECT_TRUE(an) << chu(m);
    }
    // When melds were found, the eaten cards sit in them: every one of them, but
    // with three eaten cards only the first two are sure to (the third meld is
    // looked for only among the third card's melds).
    if (b.phom.soPhom() > 0 && soAn > 0) {
      ++coAn;
      for (int k = 0; k < soAn && k < 2; ++k)
        EXPECT_TRUE(HamVeMang::chua(b.getListPhom(), eaten[k])) << eaten[k].tenAnh();
      if (soAn <= 2) {
        EXPECT_EQ(b.phom.phomAn.soBo(), soAn);
      }
    }
    coPhom += b.phom.soPhom() > 0;
    EXPECT_EQ(b.SoBaiPhom() + b.SoBaiCa() + static_cast<int>(b.que.size()), soBai);
  }
  EXPECT_GT(coPhom, 300);  // the deal gives plenty of hands with melds...
  EXPECT_GT(coAn, 10);     // ...and some with eaten cards in them
}
