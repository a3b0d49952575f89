#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tide::ZK {

// Whether `text` has nothing but white space.
bool IsBlank(std::string_view text);
// Empty pieces included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view old_part, std::string_view new_part);

}  // namespace tide::ZK
