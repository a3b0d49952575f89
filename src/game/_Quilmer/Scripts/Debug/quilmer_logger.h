#pragma once

#include <string>

namespace tide::Quilmer {

class QuilmerLogger {
 public:
  static void Error(const std::string& message);
  // The JSON text of a request or a reply, with every key, secret and token hidden.
  static std::string Masked(const std::string& json);
};

}  // namespace tide::Quilmer
