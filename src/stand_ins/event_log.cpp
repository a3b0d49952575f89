#include "stand_ins/event_log.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/clock.h"

namespace tide {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kMaxFileBytes = 1 << 20;

}  // namespace

EventLog::EventLog(std::string path, const Clock& clock)
    : clock_(clock), file_(std::move(path), kMaxFileBytes) {}

void EventLog::Record(const Event& event) {
  Json line{{"time", clock_.UtcSeconds()}, {"sdk", event.sdk}, {"name", event.name}};
  for (const auto& [name, value] : event.parameters) {
    line["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  file_.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

std::vector<EventLog::Event> EventLog::Read(const std::string& sdk) const {
  std::vector<Event> events;
  std::istringstream file(PrivateFile(file_.Path(), O_RDONLY).ReadAll());
  for (std::string text; std::getline(file, text);) {
    Json line = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!line.is_object() || line["sdk"] != sdk) continue;
    events.push_back({sdk, line.value("name", "")});
    for (const auto& [name, value] : line["parameters"].items()) {
      events.back().parameters.emplace_back(
          name, value.is_number() ? Event::Value(value.get<double>()) : value.get<std::string>());
    }
  }
  return events;
}

std::vector<std::string> EventLog::Names(const std::string& sdk) const {
  std::vector<std::string> names;
  for (const Event& event : Read(sdk)) names.push_back(event.name);
  return names;
}

}  // namespace tide
