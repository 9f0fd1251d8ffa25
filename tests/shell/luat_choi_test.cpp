// Each game's rules page opens from its tile's "?" in the lobby, in the
// language in use, and closes with its button or the back key.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "shell/hang_so.h"
#include "shell/sanh/sanh_cho.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

// Members are destroyed in reverse order, so canh goes before the engine it was built on. Each
// test calls mo() itself instead of having it run in SetUp, which leaves room to write to the
// store before the lobby is built. root() and trang() need mo() to have run.
struct Luat : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine();
  std::unique_ptr<ui::SceneManager> canh;

  void mo() {
    // The lookup is shared by all labels and holds a bare engine pointer, so TearDown replaces it
    // with an empty one before the fixture's engine is destroyed.
    ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    canh = std::make_unique<ui::SceneManager>(*engine);
    canh->add(HangSo::SCENE_SANH_CHO, shell::SanhCho::dung);
    canh->load(HangSo::SCENE_SANH_CHO);
    canh->applyPending();
    canh->frame(0.016);
  }
  void TearDown() override { ui::Label::setLookup({}); }
  ui::Node& root() { return canh->current()->root(); }
  shell::LuatChoi& trang() { return *root().findAs<shell::LuatChoi>("LuatChoi"); }
};

TEST_F(Luat, EveryTileOpensItsGamesRules) {
  mo();
  struct Ca {
    const char* nut;
    const char* ma;
    const char* tieuDe;
  } cases[] = {{"btTienLen", "tlmn", "How to play Tiến lên miền Nam"},
               {"btSamLoc", "samloc", "How to play Sâm lốc"},
               {"btPhom", "phom", "How to play Phỏm"},
               {"btChan", "chan", "How to play Chắn"}};
  for (const Ca& c : cases) {
    EXPECT_FALSE(trang().active);
    // Every tile has a button of the same name, so the press starts from the tile's node and not
    // from the root.
    ASSERT_TRUE(ui::press(*root().find(c.nut), "btLuat")) << c.nut << ": the tile's own game, built or not";
    EXPECT_TRUE(trang().active);
    EXPECT_EQ(trang().maGame(), c.ma);
    EXPECT_EQ(trang().tieuDe->text, c.tieuDe);
    EXPECT_EQ(trang().noiDung->text, engine->text().get(std::string("Luat_") + c.ma));
    EXPECT_GT(trang().noiDung->text.size(), 200u);
    // Closing here also gives the next round its closed page; the check after the loop shows that
    // four back keys never left the lobby.
    canh->back();
    EXPECT_FALSE(trang().active) << "the back key closes the page first";
  }
  EXPECT_EQ(canh->current()->name(), HangSo::SCENE_SANH_CHO);
}

TEST_F(Luat, InVietnamese) {
  // Stored before mo(), so the language is already there when the lobby is built.
  engine->store().setString(HangSo::KEY_NGON_NGU, HangSo::VIETNAMESE);
  mo();
  ASSERT_TRUE(ui::press(*root().find("btTienLen"), "btLuat"));
  EXPECT_EQ(trang().tieuDe->text, "Cách chơi Tiến lên miền Nam");
  EXPECT_NE(trang().noiDung->text.find("Chặt"), std::string::npos);
  ASSERT_TRUE(ui::press(root(), "LuatChoi/btDong"));
  EXPECT_FALSE(trang().active);
}

}  // namespace
