#pragma once
// Device vibration. A desktop has none: the offline implementation only counts.
namespace platform {

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void vibrate() = 0;
  virtual bool available() const = 0;
};

class NoVibration : public Vibration {
 public:
  void vibrate() override { ++count_; }
  bool available() const override { return false; }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace platform
