#pragma once

#include <cstdint>

namespace tide {

struct CalendarTime {
  int year, month, day, hour, minute, second;
};

// The device's wall clock, which the player can set to anything.
class Clock {
 public:
  virtual ~Clock() = default;

  // Whole seconds since 1970 began: in UTC, and as the local calendar counts them.
  virtual std::int64_t UtcSeconds() const = 0;
  virtual std::int64_t LocalSeconds() const = 0;
  // Of the present second, from 0 to 999.
  virtual int Millisecond() const = 0;

  CalendarTime LocalTime() const;
};

}  // namespace tide
