// The table's views: the sent overlay and the eaten mark, the person's hand
// row and buttons following the controls, and the end panel's stages (after
// ù only the ù seat keeps its badge; the pot's announcement; the new-game
// button), the eat's payment at both seats and the banner's announcements.
#include <gtest/gtest.h>

#include "ban_fixture.h"
#include "phom/view/ban_phom_view.h"
#include "platform/ui/tween.h"

using namespace Phom;
using phom_test::BanPhom;
namespace ui = platform::ui;

namespace {

struct ManHinhPhom : BanPhom {
  ui::Node root{"scene"};
  std::unique_ptr<ui::Tweens> tweens;
  std::unique_ptr<BanPhomView> view;
  void SetUp() override {
    truocBatDau = [this] {
      tweens = std::make_unique<ui::Tweens>(engine->scheduler());
      view = std::make_unique<BanPhomView>(*ban, root, *tweens);
    };
  }
  void TearDown() override {
    view.reset();
    tweens.reset();
  }
  // The view of a card in a row, with the name of its mark (none: "").
  static std::string dau(const table::DanhSachBai& row, const char* ten) {
    const BC c = *BC::tuTenAnh(ten);
    const table::Bai* v = row.tim(c.so, c.chat);
    if (!v) return "missing";
    std::string s;
    for (const auto& n : v->children())
      if (n->name.rfind("Dau", 0) == 0) s += (s.empty() ? "" : " ") + static_cast<ui::Sprite&>(*n).sprite;
    return s;
  }
  const table::DanhSachBai& phom(int g, int hang) { return *view->ghe[g].phomHa[hang]; }
};

void lap(std::deque<std::string>& k, int lan) {
  for (int i = 0; i < lan; ++i) {
    k.push_back("boc");
    k.push_back("danh-boc");
  }
}

}  // namespace

TEST_F(ManHinhPhom, SentCardsShowTheOverlayAndAfterUOnlyTheUSeatKeepsItsBadge) {
  tay = {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 13b 12r 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
         "5r 6r 7r 9t 9r 9c 4b 12b 8c"};
  nguoi.kichBan = {"danh 13r"};
  lap(nguoi.kichBan, 3);
  nguoi.kichBan.push_back("ha");
  for (int g = 1; g < 4; ++g) lap(may.kichBan[g], 4);
  datBan(100);
  choi();
  ASSERT_TRUE(ban->ketThuc());
  ASSERT_EQ(ban->van.nguoiU, 3);
  const std::vector<SuKienPhom> gui = ghi->loai(SuKienPhom::GUI);
  ASSERT_EQ(gui.size(), 3u);
  for (const SuKienPhom& e : gui) EXPECT_EQ(dau(phom(e.ghe2, e.hang), e.bai.tenAnh().c_str()), "card-gui");
  EXPECT_EQ(dau(phom(0, gui[0].hang), "4t"), "");  // a card laid down is not marked
  // the badges: ù on seat 3, last on the three others
  for (int g = 0; g < 4; ++g) EXPECT_EQ(view->ktVan->soHuyHieu(g), 1) << g;
  EXPECT_FALSE(view->ktVan->nutVanMoi->active);
  engine->scheduler().runUntil(engine->scheduler().now() + 3.01);
  for (int g = 0; g < 4; ++g) EXPECT_EQ(view->ktVan->soHuyHieu(g), g == 3 ? 1 : 0) << g;
  EXPECT_FALSE(view->ktVan->nutVanMoi->active);
  engine->scheduler().runUntil(engine->scheduler().now() + 2.0);
  EXPECT_TRUE(view->ktVan->nutVanMoi->active);
  EXPECT_FALSE(view->ktVan->nutGopY->active);  // the person did not win
  // the computer hands are laid open, the face-down hands gone
  for (int g = 1; g < 4; ++g) EXPECT_FALSE(view->ghe[g].baiTayUp->active) << g;
  EXPECT_EQ(view->ghe[1].dsBaiTay->listBai.size(), 3u);
}

