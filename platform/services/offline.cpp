// The offline services: what the game gets on a machine that has no such
// service (a desktop has no advertising network, no social-network account
// and no other apps to hand over to).
#include "platform/log.h"
#include "platform/services/ads.h"
#include "platform/services/app_bridge.h"
#include "platform/services/social.h"

namespace platform {

bool OfflineAds::init(std::string_view) {
  log::info("Ads: no advertising service on this device; no banner or video will be shown");
  return false;
}

bool OfflineAds::showRewardedVideo() {
  log::info("Ads: no rewarded video is available");
  return false;
}

void OfflineSocialNetwork::init(std::function<void()> onDone) {
  log::error("Social network: not available on this device; initialisation failed");
  if (onDone) onDone();
}

void OfflineSocialNetwork::shareLink(std::string_view url, std::string_view, std::string_view,
                                     std::function<void(const ShareResult&)> onResult) {
  log::error("Social network: not available; the link " + std::string(url) + " was not shared");
  ShareResult r;
  r.error = "social network not available";
  if (onResult) onResult(r);
}

bool NoAppBridge::launch(std::string_view appId) {
  log::info("Apps: " + std::string(appId) + " is not installed");
  return false;
}

}  // namespace platform
