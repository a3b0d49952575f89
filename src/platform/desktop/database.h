#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tide {

// An SQLite file, for one thread at a time. Every failure throws a Database::Error. Its files are
// private ones (see PrivateFile), and a lock that another program holds is waited for a while.
class Database {
 public:
  // A null or a blob is the first alternative.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
  using RowReader = std::function<void(std::span<const Value> row)>;

  struct Error : std::runtime_error {
    Error(const std::string& what, bool damaged, bool locked = false)
        : std::runtime_error(what), damaged(damaged), locked(locked) {}
    // The file's content is at fault, rather than the disk or the rights to it.
    bool damaged;
    // Another program's lock outlasted the patience; the same may work a moment later.
    bool locked;
  };

  // How long a statement waits for another program's lock, unless told otherwise.
  static constexpr std::chrono::milliseconds kLockPatience{3000};

  // How far the write-ahead log has been copied into the file, as its shared-memory index says.
  struct Backfill {
    std::uint32_t log = 0;     // which log: each one begun anew gets another
    std::uint32_t frames = 0;  // how many frames of that log are in the file

    // Whether a checkpoint may have written into the file since `before` was read.
    bool Since(const Backfill& before) const { return log != before.log || frames > before.frames; }
  };

  // Throws, naming it, when the file or one of its companions is there but is no regular file.
  static void CheckFiles(const std::string& path);
  // Moves a damaged file and its companions to the first free "<path>.damaged-N", and says so
  // in one warning.
  static void MoveAside(const std::string& path, std::string_view reason);
  // Moves `parts` of the file ("" for the file itself, or a companion's ending) as they are to
  // the first "<path>.<kind>-N" that has none of them yet, with the same endings, and gives that
  // name. A part that is not there is left out.
  static std::string MoveAside(const std::string& path, std::string_view kind,
                               std::initializer_list<std::string_view> parts);

  // Makes the file if need be. Throws as CheckFiles does, or an Error.
  explicit Database(const std::string& path);
  // A second look at a file that this process has open already. Nothing but SQLite opens or
  // closes it then, since closing any handle of a file lets go of every lock the process holds on
  // it, SQLite's own among them.
  static Database Beside(const std::string& path);
  // A read-only copy in memory of a file's bytes, as Image gives them.
  static Database OfImage(const std::string& image);

  // Also how long WithoutCheckpoints waits for another program's checkpoint.
  void SetPatience(std::chrono::milliseconds patience);
  std::chrono::milliseconds Patience() const { return patience_; }

  // Runs one statement, whose question marks take `arguments`.
  void Run(const std::string& sql, std::initializer_list<Value> arguments = {},
           const RowReader& read = nullptr);
  // All of `work` reaches the file, or none of it.
  void Transaction(const std::function<void()>& work);
  // Runs `look` while no connection can checkpoint, so that the file is as far as the backfill
  // says. False, and `look` is not run, while another program's checkpoint outlasts the patience.
  bool WithoutCheckpoints(const std::function<void(const Backfill&)>& look);
  // The bytes of the file alone, without its write-ahead log, read through SQLite's own handle.
  std::string Image() const;
  // Closes the file without moving recent writes into it from the write-ahead log, for a file
  // that is no longer the one this opened. Nothing can be run afterwards.
  void Abandon();

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  Database() = default;
  void Open(const std::string& path, int flags);
  sqlite3_stmt* Prepared(const std::string& sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, Close> connection_;
  std::chrono::milliseconds patience_{};
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace tide
