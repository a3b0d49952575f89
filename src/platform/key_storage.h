#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Protects small secrets at rest, with a key that is kept apart from the preferences.
class KeyStorage {
 public:
  virtual ~KeyStorage() = default;

  // Printable text that only this device can open. Throws when the key cannot be kept.
  virtual std::string Protect(std::string_view secret) = 0;
  // Whether `text` has the form that Protect gives, as opposed to being clear text.
  virtual bool IsProtected(std::string_view text) const = 0;
  // Nothing when the text was tampered with or protected with another key.
  virtual std::optional<std::string> Unprotect(std::string_view text) = 0;
};

}  // namespace tide
