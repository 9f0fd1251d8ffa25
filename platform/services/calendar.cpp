/*
 * Reads the clock as local time and shifts tm's offsets: 18:05 gives minute 1085.
 */
#include "platform/services/calendar.h"

#include <ctime>

namespace platform {

LocalTime SystemCalendar::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_yday + 1, tm.tm_hour * 60 + tm.tm_min};
}

}  // namespace platform
