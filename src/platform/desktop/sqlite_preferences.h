#pragma once

#include <optional>
#include <set>
#include <unordered_map>

#include "platform/desktop/database.h"
#include "platform/preferences.h"

namespace tide {

// Preferences that are read and written in memory; Save puts the changes into an SQLite file in
// one transaction.
class SqlitePreferences : public Preferences {
 public:
  // A damaged file, or one whose table is not the game's own, is moved aside and a new one
  // begun. Throws when the file cannot be used at all, or cannot be written.
  explicit SqlitePreferences(std::string path);

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = "") const override;
  bool HasKey(std::string_view key) const override { return values_.contains(key); }

  void SetInt(std::string_view key, int value) override { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) override { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) override {
    Set(key, std::string(value));
  }
  void DeleteKey(std::string_view key) override;

  void Save() override;

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  void Open();
  void CheckTable();
  void MoveAside(std::string_view reason);
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Database::Value value);
  void Write(const std::string& key);

  std::string path_;
  std::optional<Database> database_;
  std::unordered_map<std::string, Database::Value, KeyHash, std::equal_to<>> values_;
  std::set<std::string> changed_;
  bool failing_ = false;
};

}  // namespace tide
