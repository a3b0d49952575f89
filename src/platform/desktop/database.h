#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tide {

// An SQLite file, for one thread at a time. Every failure throws a Database::Error.
class Database {
 public:
  // A null or a blob is the first alternative.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
  using RowReader = std::function<void(std::span<const Value> row)>;

  struct Error : std::runtime_error {
    Error(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
    // The file's content is at fault, rather than the disk or the rights to it.
    bool damaged;
  };

  explicit Database(const std::string& path);

  // Runs one statement, whose question marks take `arguments`.
  void Run(const std::string& sql, std::initializer_list<Value> arguments = {},
           const RowReader& read = nullptr);
  // All of `work` reaches the file, or none of it.
  void Transaction(const std::function<void()>& work);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(const std::string& sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, Close> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace tide
