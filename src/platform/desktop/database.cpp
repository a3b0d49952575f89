/*
 * Wraps one SQLite connection: Run takes a prepared statement from a cache, binds, steps and
 * resets it, and Transaction builds on Run. Errors of SQL go through Fail, which tells damage and
 * a busy lock from the rest, and MoveAside puts a damaged file out of the way. WithoutCheckpoints
 * and Image go below SQL to SQLite's file layer, to hold the file still and to copy its bytes, and
 * OfImage opens such bytes as a read-only database in memory.
 */
#include "platform/desktop/database.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/private_file.h"

namespace tide {
namespace {

// The files that SQLite opens beside the database.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// The shared-memory index, as SQLite lays it out: the lock that every checkpoint holds, and where
// its first region keeps the log's first salt (new with each new log) and the frames backfilled.
constexpr int kCheckpointLock = 1;
constexpr int kIndexRegion = 32768;
constexpr std::size_t kSaltWord = 32 / sizeof(std::uint32_t);
constexpr std::size_t kBackfillWord = 96 / sizeof(std::uint32_t);
constexpr std::chrono::milliseconds kCheckpointPoll{5};

// Places count from 1. Text is not copied (SQLITE_STATIC), so it must live for as long as the
// statement is stepped, as the arguments of Run do.
void Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(statement, place, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement, place, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  } else {
    sqlite3_bind_null(statement, place);
  }
}

Database::Value Column(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      // The text is fetched before its length, since fetching may convert it and change the
      // length.
      const unsigned char* text = sqlite3_column_text(statement, column);
      return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    default:
      return {};
  }
}

}  // namespace

void Database::CheckFiles(const std::string& path) {
  PrivateFile::Check(path);
  for (const char* companion : kCompanions) PrivateFile::Check(path + companion);
}

void Database::MoveAside(const std::string& path, std::string_view reason) {
  // The log and journal go along, since SQLite would take one left behind for that of a new file
  // with the old name.
  const std::string aside = MoveAside(path, "damaged", {"", "-wal", "-shm", "-journal"});
  LogWarning("{} is damaged ({}); it was moved to {}", path, reason, aside);
}

// With the kind "damaged", "save.db" becomes "save.db.damaged-1", or "-2" where the first name or
// a companion of it is taken: a stray "save.db.damaged-1-wal" would pass for the moved file's log.
// Parts that do not exist are passed over.
std::string Database::MoveAside(const std::string& path, std::string_view kind,
                                std::initializer_list<std::string_view> parts) {
  const auto taken = [](const std::string& aside) {
    return std::filesystem::exists(aside) ||
           std::ranges::any_of(kCompanions, [&aside](const char* companion) {
             return std::filesystem::exists(aside + companion);
           });
  };
  std::string aside;
  for (int n = 1; aside.empty() || taken(aside); ++n) {
    aside = fmt::format("{}.{}-{}", path, kind, n);
  }
  for (const std::string_view part : parts) {
    const std::string from = path + std::string(part);
    if (std::filesystem::exists(from)) std::filesystem::rename(from, aside + std::string(part));
  }
  return aside;
}

