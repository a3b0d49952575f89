/*
 * An interface for asking for a vibration of some milliseconds.
 */
#pragma once

namespace tide {

class Vibration {
 public:
  virtual ~Vibration() = default;

  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace tide
