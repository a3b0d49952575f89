#include "stand_ins/event_log.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/clock.h"

namespace tide {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::streamoff kMaxFileBytes = 1 << 20;
constexpr auto kAppend = std::ios::app | std::ios::ate;

}  // namespace

EventLog::EventLog(std::string path, const Clock& clock)
    : path_(std::move(path)), clock_(clock), file_(path_, kAppend) {}

void EventLog::Record(const Event& event) {
  file_.clear();  // a disk that was full may have room again
  if (file_.tellp() >= kMaxFileBytes) {
    std::rename(path_.c_str(), (path_ + ".1").c_str());
    file_ = std::ofstream(path_, kAppend);
  }
  Json line{{"time", clock_.UtcSeconds()}, {"sdk", event.sdk}, {"name", event.name}};
  for (const auto& [name, value] : event.parameters) {
    line["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  file_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

std::vector<EventLog::Event> EventLog::Read(const std::string& sdk) const {
  std::vector<Event> events;
  std::ifstream file(path_);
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
