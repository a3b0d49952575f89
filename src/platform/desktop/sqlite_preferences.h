#pragma once

#include <sys/types.h>

#include <array>
#include <ctime>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/desktop/database.h"
#include "platform/preferences.h"

namespace tide {

// Preferences that are read and written in memory; Save puts the changes into an SQLite file in
// one transaction. A file that another program puts in the place of this one, or copies over it,
// while the game runs is left as it is then found: from then on nothing is saved, which one
// warning says, so that the next start plays that file, and the game's log is kept beside it.
// Removing the file does the same. Another SQLite program that checkpoints it, backs it up, reads
// it or writes it replaces nothing, nor does a change of its time alone, nor a copy of its own
// bytes moved into its place.
class SqlitePreferences : public Preferences {
 public:
  // A damaged file, or one whose table is not the game's own, is moved aside with its companions
  // and a new one begun. A write-ahead log that breaks a file which is whole by itself is another
  // file's: it alone is moved aside. Throws when the file cannot be used at all, or cannot be
  // written, or when another program keeps it locked for longer than Database::kLockPatience.
  explicit SqlitePreferences(std::string path);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool HasKey(std::string_view key) const override { return values_.contains(key); }
  bool HoldsNumber(std::string_view key) const override { return NumberAt(key).has_value(); }

  void SetInt(std::string_view key, int value) override { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) override { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) override {
    Set(key, std::string(value));
  }
  void DeleteKey(std::string_view key) override;

  // A frame's save, which does not wait for another program's lock, and tries again next time.
  // A warning tells of saves that fail for longer than Database::kLockPatience, or for any other
  // reason than a lock.
  void Save() override;
  // The last save, which waits for a lock as the start does.
  void SaveLast();
  // Empty while every change has reached the file; else why the last save did not, or that the
  // file was found replaced, after which nothing is saved.
  std::string Unsaved() const { return changed_.empty() && !replaced_ ? "" : why_unsaved_; }

 private:
  // What tells one file from another, and whether it changed since it was last seen.
  struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileState Of(const std::string& path);
    bool operator==(const FileState& other) const;
    // Both are there, and are one file, however it was written in between.
    bool SameFile(const FileState& other) const;
  };
  // The database and its two companions, as this left them.
  using FileStates = std::array<FileState, 3>;

  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  void Commit();
  void Open();
  // Moves aside the write-ahead log that the file fails its check with, where the file by itself
  // passes it; else throws the file's damage.
  void SetAsideTheLog();
  FileStates States() const;
  // Takes the files' states, and the file's bytes, along with the backfill that they agree with.
  // False while another program's checkpoint outlasts the patience.
  bool Remember();
  // Throws while another program's checkpoint outlasts the patience, which leaves it unknown.
  bool FoundReplaced();
  // Whether the file, whose state changed, still holds what this game saved, and takes it so.
  bool HoldsTheSave();
  // Whether another file, `now`, has the bytes of this one as last seen, and takes it so.
  bool ItsBytesMovedIn(const FileState& now);
  // Whether the file, whose bytes alone are `image`, passes its check by itself and as SQLite now
  // reads it.
  bool ReadsWhole(const std::string& image);
  void CheckTable();
  template <class T>
  const T* Find(std::string_view key) const;
  // An integer or a real, as stored or as its text reads; none for any other value.
  std::optional<std::variant<std::int64_t, double>> NumberAt(std::string_view key) const;
  void Set(std::string_view key, Database::Value value);
  void Write(const std::string& key);

  std::string path_;
  std::optional<Database> database_;
  std::unordered_map<std::string, Database::Value, KeyHash, std::equal_to<>> values_;
  std::set<std::string> changed_;
  std::string why_unsaved_;
  // Since when the saves have failed, and whether a warning said so.
  std::optional<std::chrono::steady_clock::time_point> failing_since_;
  bool warned_ = false;
  FileStates left_;
  Database::Backfill backfill_;
  std::optional<std::string> image_;
  bool replaced_ = false;
};

}  // namespace tide
