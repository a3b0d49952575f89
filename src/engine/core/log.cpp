#include "engine/core/log.h"

#include <fmt/format.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/rotating_file.h"

namespace tide {
namespace {

constexpr std::int64_t kMaxFileBytes = 1 << 20;

std::mutex listeners_mutex;
std::vector<const LogListener::Callback*> listeners;

bool IsControl(char c) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7f;
  const auto byte = static_cast<unsigned char>(c);
  return byte < kFirstPrintable || byte == kDelete;
}

// The length of the UTF-8 character that starts at `i`, or 0 where the bytes are no UTF-8.
std::size_t CharacterLength(std::string_view line, std::size_t i) {
  const auto byte = [&line](std::size_t at) { return static_cast<unsigned char>(line[at]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  // The range of the second byte, narrower after some leads, which rules out overlong forms
  // and surrogates.
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  }
  if (length == 0 || i + length > line.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t next = i + 2; next < i + length; ++next) {
    if (byte(next) < 0x80 || byte(next) > 0xbf) return 0;
  }
  return length;
}

// U+0080 to U+009F, which a terminal may obey as it does the ASCII ones (U+009B opens a command).
bool IsWideControl(std::string_view character) {
  return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xc2 &&
         static_cast<unsigned char>(character[1]) <= 0x9f;
}

}  // namespace

// Other UTF-8 passes as it is, so Japanese text stays readable. A byte that is no part of UTF-8
// is written as its number, since a terminal that is not in UTF-8 may obey it too.
std::string Escaped(std::string_view line) {
  std::string escaped;
  escaped.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const char c = line[i];
    const auto byte = static_cast<unsigned char>(c);
    const std::size_t length = byte < 0x80 ? 1 : CharacterLength(line, i);
    const std::string_view character = line.substr(i, std::max<std::size_t>(length, 1));
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (length == 0 || IsControl(c)) {
      escaped += fmt::format("\\x{:02x}", byte);
    } else if (IsWideControl(character)) {
      escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(character[1]));
    } else {
      escaped += character;
    }
    i += character.size();
  }
  return escaped;
}

namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::kInfo) return spdlog::level::info;
  return level == LogLevel::kWarning ? spdlog::level::warn : spdlog::level::err;
}

// Each line goes to the file as it comes, so that a crash loses none.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit FileSink(const std::string& path) : file_(path, kMaxFileBytes) {}

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    file_.Append({line.data(), line.size()});
  }
  void flush_() override {}

  RotatingFile file_;
};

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
  return LogToSink(std::make_shared<FileSink>(file), LogLevel::kInfo);
}

}  // namespace tide
