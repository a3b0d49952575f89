#pragma once

#include <string>

namespace tide {
class World;
}

namespace tide::Quilmer::Store {

// The client token in the preferences, protected at rest. Every change is saved at once.
class QuilmerStoreService {
 public:
  static constexpr const char* _StoreKeyClientToken = "cXVpbG1lcl9zdG9yZV9jbGllbnRfdG9rZW4=";

  // A token that is found in the clear is stored again, protected.
  static std::string LoadClientToken(const World& world, const std::string& def);
  static void SaveClientToken(const World& world, const std::string& token);
  static void EraseClientToken(const World& world);
};

}  // namespace tide::Quilmer::Store
