#pragma once
// Sound playback by name and the global volume. The offline implementation is
// silent (no device, headless runs) but remembers what was asked, so tests can
// check that a sound was played. The SDL backend provides a real one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a sound once by its name (e.g. "danh_bai"); an unknown name is silent.
  virtual void play(std::string_view sound) = 0;
  // Global volume, clamped to [0, 1]; 0 mutes.
  void setVolume(double v);
  double volume() const { return volume_; }
  // A real device is open.
  virtual bool available() const = 0;

 protected:
  virtual void applyVolume(double) {}

 private:
  double volume_ = 1.0;
};

class SilentAudio : public Audio {
 public:
  // The latest sounds asked for; a long headless run asks for millions, so
  // the oldest half is dropped whenever kKept are held.
  static constexpr std::size_t kKept = 256;
  void play(std::string_view sound) override {
    if (played_.size() >= kKept) played_.erase(played_.begin(), played_.begin() + kKept / 2);
    played_.emplace_back(sound);
  }
  bool available() const override { return false; }
  const std::vector<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

}  // namespace platform
