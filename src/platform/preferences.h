#pragma once

#include <string>
#include <string_view>

namespace tide {

// The device's key-value store. A key that is missing, or holds another type, reads as the
// fallback. What one frame writes reaches storage together, at the end of that frame.
class Preferences {
 public:
  virtual ~Preferences() = default;

  // A number is read as the type asked for, whether it was stored as an integer, a real or a
  // text; an integer takes the whole part. One beyond what the type holds reads as the nearest
  // that it holds.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // False for a missing key, and for one that holds nothing that reads as a number.
  virtual bool HoldsNumber(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Writes the changes to storage now. What cannot be written is kept for the next attempt.
  virtual void Save() = 0;
};

}  // namespace tide
