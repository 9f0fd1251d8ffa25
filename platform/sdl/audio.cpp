/*
 * Opens the mixer, builds two tones at the device's rate and plays sounds by name. play() goes
 * through chunk(), which keeps tones and loaded files in one cache. If audio cannot be opened,
 * open_ stays false and playing, volume changes and the destructor do nothing.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <numbers>

#include "platform/localization.h"
#include "platform/log.h"

namespace platform::sdl {

SdlAudio::SdlAudio(std::string dir) : dir_(dir.empty() ? assetsDir() + "/sounds" : std::move(dir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info(std::string("no sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::info(std::string("no sound device, playing silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels);
  Mix_AllocateChannels(16);
  open_ = true;
  makeTone("click", 880, 0.05);
  makeTone("ting", 1320, 0.18);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Chunks must go before Mix_CloseAudio; the tone samples in toneData_ are destroyed after this
  // body.
  Mix_HaltChannel(-1);
  for (auto& [n, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::makeTone(const std::string& name, double hz, double seconds) {
  // a soft sine blip with a quick fade, stereo 16-bit at the device rate
  const int n = static_cast<int>(rate_ * seconds);
  auto data = std::make_unique<std::vector<std::int16_t>>(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate_;
    // Rises over the first 3 ms and decays to exp(-7), about 0.001, so neither end clicks.
    const double env = std::exp(-t * 7 / seconds) * std::min(1.0, i / (rate_ * 0.003));
    const auto v = static_cast<std::int16_t>(9000 * env * std::sin(2 * std::numbers::pi * hz * t));
    (*data)[2 * i] = v;
    (*data)[2 * i + 1] = v;
  }
  // The chunk points at these samples without copying them, so toneData_ must own the buffer. The
  // length is in bytes: 0.05 s at 44100 Hz is 2205 frames, 8820 bytes.
  Mix_Chunk* c =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data->data()), static_cast<Uint32>(data->size() * 2));
  if (!c) return;
  chunks_[name] = c;
  toneData_.push_back(std::move(data));
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  // names are our own sound names; refuse anything that could leave the folder
  if (name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos) {
    for (const char* ext : {".ogg", ".wav"}) {
      c = Mix_LoadWAV((dir_ + "/" + name + ext).c_str());
      if (c) break;
    }
  }
  if (!c) log::errorOnce("sound:" + name, "no sound named \"" + name + "\"");
  // A failure is cached as null too, so a missing name is searched on disk only once.
  chunks_[name] = c;
  return c;
}

void SdlAudio::play(std::string_view sound) {
  if (!open_ || volume() <= 0) return;
  if (Mix_Chunk* c = chunk(std::string(sound))) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::applyVolume(double v) {
  if (open_) Mix_Volume(-1, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

}  // namespace platform::sdl
