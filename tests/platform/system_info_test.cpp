/*
 * Checks which interface language a set of locale strings leads to, and that the offline ads,
 * social, app and audio services report failure rather than pretend to work. The language cases
 * pass their strings as arguments, so they do not depend on the machine's environment. The log
 * capture covers the offline test because the social failure is looked up in the log.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/services/ads.h"
#include "platform/services/app_bridge.h"
#include "platform/services/audio.h"
#include "platform/services/social.h"
#include "platform/services/system_info.h"

using platform::SystemInfo;

TEST(SystemInfo, LanguageComesFromLcAllThenLcMessagesThenLang) {
  struct Case {
    const char *all, *messages, *lang, *want;
  };
  // The first string that is neither null nor empty decides: "C" gives English even with vi_VN
  // behind it, while "" passes on to "vi_VN". The language part must be exactly "vi", so "vim"
  // gives English.
  const Case cases[] = {
      {nullptr, nullptr, "vi_VN.UTF-8", "Vietnamese"},
      {nullptr, nullptr, "vi", "Vietnamese"},
      {nullptr, nullptr, "en_US.UTF-8", "English"},
      {"C", nullptr, "vi_VN.UTF-8", "English"},
      {"", "vi_VN", "en_GB", "Vietnamese"},
      {"vi_VN@euro", nullptr, nullptr, "Vietnamese"},
      {nullptr, nullptr, "vim", "English"},
      {nullptr, nullptr, nullptr, "English"},
      {nullptr, nullptr, "POSIX", "English"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SystemInfo::languageFrom(c.all, c.messages, c.lang), c.want)
        << (c.all ? c.all : "-") << "/" << (c.messages ? c.messages : "-") << "/" << (c.lang ? c.lang : "-");
  SystemInfo info = SystemInfo::fromEnvironment();
  EXPECT_EQ(info.platform, "Linux");
  EXPECT_EQ(info.appVersion, platform::appVersion());
  EXPECT_NE(info.appVersion, "0.0.0");
}

TEST(OfflineServices, SayHonestlyThatNothingIsThere) {
  platform::log::Capture cap;
  platform::OfflineAds ads;
  int rewards = 0;
  ads.reward.add([&](const platform::AdReward&) { ++rewards; });
  EXPECT_FALSE(ads.init("app-key"));
  ads.showBanner();
  EXPECT_FALSE(ads.bannerVisible());
  // The request is remembered although no banner can be shown.
  EXPECT_TRUE(ads.bannerWanted());
  EXPECT_FALSE(ads.rewardedVideoAvailable());
  EXPECT_FALSE(ads.showRewardedVideo());
  EXPECT_EQ(rewards, 0);

  platform::OfflineSocialNetwork social;
  bool initDone = false;
  social.init([&] { initDone = true; });
  // The callback means the attempt is over, not that it worked, and it has run by the time init
  // returns.
  EXPECT_TRUE(initDone);
  EXPECT_FALSE(social.initialized());
  EXPECT_TRUE(cap.contains("initialisation failed"));
  platform::ShareResult got;
  social.shareLink("https://example.com", "", "", [&](const platform::ShareResult& r) { got = r; });
  EXPECT_FALSE(got.error.empty());

  platform::NoAppBridge apps;
  EXPECT_FALSE(apps.isInstalled("vn.other.game"));
  EXPECT_FALSE(apps.launch("vn.other.game"));

  platform::SilentAudio audio;
  audio.setVolume(1.5);
  EXPECT_EQ(audio.volume(), 1.0);
  audio.setVolume(-2);
  EXPECT_EQ(audio.volume(), 0.0);
  audio.play("danh_bai");
  EXPECT_EQ(audio.played(), std::vector<std::string>{"danh_bai"});
  EXPECT_FALSE(audio.available());
}

// A soak run plays sounds for hours: the silent device keeps only the latest.
TEST(SilentAudio, KeepsTheLatestSoundsNotEveryOne) {
  platform::SilentAudio audio;
  for (int i = 0; i < 100000; ++i) audio.play(i % 2 ? "danh_bai" : "thang");
  audio.play("thua");
  EXPECT_LE(audio.played().size(), platform::SilentAudio::kKept);
  // Trimming may drop old sounds in bulk, but must leave at least half of kKept.
  EXPECT_GE(audio.played().size(), platform::SilentAudio::kKept / 2);
  EXPECT_EQ(audio.played().back(), "thua");
  // The last loop index, 99999, is odd, so "danh_bai" comes just before "thua".
  EXPECT_EQ(audio.played()[audio.played().size() - 2], "danh_bai");
}
