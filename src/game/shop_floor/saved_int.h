#pragma once

namespace tide {

// An integer that, once bound, lives in its cell of the saved data, so the two cannot disagree.
class SavedInt {
 public:
  SavedInt() = default;
  SavedInt(const SavedInt&) = delete;
  SavedInt& operator=(const SavedInt&) = delete;

  void Bind(int& cell, int value) {
    cell_ = &cell;
    cell = value;
  }

  operator int() const { return *cell_; }
  SavedInt& operator=(int value) {
    *cell_ = value;
    return *this;
  }
  SavedInt& operator+=(int amount) { return *this = *cell_ + amount; }
  SavedInt& operator-=(int amount) { return *this = *cell_ - amount; }

 private:
  int unbound_ = 0;
  int* cell_ = &unbound_;
};

}  // namespace tide