Database::Database(const std::string& path) {
  CheckFiles(path);
  // Made here, for its owner alone, and refused where it is read-only or another user's; SQLite
  // gives its companions the same mode.
  { const PrivateFile made(path, O_RDWR | O_CREAT); }
  // The PrivateFile's life ends before this, because closing any descriptor of a file drops all
  // POSIX locks that the process holds on it, SQLite's included.
  Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database Database::Beside(const std::string& path) {
  Database database;
  database.Open(path, SQLITE_OPEN_READWRITE);
  return database;
}

Database Database::OfImage(const std::string& image) {
  Database database;
  database.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
  const auto size = static_cast<sqlite3_int64>(image.size());
  // It comes from SQLite's allocator, since SQLite frees it on close. A request for 0 bytes would
  // give null and pass for a lack of memory, so an empty image asks for 1.
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(std::max<sqlite3_uint64>(size, 1)));
  if (!bytes) throw Error("no memory for a copy of the file", false);
  std::copy(image.begin(), image.end(), bytes);
  // Read as a file without its log: memory has no shared index for a write-ahead log.
  constexpr std::size_t kWriteVersion = 18;
  constexpr std::size_t kReadVersion = 19;
  constexpr unsigned char kRollbackJournal = 1;
  if (image.size() > kReadVersion) bytes[kWriteVersion] = bytes[kReadVersion] = kRollbackJournal;
  // SQLite owns the bytes from this call on, even when it fails, so they are not freed here.
  if (sqlite3_deserialize(database.connection_.get(), "main", bytes, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
      SQLITE_OK) {
    database.Fail();
  }
  return database;
}

void Database::Open(const std::string& path, int flags) {
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &connection, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
  // Taken over before the result is looked at: a failed open gives a connection too, which has to
  // be closed and from which Fail reads the error.
  connection_.reset(connection);
  if (result != SQLITE_OK) Fail();
  SetPatience(kLockPatience);
}

void Database::SetPatience(std::chrono::milliseconds patience) {
  patience_ = patience;
  sqlite3_busy_timeout(connection_.get(), static_cast<int>(patience.count()));
}

// Holds the checkpoint lock while `look` runs. With a write-ahead log only checkpoints write to
// the database file, so its bytes stand still meanwhile. Gives false, without calling `look`, when
// the lock stays busy for the whole patience.
bool Database::WithoutCheckpoints(const std::function<void(const Backfill&)>& look) {
  sqlite3_file* file = nullptr;
  sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
  const sqlite3_io_methods* methods = file ? file->pMethods : nullptr;
  if (!methods || methods->iVersion < 2) throw Error("it has no shared-memory index", false);
  const auto hold_checkpoints = [file, methods](int how) {
    return methods->xShmLock(file, kCheckpointLock, 1, how | SQLITE_SHM_EXCLUSIVE);
  };
  const auto until = std::chrono::steady_clock::now() + patience_;
  int result = SQLITE_OK;
  // xShmLock answers at once, whatever the busy timeout, so the waiting is done here; even a
  // patience of 0 gets one try.
  while ((result = hold_checkpoints(SQLITE_SHM_LOCK)) == SQLITE_BUSY &&
         std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(kCheckpointPoll);
  }
  if (result == SQLITE_BUSY) return false;
  if (result != SQLITE_OK) throw Error(sqlite3_errstr(result), false);
  // Lets go of the lock on every way out, also when `look` throws.
  const struct Release {
    const decltype(hold_checkpoints)& hold;
    ~Release() { hold(SQLITE_SHM_UNLOCK); }
  } release{hold_checkpoints};
  volatile void* region = nullptr;
  result = methods->xShmMap(file, 0, kIndexRegion, 0, &region);
  if (result != SQLITE_OK) throw Error(sqlite3_errstr(result), false);
  Backfill backfill;
  if (region) {  // else no log was begun yet
    const auto* words = static_cast<const volatile std::uint32_t*>(region);
    backfill = {words[kSaltWord], words[kBackfillWord]};
  }
  look(backfill);
  return true;
}

// Reads through SQLite's own handle, since opening and closing the file separately would drop its
// locks. What is still only in the log is not in the image.
std::string Database::Image() const {
  sqlite3_file* file = nullptr;
  sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
  sqlite3_int64 size = 0;
  if (!file || !file->pMethods || file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
    throw Error("cannot read the file", false);
  }
  std::string image(static_cast<std::size_t>(size), '\0');
  const int result = file->pMethods->xRead(file, image.data(), static_cast<int>(size), 0);
  // A file that shrinks meanwhile reads short, with the rest as zeros, which its check then finds.
  if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ)
    throw Error(sqlite3_errstr(result), false);
  return image;
}

// One vector serves all rows, so `read` must copy what it keeps. Nor may it run the same SQL on
// this database, as both would step the one cached statement.
void Database::Run(const std::string& sql, std::initializer_list<Value> arguments,
                   const RowReader& read) {
  sqlite3_stmt* statement = Prepared(sql);
  // Resets on every way out, so that a statement cut short by an exception holds no lock and can
  // be run again.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewind(statement, sqlite3_reset);
  int place = 0;
  for (const Value& argument : arguments) Bind(statement, ++place, argument);
  std::vector<Value> row(sqlite3_column_count(statement));
  for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) Fail();
    for (int i = 0; i < std::ssize(row); ++i) row[i] = Column(statement, i);
    if (read) read(row);
  }
}

void Database::Transaction(const std::function<void()>& work) {
  // Takes the write lock at the start, so that the wait for another writer comes before `work` has
  // read anything. SQLite refuses a second BEGIN, so transactions cannot be nested.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // This fails harmlessly where SQLite has rolled back by itself, as on a full disk.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Abandon() {
  // Without this, the last connection to close would copy the log into the database file and
  // delete the log.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Statements go first, because sqlite3_close refuses a connection that still has any.
  statements_.clear();
  connection_.reset();
}

sqlite3_stmt* Database::Prepared(const std::string& sql) {
  // The text is the key, so values belong in the arguments, or each would add an entry. After a
  // failed prepare the entry stays null, and the next call tries again.
  auto& statement = statements_[sql];
  if (!statement) {
    sqlite3_stmt* fresh = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &fresh, nullptr) != SQLITE_OK)
      Fail();
    statement.reset(fresh);
  }
  return statement.get();
}

// Must come right after the failed call, since the connection keeps only its latest error. A
// missing table gives SQLITE_ERROR and so counts as damage; a full disk does not.
void Database::Fail() const {
  const int code = sqlite3_errcode(connection_.get());
  // The statements are our own, so a plain error means that the tables are not as we left them.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw Error(sqlite3_errmsg(connection_.get()), damaged, code == SQLITE_BUSY);
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace tide
