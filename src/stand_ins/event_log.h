#pragma once

#include <fstream>
#include <string>
#include <variant>
#include <vector>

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

  EventLog(std::string path, const Clock& clock);

  void Record(const Event& event);
  // What the newest file holds for one SDK, oldest first.
  std::vector<Event> Read(const std::string& sdk) const;
  std::vector<std::string> Names(const std::string& sdk) const;

 private:
  std::string path_;
  const Clock& clock_;
  std::ofstream file_;
};

}  // namespace tide
