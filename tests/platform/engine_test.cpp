/*
 * Exercises the two engine factories: the headless one, driven by hand through frame() with
 * offline services, and the app one, whose store must outlive the engine in a file.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "tests/support/temp_dir.h"

namespace {
// Differs from the silent audio only in available(), which lets the test see that the swap took
// place.
struct LoudAudio : platform::SilentAudio {
  bool available() const override { return true; }
};
}  // namespace

TEST(Engine, HeadlessEngineRunsOnTheVirtualClockWithOfflineServices) {
  auto e = platform::makeHeadlessEngine(7);
  int fired = 0;
  std::string webError;
  e->scheduler().invoke(e.get(), "x", 0.5, [&] { ++fired; });
  e->web().fetch("https://example.com/a.png", [&](const platform::WebResult& r) { webError = r.error; });
  e->frame(0.5);  // the web result and the due call both arrive in this frame
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(webError.empty());

  EXPECT_TRUE(e->store().setInt("key_tien_nguoi_choi", 5000));
  EXPECT_EQ(e->store().getInt("key_tien_nguoi_choi", 0), 5000);
  EXPECT_EQ(e->text().language(), "English");
  EXPECT_TRUE(e->text().has("ThongBao_KhongDuTien"));      // the shipped English table
  EXPECT_TRUE(e->urls().open("https://example.com/fan"));  // recorded, nothing is started
  EXPECT_EQ(e->urls().opened().size(), 1u);
  EXPECT_FALSE(e->ads().rewardedVideoAvailable());
  EXPECT_FALSE(e->apps().isInstalled("x"));

  // Equal seeds must give equal sequences: the first value from another engine made with 7 matches
  // s1, while the one made with 8 differs.
  auto same = platform::makeHeadlessEngine(7);
  auto other = platform::makeHeadlessEngine(8);
  const std::uint64_t s1 = e->nextSeed(), s2 = e->nextSeed();
  EXPECT_NE(s1, s2);
  EXPECT_EQ(same->nextSeed(), s1);
  EXPECT_NE(other->nextSeed(), s1);

  // The volume is set before the swap, so the new audio can only report 0.25 if setAudio carries
  // it over.
  e->audio().setVolume(0.25);
  e->setAudio(std::make_unique<LoudAudio>());
  EXPECT_TRUE(e->audio().available());
  EXPECT_EQ(e->audio().volume(), 0.25);
}

TEST(Engine, AppEngineKeepsTheProfileInItsFile) {
  TempDir dir;
  const std::string path = dir.file("profile.db");
  {
    // The inner scope destroys the first engine before the second opens the same path, so the
    // value read back comes from the file.
    auto e = platform::makeAppEngine(path);
    e->store().setString("key_ngon_ngu", "Vietnamese");
    EXPECT_FALSE(e->system().platform.empty());
  }
  auto e = platform::makeAppEngine(path);
  EXPECT_EQ(e->store().getString("key_ngon_ngu", ""), "Vietnamese");
}