TEST_F(ManHinhPhom, TheEatenCardIsMarkedAndThePotIsAnnouncedTwoSecondsAfterU) {
  tay = {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
         "5b 7r 9r 10r 11r 12b 13t 1r 6r"};
  nguoi.kichBan = {"danh 11c"};
  may.kichBan[1] = {"an", "danh 13b"};
  datBan(1000);
  choiDen(0.5 + 2.0 + 0.01);
  EXPECT_EQ(dau(*view->ghe[1].dsBaiAn, "11c"), "card-an");  // shown at the eater, marked
  // the payment rises from both seats: the bet from the person, less the pot's tenth to seat 1
  const auto tienAn = [this](int g) {
    const auto* l = view->ghe[g].ketQua->findAs<ui::Label>("tienAn");
    return l ? l->text : std::string();
  };
  EXPECT_EQ(tienAn(0), "-1000");
  EXPECT_EQ(tienAn(1), "+900");
  EXPECT_EQ(tienAn(2), "");
  choi();
  ASSERT_TRUE(ban->ketThuc());
  bool trongPhom = false;
  for (int h = 0; h < 3; ++h) trongPhom = trongPhom || dau(phom(1, h), "11c") == "card-an";
  EXPECT_TRUE(trongPhom);
  const std::string anGa = ui::Label::lookup("Phom_AnGa", {ban->danhTinh[1].sTen});
  EXPECT_NE(view->bao->text(), anGa);
  engine->scheduler().runUntil(engine->scheduler().now() + 2.01);
  EXPECT_TRUE(view->bao->dangHien());
  EXPECT_EQ(view->bao->text(), anGa);
  EXPECT_EQ(view->lblGa->text, "0");
  for (int g = 0; g < 4; ++g) EXPECT_EQ(view->ktVan->soHuyHieu(g), 1) << g;
}

TEST_F(ManHinhPhom, TheHandRowAndTheButtonsFollowTheControls) {
  tay = {"6b 7b 1t 2t 4t 8r 12r 13r 3c 11c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "9b 10b 6t 7t 8t 11t 12t 4r 6r",
         "5b 7r 9r 10r 11r 12b 13t 1r 4b"};
  lap(may.kichBan[1], 1);
  lap(may.kichBan[2], 1);
  may.kichBan[3] = {"boc", "danh 5b"};
  datBan(100);
  choiDen(0.6);
  table::DanhSachBai& hang = *view->ghe[0].dsBaiTay;
  ASSERT_EQ(hang.listBai.size(), 10u);
  EXPECT_TRUE(view->btDanh->active);
  EXPECT_FALSE(view->btBoc->active || view->btAn->active || view->btHa->active);
  EXPECT_FALSE(view->bocBai->enabled);
  const BC j = *BC::tuTenAnh("11c");
  ASSERT_TRUE(hang.tim(j.so, j.chat)->nut->click());
  EXPECT_TRUE(ban->dieuKhien.chon && *ban->dieuKhien.chon == j);
  EXPECT_TRUE(hang.tim(j.so, j.chat)->Chon());
  EXPECT_TRUE(view->btTrai->active);
  // the selected card moves one place left in the hand as shown
  const std::size_t truoc = static_cast<std::size_t>(
      std::find(ban->dieuKhien.thuTu.begin(), ban->dieuKhien.thuTu.end(), j) - ban->dieuKhien.thuTu.begin());
  ASSERT_TRUE(view->btTrai->click());
  EXPECT_EQ(ban->dieuKhien.thuTu[truoc - 1], j);
  EXPECT_TRUE(hang.listBai[truoc - 1]->la(j));
  ASSERT_TRUE(view->btDanh->click());
  EXPECT_EQ(hang.listBai.size(), 9u);
  EXPECT_FALSE(view->btDanh->active);
  choiDen(0.6 + 9.0);
  EXPECT_TRUE(view->btAn->active);
  EXPECT_TRUE(view->btBoc->active);
  EXPECT_TRUE(view->bocBai->enabled);
  ASSERT_TRUE(view->btAn->click());
  EXPECT_EQ(dau(hang, "5b"), "card-an");
  EXPECT_EQ(hang.listBai.size(), 10u);
  // the eat's payment rises from both seats and is gone 2 s later
  const auto tienAn = [this](int g) {
    const auto* l = view->ghe[g].ketQua->findAs<ui::Label>("tienAn");
    return l ? l->text : std::string();
  };
  EXPECT_EQ(tienAn(3), "-100");
  EXPECT_EQ(tienAn(0), "+90");
  engine->scheduler().runUntil(engine->scheduler().now() + 2.05);
  EXPECT_EQ(tienAn(3), "");
  EXPECT_EQ(tienAn(0), "");
  // the guide opens over the table and closes
  EXPECT_FALSE(view->guilde->active);
  ASSERT_TRUE(view->goHd->click());
  EXPECT_TRUE(view->guilde->active);
  ASSERT_TRUE(view->guilde->findAs<ui::Button>("btDongHd")->click());
  EXPECT_FALSE(view->guilde->active);
}

