#pragma once

#include <string_view>

namespace tide {

// Whether a URL, or a bare host:port, names this machine.
inline bool IsLoopback(std::string_view address) {
  if (const std::size_t scheme = address.find("://"); scheme != address.npos) {
    address.remove_prefix(scheme + 3);
  }
  const std::string_view host = address.substr(0, address.find_first_of(":/"));
  return host == "127.0.0.1" || host == "localhost" || address.starts_with("[::1]");
}

}  // namespace tide
