#include "platform/desktop/sqlite_preferences.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/log.h"

namespace tide {
namespace {

constexpr const char* kTable = "prefs(key TEXT PRIMARY KEY, value)";

using Number = std::variant<std::int64_t, double>;

// A number that another tool stored as a text, in the form that SQLite itself reads as one:
// spaces around it, a sign, and digits with a point or an exponent.
std::optional<Number> ReadNumber(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
  const bool plus = text.starts_with('+');  // which from_chars does not take
  if (plus) text.remove_prefix(1);
  // So that neither a second sign nor "inf" or "nan" is read.
  const std::size_t digits = !plus && text.starts_with('-') ? 1 : 0;
  if (text.size() == digits ||
      !(std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.')) {
    return std::nullopt;
  }
  const char* const end = text.data() + text.size();
  std::int64_t whole = 0;
  if (const auto [stop, error] = std::from_chars(text.data(), end, whole);
      error == std::errc() && stop == end) {
    return whole;
  }
  double real = 0;
  if (const auto [stop, error] = std::from_chars(text.data(), end, real);
      error == std::errc() && stop == end) {
    return real;
  }
  return std::nullopt;
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)) {
  try {
    Open();
  } catch (const Database::Error& error) {
    if (!error.damaged) throw std::runtime_error("cannot use " + path_ + ": " + error.what());
    MoveAside(error.what());
    Open();
  }
}

// A number beyond what the type holds reads as the nearest that it does, so that the game's range
// mends bring it into play and say so, rather than it becoming the fallback unseen.
int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
  const std::optional<Number> number = NumberAt(key);
  if (!number) return fallback;
  using Limits = std::numeric_limits<int>;
  if (const auto* whole = std::get_if<std::int64_t>(&*number)) {
    return static_cast<int>(std::clamp<std::int64_t>(*whole, Limits::min(), Limits::max()));
  }
  const double part = std::trunc(std::get<double>(*number));
  return static_cast<int>(std::clamp<double>(part, Limits::min(), Limits::max()));
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
  const std::optional<Number> number = NumberAt(key);
  if (!number) return fallback;
  if (const auto* whole = std::get_if<std::int64_t>(&*number)) return static_cast<float>(*whole);
  constexpr double kMost = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(std::get<double>(*number), -kMost, kMost));
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void SqlitePreferences::Save() {
  if (changed_.empty()) return;
  try {
    database_->Transaction([this] {
      for (const std::string& key : changed_) Write(key);
    });
    changed_.clear();
    if (std::exchange(failing_, false)) LogInfo("saving to {} works again", path_);
  } catch (const Database::Error& error) {
    if (std::exchange(failing_, true)) return;
    LogWarning("cannot save to {}: {}; will keep trying", path_, error.what());
  }
}

void SqlitePreferences::Open() {
  database_.emplace(path_);
  // Nothing is written until the file has proved sound.
  database_->Run("PRAGMA quick_check(1)", {}, [](auto row) {
    if (row[0] != Database::Value("ok")) throw Database::Error("it fails its check", true);
  });
  database_->Run(std::string("CREATE TABLE IF NOT EXISTS ") + kTable);
  CheckTable();
  database_->Run("SELECT key, value FROM prefs", {}, [this](auto row) {
    if (const auto* key = std::get_if<std::string>(&row[0])) values_.emplace(*key, row[1]);
  });
  database_->Run("PRAGMA journal_mode=WAL");
  database_->Run("PRAGMA synchronous=NORMAL");
  // A file that takes no write (read-only, or with a folder in the place of its companion) would
  // let the game play on and lose all that is played. This writes, and changes nothing.
  database_->Run("DELETE FROM prefs WHERE 0");
}

// A table of another shape, or one with constraints, indexes or triggers of its own, would take
// the saves in ways that lose them: rows appended beside the old ones, other keys deleted, or
// every save refused while play goes on.
void SqlitePreferences::CheckTable() {
  using Value = Database::Value;
  const std::vector<std::vector<Value>> ours = {
      {"table", "prefs", std::string("CREATE TABLE ") + kTable},
      {"index", "sqlite_autoindex_prefs_1", Value()}};
  std::vector<std::vector<Value>> found;
  database_->Run(
      "SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'prefs' ORDER BY type DESC, name",
      {}, [&found](auto row) { found.emplace_back(row.begin(), row.end()); });
  if (found != ours) throw Database::Error("its table is not the game's own", true);
}

void SqlitePreferences::MoveAside(std::string_view reason) {
  database_.reset();
  values_.clear();
  std::string aside;
  for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
    aside = fmt::format("{}.damaged-{}", path_, n);
  }
  for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
    if (std::filesystem::exists(path_ + companion)) {
      std::filesystem::rename(path_ + companion, aside + companion);
    }
  }
  LogWarning("{} is damaged ({}); it was moved to {}", path_, reason, aside);
}

template <class T>
const T* SqlitePreferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::optional<Number> SqlitePreferences::NumberAt(std::string_view key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
  const Database::Value& value = entry->second;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* text = std::get_if<std::string>(&value)) return ReadNumber(*text);
  return std::nullopt;
}

void SqlitePreferences::Set(std::string_view key, Database::Value value) {
  const auto entry = values_.find(key);
  if (entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void SqlitePreferences::Write(const std::string& key) {
  if (const auto entry = values_.find(key); entry != values_.end()) {
    database_->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, entry->second});
  } else {
    database_->Run("DELETE FROM prefs WHERE key = ?", {key});
  }
}

}  // namespace tide
