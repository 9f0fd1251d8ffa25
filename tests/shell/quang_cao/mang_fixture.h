#pragma once
// An engine with the real downloader (short limits), the SDL2_image decoder
// and a SQLite profile in a temp folder, against a real HTTP server on
// 127.0.0.1. A restart makes a new engine on the same profile, with the
// memory cache of pictures forgotten.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/image_decoder.h"
#include "platform/ui/node.h"
#include "platform/ui/tween.h"
#include "shell/quang_cao/load_and_cache_image.h"
#include "shell/remote_config.h"
#include "tests/support/temp_dir.h"
#include "tests/support/loopback_http.h"
#include "tests/support/pictures.h"

namespace quang_cao_test {

// Every download: 500 ms to connect, 600 ms in all (ample for a loopback answer on a busy
// machine), 64 KiB.
inline platform::WebLimits gioiHanThu() { return platform::WebLimits{64 * 1024, 600, 500}; }

struct Mang : ::testing::Test {
  vn_test::LoopbackHttp srv;
  TempDir dir;
  std::unique_ptr<platform::Engine> e;
  std::unique_ptr<platform::ui::Tweens> tweens;
  std::unique_ptr<platform::ui::Node> root;
  platform::log::Capture log;  // the expected failures stay out of the output

  void SetUp() override {
    platform::log::resetOnce();
    shell::loadAndCacheImage::xoaBoNho();
    shell::RemoteConfig::datLai();
    batDau();
  }
  void TearDown() override {
    dung();
    shell::loadAndCacheImage::xoaBoNho();
    shell::RemoteConfig::datLai();
  }
  // A run on the profile: online (the real downloader) or with no network at all.
  void batDau(bool online = true) {
    platform::EngineParts p;
    p.store = std::make_unique<platform::SqliteStore>(dir.file("profile.db"));
    if (online) p.web = std::make_unique<platform::CurlWeb>(gioiHanThu());
    p.images = std::make_unique<platform::sdl::SdlImageDecoder>();
    e = std::make_unique<platform::Engine>(std::move(p));
    tweens = std::make_unique<platform::ui::Tweens>(e->scheduler());
    root = std::make_unique<platform::ui::Node>("panel");
  }
  void dung() {
    root.reset();
    tweens.reset();
    e.reset();
  }
  void khoiDongLai(bool online = true) {
    dung();
    shell::loadAndCacheImage::xoaBoNho();
    batDau(online);
  }
  shell::loadAndCacheImage& o(const std::string& name) {
    return root->add<shell::loadAndCacheImage>(name, *e, *tweens);
  }
  // Frames of 1/60 s until xong() holds, or nothing is scheduled or on its way
  // any more; while a download is out the test waits for its answer (at most
  // 2 ms a frame), so the frames go on as the game's would. Returns the frames run.
  int chay(const std::function<bool()>& xong, int toiDa = 5000) {
    int n = 0;
    for (; n < toiDa && !xong(); ++n) {
      if (e->web().pending() > 0) e->web().waitForResult(2);
      e->frame(1.0 / 60);
    }
    return n;
  }
};

}  // namespace quang_cao_test
