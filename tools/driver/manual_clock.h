#pragma once

#include <chrono>
#include <cmath>

#include "platform/clock.h"

namespace tide {

// A wall clock that moves only when it is told to. It begins at noon on 1 June 2025, local time,
// in a zone well away from UTC, so that mixing the two up shows.
class ManualClock : public Clock {
 public:
  static constexpr std::chrono::seconds kZoneOffset = std::chrono::hours(9);

  ManualClock() { Set({2025, 6, 1, 12, 0, 0}); }

  std::int64_t UtcSeconds() const override { return LocalSeconds() - zone_offset_.count(); }
  std::int64_t LocalSeconds() const override {
    return set_to_ + static_cast<std::int64_t>(std::floor(elapsed_.count()));
  }
  int Millisecond() const override {
    return static_cast<int>((elapsed_.count() - std::floor(elapsed_.count())) * 1000);
  }

  // A negative span sets it back.
  void Advance(std::chrono::duration<double> span) { elapsed_ += span; }
  // Moves the local clock and not UTC, as a flight across zones or the end of summer time does.
  void MoveZone(std::chrono::seconds shift) {
    set_to_ += shift.count();
    zone_offset_ += shift;
  }

  void Set(const CalendarTime& local) {
    using namespace std::chrono;
    const sys_days date = year(local.year) / local.month / local.day;
    const auto time = date + hours(local.hour) + minutes(local.minute) + seconds(local.second);
    set_to_ = time.time_since_epoch().count();
    elapsed_ = {};
  }

 private:
  std::chrono::seconds zone_offset_ = kZoneOffset;
  std::int64_t set_to_ = 0;
  std::chrono::duration<double> elapsed_{};
};

}  // namespace tide
