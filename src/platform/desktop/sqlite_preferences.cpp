#include "platform/desktop/sqlite_preferences.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/core/log.h"
#include "engine/core/private_file.h"

namespace tide {
namespace {

constexpr const char* kTable = "prefs(key TEXT PRIMARY KEY, value)";
// The files of FileStates, in their order.
constexpr std::array<const char*, 3> kFiles = {"", "-wal", "-shm"};
constexpr std::size_t kLog = 1;
constexpr std::size_t kSharedMemory = 2;
constexpr std::chrono::milliseconds kNoPatience{0};
constexpr const char* kCheckpointing = "another program is checkpointing it";

using Number = std::variant<std::int64_t, double>;

// A number that another tool stored as a text. One beyond what a real holds reads as the most
// that it does, as a real that SQLite has stored beyond it (infinity) does.
std::optional<Number> ReadNumber(std::string_view text) {
  if (const auto whole = ParseDecimal<std::int64_t>(text)) return *whole;
  if (const auto real = ParseDecimal<double>(text, Beyond::kNearest)) return *real;
  return std::nullopt;
}

// Reads every page, and whether each index agrees with its table, which a lighter check does not:
// a file that fails would lose rows or be damaged further by the next save.
bool Whole(Database& database) {
  bool whole = false;
  try {
    database.Run("PRAGMA integrity_check(1)", {},
                 [&whole](auto row) { whole = row[0] == Database::Value("ok"); });
  } catch (const Database::Error& error) {
    if (!error.damaged) throw;
  }
  return whole;
}

bool HoldsTheTable(Database& database) {
  bool holds = false;
  database.Run("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", {},
               [&holds](auto row) { holds = row[0] == Database::Value(std::int64_t{1}); });
  return holds;
}

// Whether the file whose bytes alone are `image` passes its check, with the game's table in it.
bool WholeAlone(const std::string& image) {
  Database alone = Database::OfImage(image);
  return Whole(alone) && HoldsTheTable(alone);
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)) {
  try {
    Open();
  } catch (const Database::Error& error) {
    if (!error.damaged) throw std::runtime_error("cannot use " + path_ + ": " + error.what());
    // Closing would write the write-ahead log into the file, which is to be kept as it is found.
    if (database_) database_->Abandon();
    database_.reset();
    values_.clear();
    Database::MoveAside(path_, error.what());
    Open();
  }
}

SqlitePreferences::~SqlitePreferences() {
  // Closing checkpoints the write-ahead log into the file, which must still be this one. A program
  // that checkpoints it meanwhile has it open, so that closing copies nothing.
  if (replaced_) return;
  try {
    FoundReplaced();
  } catch (const Database::Error&) {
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

void SqlitePreferences::Save() { Commit(); }

void SqlitePreferences::SaveLast() {
  if (replaced_) return;
  database_->SetPatience(Database::kLockPatience);
  Commit();
  if (database_) database_->SetPatience(kNoPatience);
}

void SqlitePreferences::Commit() {
  if (replaced_) return;
  try {
    // Looked for at every save: a game that has nothing to save may still have its write-ahead log
    // beside the file, to be played into another one at the next start.
    if (FoundReplaced()) return;
    if (!changed_.empty()) {
      database_->Transaction([this] {
        for (const std::string& key : changed_) Write(key);
      });
      changed_.clear();
      // Failing that, the states from before stay, and a checkpoint in this commit shows against
      // them as another program's does.
      Remember();
    }
    why_unsaved_.clear();
    failing_since_.reset();
    if (std::exchange(warned_, false)) LogInfo("saving to {} works again", path_);
  } catch (const Database::Error& error) {
    why_unsaved_ = fmt::format("cannot save to {}: {}", path_, error.what());
    const auto now = std::chrono::steady_clock::now();
    if (!failing_since_) failing_since_ = now;
    // A frame's save that another program's lock or checkpoint holds off for a moment is normal,
    // and goes through at a later frame; the player hears of it once the quit would fail too.
    if (!warned_ && (!error.locked || now - *failing_since_ > Database::kLockPatience)) {
      warned_ = true;
      LogWarning("{}; will keep trying", why_unsaved_);
    }
  }
}

void SqlitePreferences::Open() {
  database_.emplace(path_);
  // Nothing is written until the file has proved sound.
  if (!Whole(*database_)) SetAsideTheLog();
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
  if (!Remember()) throw Database::Error(kCheckpointing, false, true);
  database_->SetPatience(kNoPatience);
}

// A write-ahead log that a crash left beside a backup put back in the file's place was written
// for the file that was there before, and breaks this one as it is played into it. The file is
// played as it is by itself, and the log kept for the player, as it was found.
void SqlitePreferences::SetAsideTheLog() {
  if (!WholeAlone(database_->Image())) throw Database::Error("it fails its check", true);
  database_->Abandon();
  const std::string aside =
      Database::MoveAside(path_, "other", {kFiles[kLog], kFiles[kSharedMemory]});
  LogWarning(
      "{} fails its check with the write-ahead log beside it, which was another file's; "
      "the log was moved to {}{} and the file is played as it is",
      path_, aside, kFiles[kLog]);
  database_.emplace(path_);
}

SqlitePreferences::FileState SqlitePreferences::FileState::Of(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool SqlitePreferences::FileState::operator==(const FileState& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

bool SqlitePreferences::FileState::SameFile(const FileState& other) const {
  return inode != 0 && device == other.device && inode == other.inode;
}

SqlitePreferences::FileStates SqlitePreferences::States() const {
  FileStates states;
  for (std::size_t i = 0; i < kFiles.size(); ++i) states[i] = FileState::Of(path_ + kFiles[i]);
  return states;
}

bool SqlitePreferences::Remember() {
  return database_->WithoutCheckpoints([this](const Database::Backfill& backfill) {
    left_ = States();
    // The game's own commits checkpoint now and then too.
    if (!image_ || backfill.Since(backfill_)) image_ = database_->Image();
    backfill_ = backfill;
  });
}

// Between two saves of this game, only a checkpoint writes into its file, and each one shows in the
// backfill. A file that is another one now, or whose bytes changed without a checkpoint, was moved,
// copied or written there by another program, and must be kept whole. One whose time alone
// changed, as a touch leaves it, or a copy of its bytes moved into its place, is still the save.
bool SqlitePreferences::FoundReplaced() {
  FileStates now = States();
  if (now[0] == left_[0]) return false;
  if (now[0].SameFile(left_[0]) ? HoldsTheSave() : ItsBytesMovedIn(now[0])) return false;
  replaced_ = true;
  why_unsaved_ = fmt::format("{} was replaced or removed while the game ran", path_);
  if (database_) database_->Abandon();
  database_.reset();
  // The write-ahead log, where it is still this one's, would be played into that file at the next
  // start, and damage it. It may hold play that reached no file, so it is kept, as it is.
  now = States();
  std::string kept;
  if (now[kLog] == left_[kLog] && now[kLog].SameFile(left_[kLog])) {
    try {
      kept = fmt::format("; the game's log was moved to {}{}",
                         Database::MoveAside(path_, "other", {kFiles[kLog], kFiles[kSharedMemory]}),
                         kFiles[kLog]);
    } catch (const std::exception& error) {
      kept = fmt::format("; the game's log could not be moved aside: {}", error.what());
    }
  }
  LogWarning("{}; it is left as it was found{}, and the game saves no more", why_unsaved_, kept);
  return true;
}

// As a tool that syncs the file leaves it: another file, with the very bytes that this game's log
// was written for, which then takes the saves.
bool SqlitePreferences::ItsBytesMovedIn(const FileState& now) {
  if (now.inode == 0 || static_cast<std::size_t>(now.size) != image_->size()) return false;
  try {
    if (PrivateFile(path_, O_RDONLY).ReadAll() != *image_) return false;
  } catch (const std::exception&) {
    return false;  // not the player's to read, so not his save
  }
  // Closed before the other is opened: closing a handle of the log's index lets go of every lock
  // that the process holds on it, the new connection's too.
  const std::chrono::milliseconds patience = database_->Patience();
  database_->Abandon();
  database_.reset();
  try {
    // Neither made anew, should it be gone by now, nor taken where it is read-only.
    if (PrivateFile(path_, O_RDWR).IsOpen()) database_.emplace(Database::Beside(path_));
  } catch (const std::exception&) {
  }
  if (!database_) return false;  // as one that cannot be saved into, it is left as it is
  database_->SetPatience(patience);
  database_->Run("PRAGMA synchronous=NORMAL");
  if (!Remember()) throw Database::Error(kCheckpointing, false, true);
  return true;
}

// Read with every checkpoint held off, as one that is under way may have written into the file
// and not yet into the index. A copy put over the file just after a checkpoint shows the same, so
// the file must then also read whole to be saved on.
bool SqlitePreferences::HoldsTheSave() {
  FileStates seen;
  Database::Backfill backfill;
  std::string image;
  const bool looked = database_->WithoutCheckpoints([&](const Database::Backfill& now) {
    seen = States();
    backfill = now;
    image = database_->Image();
  });
  if (!looked) throw Database::Error(kCheckpointing, false, true);
  if (backfill.Since(backfill_) ? !ReadsWhole(image) : image != *image_) return false;
  left_ = seen;
  backfill_ = backfill;
  image_ = std::move(image);
  return true;
}

// A checkpoint leaves the file whole by itself, with the game's table in it, and whole again as
// read with the write-ahead log; a copy that is put there, or is still being written, fails one
// or the other. This game's own connection may hold pages from before the copy, which would pass
// any check, so the file is read through one of its own, which then takes the saves.
bool SqlitePreferences::ReadsWhole(const std::string& image) {
  try {
    if (!WholeAlone(image)) return false;
    Database beside = Database::Beside(path_);
    beside.SetPatience(database_->Patience());
    if (!Whole(beside)) {
      beside.Abandon();
      return false;
    }
    beside.Run("PRAGMA synchronous=NORMAL");
    database_->Abandon();
    database_.emplace(std::move(beside));
    return true;
  } catch (const Database::Error& error) {
    // Any other failure shows nothing of what is in the file, and is tried again at the next save.
    if (error.damaged) return false;
    throw;
  }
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
