#pragma once
// Sound through SDL2_mixer behind the engine's Audio interface. Sounds are
// files under <assets>/sounds/ named <name>.ogg or <name>.wav, loaded on first
// use; a few short tones made in code ("click", "ting") stand in until real
// recordings are added. With no audio device (Mix_OpenAudio fails) it stays
// silent: that is not an error, the game just plays without sound.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/audio.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(std::string soundsDir = {});
  ~SdlAudio() override;
  void play(std::string_view sound) override;
  bool available() const override { return open_; }

 protected:
  void applyVolume(double v) override;

 private:
  Mix_Chunk* chunk(const std::string& name);
  void makeTone(const std::string& name, double hz, double seconds);

  std::string dir_;
  bool open_ = false;
  int rate_ = 44100;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<std::unique_ptr<std::vector<std::int16_t>>> toneData_;
};

}  // namespace platform::sdl
