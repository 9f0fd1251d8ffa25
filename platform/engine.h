#pragma once
// Everything the game code reaches the platform through, in one object. Game
// objects, scenes and rooms get an `Engine&`:
//
//   engine.scheduler().invoke(this, "chiaBai", 0.5, [this] { chiaBai(); });
//   engine.store().setInt("key_tien_nguoi_choi", purse);
//   label.text = engine.text().get("ThongBao_KhongDuTien");
//   Random deck(engine.nextSeed());
//
// makeHeadlessEngine(): memory store, silent sound, offline services, fixed
// seeds (tests, simulations, screenshots). makeAppEngine(): the SQLite profile
// at the default path and the real URL opener and web downloader; the SDL
// backend installs its sound with setAudio().
#include <cstdint>
#include <memory>
#include <string>

#include "platform/localization.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/services/ads.h"
#include "platform/services/app_bridge.h"
#include "platform/services/audio.h"
#include "platform/services/calendar.h"
#include "platform/services/image_decoder.h"
#include "platform/services/remote_settings.h"
#include "platform/services/social.h"
#include "platform/services/system_info.h"
#include "platform/services/url_opener.h"
#include "platform/services/vibration.h"
#include "platform/services/web.h"
#include "platform/store.h"

namespace platform {

// The parts an engine is made of; a part left empty gets the offline one.
struct EngineParts {
  std::unique_ptr<Store> store;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Vibration> vibration;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<WebDownloader> web;
  std::unique_ptr<ImageDecoder> images;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<SocialNetwork> social;
  std::unique_ptr<AppBridge> apps;
  std::unique_ptr<Calendar> calendar;  // empty: the system's local time
  SystemInfo system;
  std::string langDir;     // empty: assetsDir() + "/lang"
  std::uint64_t seed = 1;  // the first seed nextSeed() derives from
};

class Engine {
 public:
  explicit Engine(EngineParts parts);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scheduler& scheduler() { return scheduler_; }
  Store& store() { return *store_; }
  Localization& text() { return text_; }
  Audio& audio() { return *audio_; }
  Vibration& vibration() { return *vibration_; }
  UrlOpener& urls() { return *urls_; }
  WebDownloader& web() { return *web_; }
  ImageDecoder& images() { return *images_; }
  // Remote settings: the last document taken is kept in the store, and taken
  // again when the next engine on that store starts (offline runs keep them).
  RemoteSettings& remote() { return remote_; }
  Ads& ads() { return *ads_; }
  SocialNetwork& social() { return *social_; }
  AppBridge& apps() { return *apps_; }
  // Today's date and the time of day (the wall clock, not the virtual one).
  Calendar& calendar() { return *calendar_; }
  const SystemInfo& system() const { return system_; }

  // A fresh seed for a generator that needs one (a deck, a computer player):
  // a fixed sequence from the engine's seed, so runs replay.
  std::uint64_t nextSeed() { return seeds_.next(); }

  // One frame of the app: web results and a finished remote settings file
  // read are delivered, then the scheduler advances by realDt.
  void frame(double realDt);

  void setAudio(std::unique_ptr<Audio> audio);  // keeps the volume
  void setImageDecoder(std::unique_ptr<ImageDecoder> images);  // the window backend's

 private:
  std::unique_ptr<Store> store_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Vibration> vibration_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<WebDownloader> web_;
  std::unique_ptr<ImageDecoder> images_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<SocialNetwork> social_;
  std::unique_ptr<AppBridge> apps_;
  std::unique_ptr<Calendar> calendar_;
  SystemInfo system_;
  Localization text_;
  RemoteSettings remote_;
  Random seeds_;
  // Last, so it is destroyed first: routine frames and calls go while the
  // services they may use still exist.
  Scheduler scheduler_;
};

// Tests and simulations: MemoryStore, silent audio, offline web/ads/social,
// a URL opener that only records (never starts a process), English, and a
// calendar that stands at noon on the first day of the year.
std::unique_ptr<Engine> makeHeadlessEngine(std::uint64_t seed = 1);
// The app: SqliteStore at storePath (empty = defaultProfilePath()), the real
// URL opener and web downloader, the language of the system, a seed from the
// clock, remote settings from $VN_REMOTE_SETTINGS (a file or an http(s)
// address) when it is set; the caller fetches them.
std::unique_ptr<Engine> makeAppEngine(std::string storePath = {});

}  // namespace platform
