// Taps on the person's hand as the window delivers them: a press and release
// at a point of the screen, hit-tested through the scene, landing on the
// card drawn there.
#include "view_fixture.h"

namespace tlmn_test {
namespace {

using ChamManHinh = BanCoView;

// Building a straight by taps, leading: the second tap raises the run the
// completion finds (3-4-5), and the third tap, on the 5 the person meant to
// add, keeps it: the straight stays raised and playable. A further tap on it
// takes it back; a card the completion added away from the tapped ones goes
// at one tap.
TEST_F(ChamManHinh, AStraightBuiltByTapsKeepsTheThirdTap) {
  datBai("3c,4r,5b,7b,9b,9t,Tt,Tr,Jb,Jt,Jc,Qb,Kb", "4b,Ab", "5t", "6b", 0);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  cham("3c");
  cham("4r");
  EXPECT_EQ(T(dk().chon), "3c,4r,5b");
  EXPECT_TRUE(the("5b").Chon()) << "the completion's card is raised with the tapped ones";
  EXPECT_TRUE(view->btDanh->enabled);
  cham("5b");
  EXPECT_EQ(T(dk().chon), "3c,4r,5b") << "the tap on the 5 is not lost";
  EXPECT_TRUE(the("5b").Chon());
  EXPECT_TRUE(view->btDanh->enabled);
  cham("5b");
  EXPECT_EQ(T(dk().chon), "3c,4r");
  EXPECT_FALSE(the("5b").Chon());
  EXPECT_FALSE(view->btDanh->enabled);
  cham("5b");
  EXPECT_EQ(T(dk().chon), "3c,4r,5b");
  ASSERT_TRUE(view->btDanh->click());
  EXPECT_EQ(nuocDanh(0), (std::vector<std::string>{"3c,4r,5b"}));
}

TEST_F(ChamManHinh, ACardTheCompletionAddedFarFromTheTapsGoesAtOneTap) {
  datBai("5r,6b,7t,8c,9b,Tt,Tr,Jb,Jt,Jc,Kb,Kt,Ac", "4b,Ab", "5t", "6c", 0);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  cham("5r");
  cham("6b");
  ASSERT_EQ(T(dk().chon), "5r,6b,7t,8c,9b,Tt,Jb");
  cham("Jb");
  EXPECT_EQ(T(dk().chon), "5r,6b,7t,8c,9b,Tt");
  EXPECT_FALSE(the("Jb").Chon());
  EXPECT_TRUE(view->btDanh->enabled);
}

// A press on the grey Play says why nothing is played.
TEST_F(ChamManHinh, AGreyPlaySaysWhy) {
  datBai("3c,4r,6b,7b,9b,9t,Tt,Tr,Jb,Jt,Jc,Qb,Kb", "4b,Ab", "5t", "6c", 0);
  ban->batDau();
  ASSERT_TRUE(denLuotNguoi());
  cham("3c");
  cham("Kb");
  ASSERT_EQ(T(dk().chon), "3c,Kb");
  ASSERT_TRUE(view->btDanh->active);
  ASSERT_FALSE(view->btDanh->enabled);
  EXPECT_FALSE(view->thongBaoLabel->active);
  EXPECT_FALSE(view->btDanh->click());
  EXPECT_TRUE(view->thongBaoLabel->active);
  EXPECT_EQ(view->thongBaoLabel->text, engine->text().get("ThongBao_ChonCayDanh"));
  EXPECT_EQ(log(0), (std::vector<std::string>{"0: luot"})) << "nothing is played";
}

}  // namespace
}  // namespace tlmn_test
