// A still lobby draws no frame: once its tiles have come in, frame after
// frame changes nothing on screen, so none is drawn and the loop may sleep
// the longest wait; a press draws again, and the screen settles again.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/ui/frame_pacer.h"
#include "platform/ui/scene.h"
#include "shell/hang_so.h"
#include "shell/sanh/sanh_cho.h"

namespace {

namespace ui = platform::ui;
using shell::HangSo;

struct SanhNghi : ::testing::Test {
  std::unique_ptr<platform::Engine> engine = platform::makeHeadlessEngine();
  std::unique_ptr<ui::SceneManager> canh;
  ui::FramePacer pacer;

  void SetUp() override {
    canh = std::make_unique<ui::SceneManager>(*engine);
    canh->add(HangSo::SCENE_SANH_CHO, shell::SanhCho::dung);
    canh->add(HangSo::SCENE_TIEN_LEN, [](ui::Scene&) {});
    canh->load(HangSo::SCENE_SANH_CHO);
    canh->applyPending();
  }
  ui::Node& root() { return canh->current()->root(); }
  // Frames of 1/60 s for some seconds, as the window runs them: the frames drawn.
  int chay(double giay) {
    int ve = 0;
    for (int i = 0; i < static_cast<int>(giay * 60); ++i) {
      canh->frame(1.0 / 60);
      if (pacer.shouldDraw(root(), false)) ++ve;
    }
    return ve;
  }
};

TEST_F(SanhNghi, AStillLobbyDrawsNoFrame) {
  EXPECT_GT(chay(1.0), 10) << "the tiles come in";
  EXPECT_EQ(chay(5.0), 0) << "nothing moves: nothing is drawn";
  EXPECT_DOUBLE_EQ(pacer.idleWait(*engine), ui::FramePacer::kMaxWait) << "and nothing is due: the loop sleeps";
  ASSERT_TRUE(ui::press(root(), "btCaiDat"));
  canh->frame(1.0 / 60);
  EXPECT_TRUE(pacer.shouldDraw(root(), false)) << "the settings panel opens";
  EXPECT_DOUBLE_EQ(pacer.idleWait(*engine), 0.0);
  chay(1.0);
  EXPECT_EQ(chay(3.0), 0) << "the open panel stands still";
  EXPECT_TRUE(pacer.shouldDraw(root(), true)) << "an input forces a frame";
}

// A toast is drawn as it shows and as it goes; in between the loop sleeps
// no longer than until it is due to go.
TEST_F(SanhNghi, ATimedChangeIsDrawnWhenItFallsDue) {
  chay(1.0);
  ASSERT_EQ(chay(1.0), 0);
  ASSERT_TRUE(ui::press(root(), "btThoat"));  // "press again to exit", for 2 s
  EXPECT_GT(chay(0.5), 0);
  EXPECT_EQ(chay(1.0), 0);
  EXPECT_LE(pacer.idleWait(*engine), 0.55);
  EXPECT_GT(chay(1.0), 0) << "the toast goes";
}

}  // namespace
