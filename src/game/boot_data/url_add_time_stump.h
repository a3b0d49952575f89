#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/clock.h"

namespace tide {

struct URLAddTimeStump {
  // Adds the time as a query, so that no cache on the way answers with an old document.
  static std::string urlAddTimeStump(const std::string& url, const CalendarTime& now) {
    const char joint = url.find('?') == url.npos ? '?' : '&';
    return fmt::format("{}{}t={:04}{:02}{:02}{:02}{:02}{:02}", url, joint, now.year, now.month,
                       now.day, now.hour, now.minute, now.second);
  }
};

}  // namespace tide
