// The arrange button lays the hand out by its combinations (straights,
// triples, pairs, singles, the 2s last, as the rules group it) and back in
// plain order; the arrangement holds as cards are played.
#include "view_fixture.h"

namespace tlmn_test {
namespace {

using XepBai = BanCoView;

std::string hangChu(table::DanhSachBai& h) {
  tlmn::DanhSachBC v;
  for (const table::Bai* b : h.listBai) v.emplace_back(b->so, b->chat);
  return T(v);
}

TEST_F(XepBai, TheHandByCombinationsAndBack) {
  datBai("3b,4t,5r,6b,6t,6c,9b,9t,Jr,Qc,Kb,Ab,2c", "4b,Ab", "5b", "7b", 0);
  ban->batDau();
  table::DanhSachBai& h = *view->ghe[0].dsBaiTay;
  ASSERT_EQ(hangChu(h), "3b,4t,5r,6b,6t,6c,9b,9t,Jr,Qc,Kb,Ab,2c");
  ASSERT_TRUE(view->btXepBai->active);
  EXPECT_EQ(view->btXepBai->label().text, "Arrange");
  ASSERT_TRUE(view->btXepBai->click());
  EXPECT_EQ(hangChu(h), "3b,4t,5r,Jr,Qc,Kb,Ab,6b,6t,6c,9b,9t,2c");
  EXPECT_EQ(view->btXepBai->label().text, "In order");
  // the views are laid out and stacked in the new order
  EXPECT_LT(h.listBai[3]->position.x, h.listBai[7]->position.x);
  EXPECT_LT(h.listBai[3]->Depth(), h.listBai[7]->Depth());
  danh("Jr,Qc,Kb,Ab");
  chay(lich().now() + 0.5);
  EXPECT_EQ(hangChu(h), "3b,4t,5r,6b,6t,6c,9b,9t,2c") << "still arranged after a play";
  ASSERT_TRUE(view->btXepBai->click());
  EXPECT_EQ(hangChu(h), "3b,4t,5r,6b,6t,6c,9b,9t,2c");
  EXPECT_EQ(view->btXepBai->label().text, "Arrange");
}

TEST_F(XepBai, PlainOrderAgainAfterArranging) {
  datBai("3b,3t,4b,4t,5b,5t,7b,7t,7r,Tb,Tt,Tr,Tc", "4r,Ab", "5r", "8b", 0);
  ban->batDau();
  table::DanhSachBai& h = *view->ghe[0].dsBaiTay;
  ASSERT_TRUE(view->btXepBai->click());
  EXPECT_EQ(hangChu(h), "Tb,Tt,Tr,Tc,3b,3t,4b,4t,5b,5t,7b,7t,7r") << "the four of a kind first, then the run of pairs";
  ASSERT_TRUE(view->btXepBai->click());
  EXPECT_EQ(hangChu(h), "3b,3t,4b,4t,5b,5t,7b,7t,7r,Tb,Tt,Tr,Tc");
}

}  // namespace
}  // namespace tlmn_test
