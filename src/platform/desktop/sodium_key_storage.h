#pragma once

#include "platform/key_storage.h"

namespace tide {

// Seals secrets with a random key, which it keeps in a file that only the user can read.
class SodiumKeyStorage : public KeyStorage {
 public:
  // The file is made when the first secret is protected. Throws, naming it, when it is there but
  // is no regular file.
  explicit SodiumKeyStorage(std::string key_file);

  std::string Protect(std::string_view secret) override;
  bool IsProtected(std::string_view text) const override;
  std::optional<std::string> Unprotect(std::string_view text) override;

 private:
  std::string key_file_;
};

}  // namespace tide
