// The Chắn views: the fan's order, the rows the table's events fill, the
// buttons the person's controls show, and the result panel.
#include "ban_fixture.h"
#include "chan/view/ban_chan_view.h"
#include "platform/ui/tween.h"

namespace Chan::test {
namespace {

TEST(ChanQuat, ChanTogetherThenEveryValueTogether) {
  // three sevens of three suits stay side by side (the analysis splits them)
  EXPECT_EQ(vietDsBai(thuTuQuat(bai("7-vanj 9-van 7-sach 2-sach 7-van 9-van"))), "9-van 9-van 7-sach 7-van 7-vanj 2-sach");
  // of three identical cards two make the chắn; the third joins its value
  EXPECT_EQ(vietDsBai(thuTuQuat(bai("5-vanj 5-vanj 5-vanj 5-van"))), "5-vanj 5-vanj 5-van 5-vanj");
}

struct ViewChan : BanChan {
  platform::ui::Node root{"root"};
  std::unique_ptr<platform::ui::Tweens> tweens;
  std::unique_ptr<BanChanView> view;
  void SetUp() override {
    BanChan::SetUp();
    platform::ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    tweens = std::make_unique<platform::ui::Tweens>(engine->scheduler());
    view = std::make_unique<BanChanView>(*ban, root, *tweens);
  }
  void TearDown() override {
    view.reset();
    BanChan::TearDown();
    platform::ui::Label::setLookup({});
  }
};

TEST_F(ViewChan, RowsAndButtonsFollowTheGame) {
  datBai({"9-van", "9-van", "", ""}, 0);
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  EXPECT_EQ(view->dsTay->listBai.size(), 20u);
  EXPECT_TRUE(view->btDanh->active);
  EXPECT_FALSE(view->btDanh->enabled);  // nothing selected yet
  EXPECT_FALSE(view->btBoc->active);
  // a tap on a card of the fan selects it
  table::Bai* chin = nullptr;
  for (table::Bai* v : view->dsTay->listBai)
    if (v->la(mot("9-van"))) chin = v;
  ASSERT_NE(chin, nullptr);
  chin->onClick();
  EXPECT_TRUE(chin->Chon());
  EXPECT_TRUE(view->btDanh->enabled);
  view->btDanh->click();
  EXPECT_EQ(view->dsTay->listBai.size(), 19u);
  while (suKien->tim(SuKienChan::AN) < 0 && !ban->ketThuc()) lich().advanceToNext(1);
  // the eaten card above, the hand card below, in the eater's area
  ASSERT_EQ(view->dsAnTren[1]->listBai.size(), 1u);
  ASSERT_EQ(view->dsAnDuoi[1]->listBai.size(), 1u);
  EXPECT_TRUE(view->dsAnTren[1]->listBai[0]->la(mot("9-van")));
  EXPECT_TRUE(view->dsDanh[0]->listBai.empty());
}

TEST_F(ViewChan, ResultPanelShowsTheWinnersHandLaidDown) {
  datBai({"", TAY_CHO_U, "", ""}, 0, "5-vanj");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DANH));
  dk().cham(ghe(0).lBaiTrenTay.back());
  view->btDanh->click();
  denHetVan();
  ASSERT_TRUE(view->ketThuc->goc->active);
  EXPECT_EQ(ban->ketQua, "Chánh Tổng ù: Chì, Địa ù, 4 điểm");
  // the same line in the player's language
  engine->text().setLanguage("English");
  EXPECT_EQ(view->ketThuc->dongKetQua(), "Chánh Tổng wins: Chì, Địa ù, 4 points");
  engine->text().setLanguage("Vietnamese");
  EXPECT_EQ(view->ketThuc->dongKetQua(), ban->ketQua);
  // six chắn in hand and the winning chắn, three cạ
  EXPECT_EQ(view->ketThuc->hangChan->listBai.size(), 12u);
  EXPECT_EQ(view->ketThuc->hangCa->listBai.size(), 6u);
  EXPECT_EQ(view->ketThuc->hangU->listBai.size(), 2u);
  EXPECT_TRUE(view->btNoc->active);
  view->btNoc->click();
  EXPECT_EQ(view->ketThuc->hangNoc->listBai.size(), static_cast<std::size_t>(van().soNoc()));
}

}  // namespace
}  // namespace Chan::test
