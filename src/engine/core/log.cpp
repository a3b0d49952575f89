#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace tide {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

std::mutex listeners_mutex;
std::vector<const LogListener::Callback*> listeners;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::kInfo) return spdlog::level::info;
  return level == LogLevel::kWarning ? spdlog::level::warn : spdlog::level::err;
}

LogListener::Callback LogToSink(spdlog::sink_ptr sink, LogLevel threshold) {
  auto logger = std::make_shared<spdlog::logger>("tidemart", std::move(sink));
  logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
  logger->set_level(ToSpdlog(threshold));
  logger->flush_on(spdlog::level::info);
  return [logger](LogLevel level, std::string_view line) { logger->log(ToSpdlog(level), line); };
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(listeners_mutex);
  for (const LogListener::Callback* listener : listeners) (*listener)(level, line);
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(listeners_mutex);
  listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(listeners_mutex);
  std::erase(listeners, &callback_);
}

LogListener::Callback LogToConsole(LogLevel threshold) {
  return LogToSink(std::make_shared<spdlog::sinks::stderr_sink_st>(), threshold);
}

LogListener::Callback LogToFile(const std::string& file) {
  using Sink = spdlog::sinks::rotating_file_sink_st;
  return LogToSink(std::make_shared<Sink>(file, kMaxFileBytes, kOlderFiles), LogLevel::kInfo);
}

}  // namespace tide
