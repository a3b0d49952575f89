#pragma once

#include <cstddef>
#include <vector>

namespace tide {

// A member's place in one Roster. The member keeps it; the roster keeps it up to date.
class RosterSlot {
 public:
  RosterSlot() = default;
  RosterSlot(const RosterSlot&) = delete;
  RosterSlot& operator=(const RosterSlot&) = delete;

  bool Listed() const { return index_ != kUnlisted; }

 private:
  template <class T>
  friend class Roster;

  static constexpr std::size_t kUnlisted = -1;
  std::size_t index_ = kUnlisted;
};

// The members that a system visits each frame, in the order in which they joined. Joining and
// leaving take constant time and are safe during a visit; a member leaves before it dies.
template <class T>
class Roster {
 public:
  void Add(T& member, RosterSlot& slot) {
    if (slot.Listed()) return;
    if (gaps_ > entries_.size() / 2) CloseGaps();
    slot.index_ = entries_.size();
    entries_.push_back({&member, &slot});
  }

  void Remove(RosterSlot& slot) {
    if (!slot.Listed()) return;
    entries_[slot.index_] = {};
    slot.index_ = RosterSlot::kUnlisted;
    ++gaps_;
  }

  // Members that join during the visit wait for the next one.
  template <class Visit>
  void ForEach(Visit&& visit) {
    CloseGaps();
    const VisitScope scope(visits_);
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) visit(*member);
    }
  }

  std::size_t Size() const { return entries_.size() - gaps_; }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSlot* slot = nullptr;
  };

  struct VisitScope {
    explicit VisitScope(int& counter) : visits(++counter) {}
    ~VisitScope() { --visits; }
    int& visits;
  };

  void CloseGaps() {
    if (gaps_ == 0 || visits_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].slot->index_ = i;
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t gaps_ = 0;
  int visits_ = 0;
};

}  // namespace tide
