// The Chắn views: the fan's order, the rows the table's events fill, the
// buttons the person's controls show, and the result panel.
#include "ban_fixture.h"
#include "chan/view/ban_chan_view.h"
#include "platform/services/audio.h"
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
    engine->text().setLanguage("Vietnamese");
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


// The banner announces, in the scene, what happened at the moment it happened.
struct BaoCase {
  const char* ten;
  void (*choi)(BanChan&);  // plays until the moment
  const char* vi;
  const char* en;
};

void choiDenChiu(BanChan& t) {
  t.datBai({"9-van", "", "9-van 9-van 9-van", ""}, 0);
  t.batDau();
  ASSERT_TRUE(t.denHoi(HoiChan::DANH));
  t.chamVaBam("9-van", &DieuKhienChan::bamDanh);
  while (t.suKien->tim(SuKienChan::CHIU) < 0) t.lich().advanceToNext(0.1);
}

void choiDenNguoiChiu(BanChan& t) {
  t.datBai({"2-vanj 2-vanj 2-vanj", "", "", CAI_DANH_2_VANJ}, 3);
  t.batDau();
  ASSERT_TRUE(t.denHoi(HoiChan::CHIU));
  ASSERT_TRUE(t.dk().bamChiu());
}

void choiDenU(BanChan& t) {
  t.datBai({"", TAY_CHO_U, "", ""}, 0, "5-vanj");
  t.batDau();
  ASSERT_TRUE(t.denHoi(HoiChan::DANH));
  t.dk().cham(t.ghe(0).lBaiTrenTay.back());
  ASSERT_TRUE(t.dk().bamDanh());
  while (t.suKien->tim(SuKienChan::U) < 0) t.lich().advanceToNext(0.1);
}

void choiDenNguoiU(BanChan& t) {
  t.datBai({TAY_CHO_U, "", "", CAI_DANH_2_VANJ}, 3, "5-vanj");
  t.batDau();
  ASSERT_TRUE(t.denHoi(HoiChan::DAU_LUOT));
  ASSERT_TRUE(t.dk().bamBoc());
  ASSERT_TRUE(t.denHoi(HoiChan::U));
  ASSERT_TRUE(t.dk().bamU());
}

void choiDenHoa(BanChan& t) {
  t.datBai({"", "", "", ""}, 3);
  t.batDau();
  for (int k = 0; k < 300 && !t.ban->ketThuc(); ++k) {
    if (!t.denHoi()) break;
    if (t.dk().hienBoc) t.dk().bamBoc();
    else if (t.dk().hienDuoi) t.dk().bamDuoi();
    else if (t.dk().hienHuy) t.dk().bamHuy();
    else if (t.dk().hienDanh) t.chamVaBam(vietDsBai({t.ghe(0).lBaiTrenTay.back()}), &DieuKhienChan::bamDanh);
  }
  ASSERT_TRUE(t.ban->ketThuc());
  ASSERT_EQ(t.van().nguoiThang, -1);
}

void choiDenBao(BanChan& t) {
  t.tuyChon(shell::HangSo::KEY_NANG_CAO, 1);
  t.datBai({"2-vanj 7-van", "", "", CAI_DANH_2_VANJ}, 3, "7-van");
  t.batDau();
  ASSERT_TRUE(t.denHoi(HoiChan::DAU_LUOT));
  ASSERT_TRUE(t.dk().bamBoc());
  ASSERT_TRUE(t.denHoi(HoiChan::SAU_BOC));
  t.chamVaBam("7-van", &DieuKhienChan::bamAn);
  ASSERT_TRUE(t.denHoi(HoiChan::DANH));
  t.chamVaBam("2-vanj", &DieuKhienChan::bamDanh);  // it lies in the upper row: báo
  ASSERT_TRUE(t.ghe(0).dau.isBao);
}

constexpr BaoCase BAO[] = {
    {"ComputerChiu", choiDenChiu, "Tri Huyện chíu!", "Tri Huyện chíu!"},
    {"PersonChiu", choiDenNguoiChiu, "Bạn chíu!", "You chíu!"},
    {"ComputerWins", choiDenU, "Chánh Tổng ù!", "Chánh Tổng wins (ù)!"},
    {"PersonWins", choiDenNguoiU, "Bạn ù!", "You win (ù)!"},
    {"DrawnByTheStock", choiDenHoa, "Ván này hòa", "This game is a draw"},
    {"Penalty", choiDenBao, "Bạn bị báo!", "You are penalised (báo)!"},
};

struct ViewBao : ViewChan, ::testing::WithParamInterface<std::tuple<BaoCase, bool>> {};

