// Today's date and minute: the system's local time for the app, a date that
// stands still for headless runs, and one a test injects.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "platform/engine.h"
#include "platform/services/calendar.h"

namespace {

TEST(Calendar, HeThongTheoGioDiaPhuong) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  const platform::LocalTime n = platform::SystemCalendar().now();
  EXPECT_GE(n.dayOfYear, 1);
  EXPECT_LE(n.dayOfYear, 366);
  EXPECT_GE(n.minuteOfDay, 0);
  EXPECT_LT(n.minuteOfDay, 1440);
  // the same day as the C library's (unless the minute turned over in between)
  if (n.minuteOfDay != 0) {
    EXPECT_EQ(n.dayOfYear, tm.tm_yday + 1);
    EXPECT_EQ(n.year, tm.tm_year + 1900);
  }
}

TEST(Calendar, HeadlessDungYenVaCoTheTiemVao) {
  auto headless = platform::makeHeadlessEngine();
  EXPECT_EQ(headless->calendar().now().dayOfYear, 1);
  EXPECT_EQ(headless->calendar().now().minuteOfDay, 720);
  headless->scheduler().runUntil(100000);  // virtual time does not move it
  EXPECT_EQ(headless->calendar().now().minuteOfDay, 720);

  platform::EngineParts p;
  auto lich = std::make_unique<platform::FixedCalendar>();
  platform::FixedCalendar* l = lich.get();
  p.calendar = std::move(lich);
  platform::Engine e(std::move(p));
  l->set(366, 1439);
  EXPECT_EQ(e.calendar().now().dayOfYear, 366);
  EXPECT_EQ(e.calendar().now().minuteOfDay, 1439);
  // no calendar given: the system's
  platform::Engine he{platform::EngineParts{}};
  EXPECT_NE(dynamic_cast<platform::SystemCalendar*>(&he.calendar()), nullptr);
}

}  // namespace
