// The profile panel shows the person's record from the stored counters:
// games played and won, the win rate, the biggest win; a press opens and
// closes it, and it follows Delete data.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/ui/scene.h"
#include "shell/ham_he_thong.h"
#include "shell/hang_so.h"
#include "shell/sanh/sanh_cho.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

// Each test fills the store before calling mo(), so the lobby is built over counters and a
// language already in place.
struct HoSo : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine();
  // Declared after engine, so it is destroyed first; the manager is built on a reference to that
  // engine.
  std::unique_ptr<ui::SceneManager> canh;

  // The label lookup is shared by all labels and captures a raw engine pointer. It is set before
  // the scene is built, so the labels can resolve their keys.
  void mo() {
    ui::Label::setLookup([e = engine.get()](const std::string& k, const std::vector<std::string>& a) {
      return e->text().format(k, a);
    });
    canh = std::make_unique<ui::SceneManager>(*engine);
    canh->add(HangSo::SCENE_SANH_CHO, shell::SanhCho::dung);
    canh->load(HangSo::SCENE_SANH_CHO);
    canh->applyPending();
    canh->frame(0.016);
  }
  // Clears the lookup while the engine still exists; left in place, it would keep a dangling
  // pointer after the fixture's members are destroyed.
  void TearDown() override { ui::Label::setLookup({}); }
  ui::Node& root() { return canh->current()->root(); }
  shell::ThongTin& tt() { return *root().findAs<shell::ThongTin>("ThongTin"); }
  // Keeps the order of thongKe, which the tests index: 0 is games played, 2 is the win rate.
  std::vector<std::string> dong() {
    std::vector<std::string> v;
    for (ui::Label* l : tt().thongKe) v.push_back(l->text);
    return v;
  }
};

// The rate is rounded to a whole percent: 3 of 8 is 37.5, shown as 38%.
TEST_F(HoSo, TheRecordFromTheStoredCounters) {
  engine->store().setInt(HangSo::KEY_SO_VAN, 8);
  engine->store().setInt(HangSo::KEY_VAN_THANG_NGUOI_CHOI, 3);
  // Two separate objects on one store: the second call can know of the 2500 just through what the
  // first one stored.
  shell::HamHeThong(engine->store()).ghiTienThang(2500);
  shell::HamHeThong(engine->store()).ghiTienThang(900);  // a smaller win keeps the record
  mo();
  EXPECT_FALSE(tt().bangThongKe->active);
  ASSERT_TRUE(ui::press(root(), "btHoSo"));
  EXPECT_TRUE(tt().bangThongKe->activeInHierarchy());
  EXPECT_EQ(dong(), (std::vector<std::string>{"Games played: 8", "Won: 3", "Win rate: 38%", "Biggest win: $2500"}));
  ASSERT_TRUE(ui::press(root(), "btHoSo"));
  EXPECT_FALSE(tt().bangThongKe->active);
  // Deletion takes effect through the popup's yes button. With zero games there is no rate to
  // divide out, so the line shows "-".
  ASSERT_TRUE(ui::press(root(), "btXoaDuLieu"));
  ASSERT_TRUE(ui::press(root(), "PopupXoa/btYes"));
  ASSERT_TRUE(ui::press(root(), "btHoSo"));
  EXPECT_EQ(dong(), (std::vector<std::string>{"Games played: 0", "Won: 0", "Win rate: -", "Biggest win: $0"}));
}

TEST_F(HoSo, InVietnamese) {
  engine->store().setString(HangSo::KEY_NGON_NGU, HangSo::VIETNAMESE);
  engine->store().setInt(HangSo::KEY_SO_VAN, 4);
  engine->store().setInt(HangSo::KEY_VAN_THANG_NGUOI_CHOI, 1);
  mo();
  ASSERT_TRUE(ui::press(root(), "btHoSo"));
  EXPECT_EQ(dong()[0], "Số ván: 4");
  EXPECT_EQ(dong()[2], "Tỉ lệ thắng: 25%");
}

}  // namespace
