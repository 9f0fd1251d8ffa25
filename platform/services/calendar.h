#pragma once
// The date and the time of day on the device's wall clock, for what follows
// the real day rather than the game's virtual time: the daily free chips, the
// video's cool-down, the day of the first start. The app reads the system's
// local time; headless runs and tests hold a date they set.
namespace platform {

struct LocalTime {
  int year = 2027;
  int dayOfYear = 1;    // 1..366
  int minuteOfDay = 0;  // hours * 60 + minutes, 0..1439
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual LocalTime now() const = 0;
};

// The system's local time.
class SystemCalendar : public Calendar {
 public:
  LocalTime now() const override;
};

// A date that stands still until it is set (tests, simulations, screenshots).
class FixedCalendar : public Calendar {
 public:
  FixedCalendar() = default;
  explicit FixedCalendar(LocalTime t) : t_(t) {}
  LocalTime now() const override { return t_; }
  void set(LocalTime t) { t_ = t; }
  void set(int dayOfYear, int minuteOfDay) {
    t_.dayOfYear = dayOfYear;
    t_.minuteOfDay = minuteOfDay;
  }

 private:
  LocalTime t_;
};

}  // namespace platform
