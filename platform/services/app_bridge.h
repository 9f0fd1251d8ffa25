#pragma once
// The bridge to other apps on the device (is an app installed, launch it).
// Offline: nothing is installed and nothing launches.
#include <string_view>

namespace platform {

class AppBridge {
 public:
  virtual ~AppBridge() = default;
  virtual bool isInstalled(std::string_view appId) const = 0;
  virtual bool launch(std::string_view appId) = 0;
};

class NoAppBridge : public AppBridge {
 public:
  bool isInstalled(std::string_view) const override { return false; }
  bool launch(std::string_view appId) override;  // logs, false
};

}  // namespace platform
