#include "engine/core/log.h"

#include <fmt/format.h>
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

bool IsControl(char c) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7f;
  const auto byte = static_cast<unsigned char>(c);
  return byte < kFirstPrintable || byte == kDelete;
}

// U+0080 to U+009F, which a terminal may obey as it does the ASCII ones (U+009B opens a command).
bool IsWideControl(std::string_view line, std::size_t i) {
  constexpr unsigned char kLead = 0xc2;
  constexpr unsigned char kFirst = 0x80;
  constexpr unsigned char kLast = 0x9f;
  if (i + 1 >= line.size() || static_cast<unsigned char>(line[i]) != kLead) return false;
  const auto second = static_cast<unsigned char>(line[i + 1]);
  return second >= kFirst && second <= kLast;
}

// Other UTF-8 passes as it is, so Japanese text stays readable.
std::string Escaped(std::string_view line) {
  std::string escaped;
  escaped.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (IsControl(c)) {
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    } else if (IsWideControl(line, i)) {
      escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(line[++i]));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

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
  // Text from outside, such as a reply or a launch URL, must not start a line of its own, nor
  // steer the terminal.
  const std::string one_line = Escaped(line);
  const std::scoped_lock lock(listeners_mutex);
  for (const LogListener::Callback* listener : listeners) (*listener)(level, one_line);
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
