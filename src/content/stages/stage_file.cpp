/*
 * Reads stage files and turns their values into the program's types, or throws an error that names
 * the file and line. LoadStageFile parses the text, and StageTable is a light view on the result
 * that holds only a pointer, so the parsed table must outlive every view. The getters check the
 * kind of a value before reading it, and their complaints meet in Fail.
 */
#include "content/stages/stage_file.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/assets.h"

namespace tide {

StageTable StageTable::Table(std::string_view key) const {
  // Static, because the view returned below keeps a pointer to it. Passing on `where_` makes
  // errors about missing keys point at the parent.
  static const toml::table kEmpty;
  if (!Has(key)) return {kEmpty, where_};
  const toml::table* table = table_->get_as<toml::table>(key);
  if (!table) Fail(key, "must be a table");
  return StageTable(*table);
}

std::vector<StageTable> StageTable::Tables(std::string_view key) const {
  if (!Has(key)) return {};
  const toml::array* list = table_->get_as<toml::array>(key);
  if (!list || !list->is_array_of_tables()) Fail(key, "must be a list of tables");
  std::vector<StageTable> tables;
  for (const toml::node& table : *list) tables.emplace_back(*table.as_table());
  return tables;
}

float StageTable::Number(std::string_view key, float fallback) const {
  // A value of the wrong kind must fail here, or value_or would quietly give the fallback. Whole
  // numbers pass too.
  if (Has(key) && !(*table_)[key].is_number()) Fail(key, "must be a number");
  return (*table_)[key].value_or(fallback);
}

bool StageTable::Flag(std::string_view key) const {
  if (Has(key) && !(*table_)[key].is_boolean()) Fail(key, "must be true or false");
  return (*table_)[key].value_or(false);
}

std::string StageTable::Text(std::string_view key, std::string_view fallback) const {
  if (Has(key) && !(*table_)[key].is_string()) Fail(key, "must be a text");
  return std::string((*table_)[key].value_or(fallback));
}

Color StageTable::Paint(std::string_view key, const Color& fallback) const {
  if (!Has(key)) return fallback;
  const std::string text = Text(key);
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // The parse must use up all six characters: "12G456" stops at the G and fails, and "FFF" fails
  // by its length.
  if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
    Fail(key, "must be a colour, \"RRGGBB\"");
  }
  return Rgb(rgb);
}

// A missing key gives a null node, which ToPoint reports.
Vec3 StageTable::Point(std::string_view key) const { return ToPoint(key, table_->get(key)); }

std::vector<Vec3> StageTable::Points(std::string_view key, std::size_t at_least) const {
  const toml::array* list = table_->get_as<toml::array>(key);
  // A missing key, a value that is no list and a short list all get the same message.
  if (!list || list->size() < at_least) Fail(key, fmt::format("needs {} points", at_least));
  std::vector<Vec3> points;
  for (const toml::node& point : *list) points.push_back(ToPoint(key, &point));
  return points;
}

Vec3 StageTable::ToPoint(std::string_view key, const toml::node* node) const {
  const toml::array* pair = node ? node->as_array() : nullptr;
  if (!pair || pair->size() != 2 || !(*pair)[0].is_number() || !(*pair)[1].is_number()) {
    Fail(key, "must be [x, z]");
  }
  // The second number is z: [3, 4] becomes (3, 0, 4).
  return {(*pair)[0].value_or(0.0f), 0, (*pair)[1].value_or(0.0f)};
}

void StageTable::Fail(std::string_view key, std::string_view problem) const {
  // At the value that is wrong, or else at the table that lacks it.
  const toml::node* value = table_->get(key);
  const toml::source_region& where = value ? value->source() : where_;
  throw std::runtime_error(fmt::format("{}:{}: \"{}\" {}", where.path ? *where.path : "stage file",
                                       where.begin.line, key, problem));
}

toml::table ParseStageFile(std::string_view text, const std::string& path) {
  try {
    return toml::parse(text, path);
  } catch (const toml::parse_error& error) {
    // Same layout as the errors from Fail.
    throw std::runtime_error(
        fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
  }
}

toml::table LoadStageFile(int stage) {
  const std::string path = AssetPath(fmt::format("stages/stage{}.toml", stage));
  return ParseStageFile(ReadFile(path), path);
}

std::vector<Vec3> SpreadAlong(const std::vector<Vec3>& line, int count) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);

  std::vector<Vec3> points;
  for (int n = 0; n < count; ++n) {
    // A single point falls on the start of the line; the max keeps that case from dividing by
    // zero.
    float left = length * static_cast<float>(n) / static_cast<float>(std::max(count - 1, 1));
    Vec3 point = line.front();
    for (std::size_t i = 1; i < line.size() && left > 0; ++i) {
      // MoveTowards stops at the end of a segment, and what is left carries on into the next. With
      // segments of 4 and 6 and three points, the middle one has 5 to go: 4 on the first segment
      // and 1 on the second. The line needs at least one point.
      point = MoveTowards(line[i - 1], line[i], left);
      left -= Distance(line[i - 1], line[i]);
    }
    points.push_back(point);
  }
  return points;
}

}  // namespace tide