// The table's announcements, as the banner shows them in the scene during
// whole games: how a seat made ù, the pot it takes, an eat at the eater's
// fourth turn (three bets), and the seats left without a meld (móm).
TEST_F(ManHinhPhom, TheBannerAnnouncesUAndHowThePotAFourthTurnEatAndMom) {
  struct Case {
    const char* name;
    int cai, bet;
    std::array<std::string, 4> tay;
    std::string noc;
    std::function<void(phom_test::MayKichBan&, phom_test::NguoiKichBan&)> kichBan;
    // what the banner reads, in order: keys with their seats' names (0: the person)
    std::vector<std::pair<std::string, std::vector<int>>> want;
  };
  const auto banHetNoc = [](phom_test::MayKichBan& m, phom_test::NguoiKichBan& n) {
    n.kichBan = {"danh 13r"};
    lap(n.kichBan, 3);
    n.kichBan.push_back("ha");
    for (int g = 1; g < 4; ++g) lap(m.kichBan[g], 4);
  };
  const Case cases[] = {
      {"ù with the eaten card, then the pot",
       0,
       1000,
       {"11c 1t 2t 4t 6b 7b 8r 12r 13r 3c", "1b 2b 3b 5t 5r 5c 9c 10c 13b", "4b 9b 6t 7t 8t 10b 11t 12t 4r",
        "5b 7r 9r 10r 11r 12b 13t 1r 6r"},
       "",
       [](phom_test::MayKichBan& m, phom_test::NguoiKichBan& n) {
         n.kichBan = {"danh 11c"};
         m.kichBan[1] = {"an", "danh 13b"};
       },
       {{"Phom_BaoU_An", {1}}, {"Phom_AnGa", {1}}}},
      {"ù on the draw, no pot",
       0,
       500,
       {"1t 2t 4t 6b 7b 8r 12r 13r 3c 4b", "1b 2b 3b 5t 5r 5c 9c 10c 12c", "9b 6t 7t 8t 10b 11t 12t 4r 6r",
        "5b 7r 9r 10r 11r 12b 13t 1r 8b"},
       "11c 2c 3r 13c",
       [](phom_test::MayKichBan& m, phom_test::NguoiKichBan& n) {
         n.kichBan = {"danh 13r"};
         m.kichBan[1] = {"boc"};
       },
       {{"Phom_BaoU_Boc", {1}}}},
      {"ù by laying off the last cards",
       0,
       100,
       {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 13b 12r 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
        "5r 6r 7r 9t 9r 9c 4b 12b 8c"},
       "",
       banHetNoc,
       {{"Phom_BaoU_Gui", {3}}}},
      {"the person's last lay-off",
       1,
       100,
       {"1b 2b 3b 4t 4r 4c 4b 12b 8c", "5t 6t 7t 8b 8t 8r 13b 12r 11r 13c", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
        "5r 6r 7r 9t 9r 9c 2r 3c 7c"},
       "",
       [](phom_test::MayKichBan& m, phom_test::NguoiKichBan& n) {
         lap(n.kichBan, 4);
         for (const char* b : {"ha", "gui 12b", "gui 8c"}) n.kichBan.push_back(b);
         m.kichBan[1] = {"danh 13c"};
         lap(m.kichBan[1], 3);
         for (int g = 2; g < 4; ++g) lap(m.kichBan[g], 4);
       },
       {{"Phom_BaoU_Gui_Ban", {}}}},
      {"a fourth-turn eat of the person's card, then ù with it",
       0,
       1000,
       {"1b 2b 3b 4t 4r 4c 2r 3c 7c 13r", "5t 6t 7t 8b 8t 8r 12c 13c 11r", "9b 10b 11b 10t 10r 10c 13t 12t 1c",
        "5r 6r 7r 9t 9r 9c 6c 5c 1r"},
       "",
       [](phom_test::MayKichBan& m, phom_test::NguoiKichBan& n) {
         n.kichBan = {"danh 13r"};
         lap(n.kichBan, 3);
         n.kichBan.push_back("ha");
         lap(m.kichBan[1], 3);
         m.kichBan[1].push_back("an");
         m.kichBan[1].push_back("danh 11r");
         for (int g = 2; g < 4; ++g) lap(m.kichBan[g], 3);
       },
       {{"Phom_BaoAn3_BiAn", {1}}, {"Phom_BaoU_An", {1}}, {"Phom_AnGa", {1}}}},
      {"the pile ends with three seats móm",
       1,
       100,
       {"1b 2b 3b 4b 4t 4r 4c 12b 8c", "5b 7b 9b 11b 13b 5t 7t 9t 11t 13t", "6b 8b 10b 6t 8t 10t 5r 7r 9r",
        "1t 3t 12t 1r 3r 6r 10r 12r 13r"},
       "2t 2r 8r 11r 1c 2c 3c 5c 6c 7c 9c 10c 11c 12c 13c",
       [](phom_test::MayKichBan& m, phom_test::NguoiKichBan& n) {
         lap(n.kichBan, 4);
         n.kichBan.push_back("ha");
         m.kichBan[1] = {"danh 13b"};
         lap(m.kichBan[1], 3);
         for (int g = 2; g < 4; ++g) lap(m.kichBan[g], 4);
       },
       {{"Phom_BaoMom", {1, 2, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // a fresh table each case: its view and everything on the old engine go first
    view.reset();
    ghi.reset();
    ban.reset();
    tweens.reset();
    root.destroyChildren();
    engine = platform::makeHeadlessEngine(7);
    engine->text().setLanguage("English");
    ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    may = {};
    nguoi = {};
    cai = c.cai;
    tay = c.tay;
    noc = c.noc;
    c.kichBan(may, nguoi);
    datBan(c.bet);
    // the banner's texts as the game and the end panel's stages run
    std::vector<std::string> da;
    const ui::Node* bangBao = root.find("BangBao");
    ASSERT_NE(bangBao, nullptr);
    platform::Scheduler& l = engine->scheduler();
    const double het = l.now() + 600;
    while (l.now() < het && l.nextDue() < 1e300) {
      l.advanceToNext(1.0);
      if (bangBao->activeInHierarchy() && (da.empty() || da.back() != view->bao->text()))
        da.push_back(view->bao->text());
      if (ban->ketThuc() && view->ktVan->nutVanMoi->active) break;
    }
    ASSERT_TRUE(ban->ketThuc());
    std::vector<std::string> want;
    for (const auto& [key, ghe] : c.want) {
      std::vector<std::string> ten;
      for (int g : ghe) ten.push_back(ban->danhTinh[g].sTen);
      if (ten.size() > 1) {
        std::string all;
        for (const std::string& t : ten) all += (all.empty() ? "" : ", ") + t;
        ten = {all};
      }
      want.push_back(ui::Label::lookup(key, ten));
    }
    EXPECT_EQ(da, want);
    for (const std::string& t : da) EXPECT_EQ(t.find("Phom_"), std::string::npos) << t;  // texts, not keys
  }
  ui::Label::setLookup({});
}
