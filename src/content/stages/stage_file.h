#pragma once

#include <toml++/toml.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tide {

// A table of a stage's file (see docs/stages.md). A value that is missing, where there is no
// fallback, or that is of the wrong kind throws an error that gives its file and line.
class StageTable {
 public:
  explicit StageTable(const toml::table& table) : table_(&table), where_(table.source()) {}

  bool Has(std::string_view key) const { return table_->contains(key); }
  // A missing table reads as an empty one, and a missing list as having none.
  StageTable Table(std::string_view key) const;
  std::vector<StageTable> Tables(std::string_view key) const;

  float Number(std::string_view key, float fallback) const;
  bool Flag(std::string_view key) const;
  std::string Text(std::string_view key, std::string_view fallback = "") const;
  Color Paint(std::string_view key, const Color& fallback) const;
  // On the ground.
  Vec3 Point(std::string_view key) const;
  std::vector<Vec3> Points(std::string_view key, std::size_t at_least = 1) const;

  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

 private:
  StageTable(const toml::table& table, toml::source_region where)
      : table_(&table), where_(std::move(where)) {}
  Vec3 ToPoint(std::string_view key, const toml::node* node) const;

  const toml::table* table_;
  // Where a key that it lacks should have been: for a missing table, at its parent.
  toml::source_region where_;
};

// A file that is no TOML throws an error that says where, as StageTable does.
toml::table ParseStageFile(std::string_view text, const std::string& path);
toml::table LoadStageFile(int stage);

// `count` points at even distances along a line, from its first point to its last.
std::vector<Vec3> SpreadAlong(const std::vector<Vec3>& line, int count);

}  // namespace tide
