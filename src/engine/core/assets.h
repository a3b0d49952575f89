#pragma once

#include <string>
#include <string_view>

namespace tide {

// The path of a file that designers edit, given relative to the folder "assets".
std::string AssetPath(std::string_view relative);
// The path of a file that the build makes, such as a sound or a video clip.
std::string BakedPath(std::string_view relative);
// The whole of a file. Throws when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace tide
