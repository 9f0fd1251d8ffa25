#pragma once
// The advertising service: initialisation with an application key, a banner
// that is loaded, shown and hidden, and rewarded videos with an availability
// check and a reward event. There is no advertising network on a desktop: the
// offline service never has a banner or a video to show, and says so in the log.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/event.h"

namespace platform {

struct AdReward {
  std::string placement;  // the placement's name
  std::int64_t amount = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual bool init(std::string_view appKey) = 0;
  virtual bool initialized() const = 0;
  // Asks for a standard banner at the top of the screen; bannerLoaded fires when one is ready.
  virtual void loadBanner() = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual bool bannerVisible() const = 0;
  virtual bool rewardedVideoAvailable() const = 0;
  // Shows a rewarded video; false when none is available. A watched video
  // fires the reward event.
  virtual bool showRewardedVideo() = 0;

  Event<const AdReward&> reward;
  Event<> bannerLoaded;
};

class OfflineAds : public Ads {
 public:
  bool init(std::string_view appKey) override;
  bool initialized() const override { return false; }
  void loadBanner() override {}
  void showBanner() override { bannerWanted_ = true; }
  void hideBanner() override { bannerWanted_ = false; }
  bool bannerVisible() const override { return false; }  // nothing to show
  bool bannerWanted() const { return bannerWanted_; }    // what the game asked last
  bool rewardedVideoAvailable() const override { return false; }
  bool showRewardedVideo() override;

 private:
  bool bannerWanted_ = false;
};

}  // namespace platform
