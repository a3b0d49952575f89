#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tide {

// Static methods of the classes on the operating system's side of the application.
class NativeBridge {
 public:
  using Argument = std::variant<int, std::string, std::vector<std::string>>;

  virtual ~NativeBridge() = default;

  // Opens the class, calls the method and releases the class, however the call ends. No result is
  // the empty text. An error on the other side is thrown.
  virtual std::string CallStatic(const std::string& class_name, const std::string& method,
                                 const std::vector<Argument>& arguments) = 0;
};

}  // namespace tide
