#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/rotating_file.h"

namespace tide {

class Clock;

// What the SDK stand-ins were sent, as a line of JSON each. Nothing leaves the machine. A full
// file gives way to a new one, and is kept as the one older file.
class EventLog {
 public:
  struct Event {
    using Value = std::variant<double, std::string>;

    std::string sdk;
    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;
  };

  // Throws as PrivateFile does.
  EventLog(std::string path, const Clock& clock);

  void Record(const Event& event);
  // What the newest file holds for one SDK, oldest first.
  std::vector<Event> Read(const std::string& sdk) const;
  std::vector<std::string> Names(const std::string& sdk) const;

 private:
  const Clock& clock_;
  RotatingFile file_;
};

}  // namespace tide
