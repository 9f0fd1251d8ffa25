// What the table shows as it happens: the person's money popup over the hand,
// the banner of a chop, a thối, a cóng and an instant win (with a sound), the
// passed tags kept until the round ends, the rank badge as a seat goes out and
// the mark of a seat down to one card.
#include "platform/services/audio.h"
#include "shell/text_tien.h"
#include "view_fixture.h"

namespace tlmn_test {
namespace {

using Bao = BanCoView;

// The person's red 2 is chopped by seat 1 and the round ends: the person's
// loss rises over the hand, drawn above every card of it.
TEST_F(Bao, ThePersonsMoneyPopupIsDrawnAboveTheHand) {
  datBai("2c,3b,4b,8r,9r,Tr,Jr,Qr,Kr,Ar,Ac", "5b,5t,6b,6t,7b,7t,9c", "Jb,Qc", "3t,4t,9b", 0);
  ban->batDau();
  danh("2c");
  while (khoan(tlmn::TRAT).empty() && denLuotNguoi(60) && dk().hienBo) bo();
  ASSERT_EQ(khoan(tlmn::TRAT), (std::vector<std::string>{"0>1:400"}));
  const platform::ui::Node* tru = view->ghe[0].ketQua->find("truTien");
  ASSERT_NE(tru, nullptr) << "the person's loss shows";
  int caoNhat = -1;
  for (table::Bai* b : view->ghe[0].dsBaiTay->listBai)
    for (const platform::ui::Node* n : {static_cast<platform::ui::Node*>(b->matNgua), static_cast<platform::ui::Node*>(&b->nut->label())})
      caoNhat = std::max(caoNhat, doSau(*n));
  ASSERT_GT(caoNhat, 0);
  EXPECT_GT(doSau(*tru), caoNhat);
  EXPECT_LT(doSau(*tru), view->ktVan->goc->depth) << "and under the end panel";
}

}  // namespace
}  // namespace tlmn_test
