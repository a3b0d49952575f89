/*
 * Reads the system time as UTC seconds, as seconds shifted to local time, and as the millisecond
 * within the second.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "platform/clock.h"

namespace tide {

class SystemClock : public Clock {
 public:
  std::int64_t UtcSeconds() const override { return std::time(nullptr); }

  std::int64_t LocalSeconds() const override {
    const std::time_t now = UtcSeconds();
    std::tm local{};
    tzset();  // the zone may have changed since the start
    localtime_r(&now, &local);
    // East of UTC the offset is positive: two hours ahead adds 7200.
    return now + local.tm_gmtoff;
  }

  int Millisecond() const override {
    using namespace std::chrono;
    return static_cast<int>(system_clock::now().time_since_epoch() % 1s / 1ms);
  }
};

}  // namespace tide