TEST_P(ViewBao, TheBannerSaysItAsItHappens) {
  const auto& [c, english] = GetParam();
  engine->text().setLanguage(english ? "English" : "Vietnamese");
  c.choi(*this);
  if (HasFatalFailure()) return;
  platform::ui::Node* goc = root.find("BangBao");
  ASSERT_NE(goc, nullptr);
  EXPECT_TRUE(goc->activeInHierarchy());
  const auto* chu = dynamic_cast<const platform::ui::Label*>(goc->find("chu"));
  ASSERT_NE(chu, nullptr);
  EXPECT_EQ(chu->text, english ? c.en : c.vi);
  // it goes after a few seconds, and a new game never shows the old one
  ban->thietLap.seed = 9;
  vanMoi();
  EXPECT_FALSE(goc->activeInHierarchy());
  engine->text().setLanguage("Vietnamese");
}

INSTANTIATE_TEST_SUITE_P(Chan, ViewBao, ::testing::Combine(::testing::ValuesIn(BAO), ::testing::Bool()),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param).ten) + (std::get<1>(i.param) ? "En" : "Vi");
                         });

// The banner gives way to the result panel, which says who won.
TEST_F(ViewChan, TheWinsBannerGivesWayToTheResultPanel) {
  choiDenU(*this);
  ASSERT_TRUE(view->bao->dangHien());
  denHetVan();
  EXPECT_TRUE(view->ketThuc->goc->active);
  EXPECT_FALSE(view->bao->dangHien());
  choiDenNguoiU(*this);
  ASSERT_TRUE(view->bao->dangHien());
  ASSERT_TRUE(denHoi(HoiChan::XUONG));
  EXPECT_TRUE(view->ketThuc->bangXuong->activeInHierarchy());
  EXPECT_FALSE(view->bao->dangHien());
}

// An eat or a pass is heard on average every other time; a draw and a
// discard always are.
TEST_F(ViewChan, EatsAndPassesAreHeardAboutEveryOtherTime) {
  int anDuoi = 0, bocDanh = 0, nghe = 0;
  ban->tuDongNguoiChoi();
  for (int van = 0; van < 8; ++van) {
    auto moi = std::make_unique<platform::SilentAudio>();  // a fresh record each game
    const platform::SilentAudio* am = moi.get();
    engine->setAudio(std::move(moi));
    ban->thietLap.seed = 20 + van;
    vanMoi();
    denHetVan();
    for (const SuKienChan& e : suKien->da) {
      if (e.loai == SuKienChan::AN || e.loai == SuKienChan::DUOI) ++anDuoi;
      if (e.loai == SuKienChan::BOC || e.loai == SuKienChan::DANH) ++bocDanh;
    }
    ASSERT_LT(am->played().size(), platform::SilentAudio::kKept);
    for (const std::string& a : am->played()) nghe += a == "danh_bai";
  }
  ASSERT_GT(anDuoi, 60);
  const int them = nghe - bocDanh;  // the eats and passes heard
  EXPECT_GT(them, anDuoi / 4);
  EXPECT_LT(them, 3 * anDuoi / 4);
}

// A draw lays nothing down: a small panel says why, under the banner that
// announces the draw; the stock after it has the whole panel again.
TEST_F(ViewChan, ADrawShowsASmallPanelUnderItsBanner) {
  choiDenHoa(*this);
  if (HasFatalFailure()) return;
  auto* panel = dynamic_cast<platform::ui::Sprite*>(view->ketThuc->goc);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->active);
  EXPECT_EQ(view->ketThuc->dong->text, "Hết nọc");
  EXPECT_TRUE(view->ketThuc->nutVanMoi->activeInHierarchy());
  ASSERT_TRUE(view->bao->dangHien());
  const float dinhPanel = panel->position.y + panel->size.y / 2;
  const float dayBao = view->bao->goc->position.y - view->bao->nen->size.y / 2;
  EXPECT_LT(dinhPanel, dayBao) << "the panel covers the banner";
  view->btNoc->click();
  EXPECT_GT(panel->size.y, 400.0f);
  EXPECT_EQ(view->ketThuc->hangNoc->listBai.size(), static_cast<std::size_t>(van().soNoc()));
}

// "Chơi nhanh": the person's clock starts over when the drawn card is on the
// table, since the pass has its own ten seconds.
TEST_F(ViewChan, ThePersonsClockStartsOverAfterTheDraw) {
  tuyChon(shell::HangSo::KEY_NGHI_NHANH, 1);
  datBai({"", "", "", CAI_DANH_2_VANJ}, 3, "2-sach");
  batDau();
  ASSERT_TRUE(denHoi(HoiChan::DAU_LUOT));
  lich().runUntil(lich().now() + 8);
  view->capNhat(0);
  ASSERT_TRUE(view->dongHo[0]->active);
  EXPECT_LT(view->dongHo[0]->size.x, 180 * 0.3f);
  ASSERT_TRUE(dk().bamBoc());
  ASSERT_TRUE(denHoi(HoiChan::SAU_BOC));
  view->capNhat(0);
  EXPECT_GT(view->dongHo[0]->size.x, 180 * 0.95f);
}

}  // namespace
}  // namespace Chan::test
