/*
 * Builds the engine from its parts and drives it frame by frame. The constructor fills each empty
 * service slot with a default, and the two setters ignore null, so the accessors can dereference
 * their pointers without a check.
 */
#include "platform/engine.h"

namespace platform {

namespace {
template <typename T, typename Default>
std::unique_ptr<T> orDefault(std::unique_ptr<T> p) {
  if (p) return p;
  return std::make_unique<Default>();
}
}  // namespace

// Members are built in the order the class declares them, so web_ must stay declared before
// remote_, which is given its raw pointer. urls_ is filled by hand because its default takes an
// argument, which orDefault() can't pass.
Engine::Engine(EngineParts parts)
    : store_(orDefault<Store, MemoryStore>(std::move(parts.store))),
      audio_(orDefault<Audio, SilentAudio>(std::move(parts.audio))),
      vibration_(orDefault<Vibration, NoVibration>(std::move(parts.vibration))),
      urls_(parts.urls ? std::move(parts.urls) : std::make_unique<UrlOpener>(UrlOpener::recordingLauncher())),
      web_(orDefault<WebDownloader, OfflineWeb>(std::move(parts.web))),
      images_(orDefault<ImageDecoder, NoImageDecoder>(std::move(parts.images))),
      ads_(orDefault<Ads, OfflineAds>(std::move(parts.ads))),
      social_(orDefault<SocialNetwork, OfflineSocialNetwork>(std::move(parts.social))),
      apps_(orDefault<AppBridge, NoAppBridge>(std::move(parts.apps))),
      calendar_(orDefault<Calendar, SystemCalendar>(std::move(parts.calendar))),
      system_(std::move(parts.system)),
      text_(std::move(parts.langDir)),
      remote_(web_.get()),
      seeds_(parts.seed) {
  if (system_.language != "English") text_.setLanguage(system_.language);
  remote_.keepIn(store_.get());
}

Engine::~Engine() = default;

void Engine::frame(double realDt) {
  // Results are polled first, so the calls the scheduler runs in this frame come after their
  // delivery.
  web_->poll();
  remote_.poll();
  scheduler_.frame(realDt);
}

void Engine::setImageDecoder(std::unique_ptr<ImageDecoder> images) {
  if (images) images_ = std::move(images);
}

void Engine::setAudio(std::unique_ptr<Audio> audio) {
  if (!audio) return;
  // The volume must be read before the next line destroys the old audio. A reference taken earlier
  // from audio() is dangling after the swap.
  audio->setVolume(audio_->volume());
  audio_ = std::move(audio);
}

std::unique_ptr<Engine> makeHeadlessEngine(std::uint64_t seed) {
  EngineParts parts;
  parts.store = std::make_unique<MemoryStore>();
  parts.urls = std::make_unique<UrlOpener>(UrlOpener::recordingLauncher());
  parts.web = std::make_unique<OfflineWeb>();
  // A fixed date and the given seed keep runs independent of the clock.
  parts.calendar = std::make_unique<FixedCalendar>(LocalTime{2027, 1, 12 * 60});
  parts.system.appVersion = appVersion();
  parts.seed = seed;
  return std::make_unique<Engine>(std::move(parts));
}

}  // namespace platform
