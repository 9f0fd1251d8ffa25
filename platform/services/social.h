#pragma once
// The social network: initialisation, signalling the app's activation, and
// sharing a link with its result. Offline there is no network: initialisation
// fails with a log line and its callback reports "not initialised".
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct ShareResult {
  bool cancelled = false;
  std::string error;   // empty when shared
  std::string postId;  // the network's id of the post, when it gives one
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  // Starts initialisation; onDone runs when it has finished (check initialized()).
  virtual void init(std::function<void()> onDone) = 0;
  virtual bool initialized() const = 0;
  virtual void activateApp() = 0;
  virtual void shareLink(std::string_view url, std::string_view title, std::string_view description,
                         std::function<void(const ShareResult&)> onResult) = 0;
};

class OfflineSocialNetwork : public SocialNetwork {
 public:
  void init(std::function<void()> onDone) override;  // logs, stays uninitialised, calls onDone
  bool initialized() const override { return false; }
  void activateApp() override {}
  void shareLink(std::string_view url, std::string_view title, std::string_view description,
                 std::function<void(const ShareResult&)> onResult) override;  // error result
};

}  // namespace platform
