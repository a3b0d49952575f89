#include "platform/clock.h"

#include <ctime>

namespace tide {

CalendarTime Clock::LocalTime() const {
  const std::time_t seconds = LocalSeconds();
  std::tm time{};
  gmtime_r(&seconds, &time);  // the zone's offset is in the seconds already
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
          time.tm_hour,        time.tm_min,     time.tm_sec};
}

}  // namespace tide
