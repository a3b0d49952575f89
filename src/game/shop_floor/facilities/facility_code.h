#pragma once

#include "game/shop_floor/area.h"
#include "game/shop_floor/item_holder.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {

struct PayPad;
class Renderer;
class StaffAgentCode;

// A building on the stage: it has a saved status and tutorial arrows, and trades items with the
// cart and the staff. It builds its pools on its first frame; the play loop then calls its Setup
// with the saved values, and then Refresh.
class FacilityCode : public ItemHolder {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr int kNoHint = -1;

  Object* objectBody = nullptr;
  // Each has the child "base/yajirusi", whose renderer is the arrow.
  std::vector<Object*> objectArrowUpDown;
  SavedInt status;

  // Also has the walkable surface rebuilt a little later.
  void ChangeStatus(int _status);
  void Refresh() final;
  bool ArrowOn(int index) const;
  // For each of its arrows in turn, the hint that the guide brings up with it, or kNoHint.
  virtual std::vector<int> GuideHints() const = 0;
  // Every pad that it has, shown or not.
  virtual std::vector<const PayPad*> Pads() const { return {}; }

 protected:
  // Shows and hides what is the facility's own; its item piles are drawn already.
  virtual void Redraw() = 0;
  // A stage whose tutorial arrows are switched off shows none.
  void ShowArrows(std::initializer_list<bool> on);

  // Tells the analytics of a first, on the first stage only.
  void SendMilestone(const std::string& detail) const;
  // Shows the next thing to build, on stages whose tutorial moves the camera.
  void ShowNext(float wait, const Component* facility, std::string_view child);

  // True when the cart, standing in `area`, is due to take one of these items.
  bool CartTakes(Area& area, Item item);
  // The member of staff whose turn it is in `area`, if any. Each one that waits there for `job`
  // and is `ready` counts the frame off the area's timer.
  StaffAgentCode* NextStaff(Area& area, int job,
                            const std::function<bool(const StaffAgentCode&)>& ready);
  // Hands one item to a member of staff who has come for `job` at the facility in slot `index`.
  void GiveToStaff(Area& area, Item item, int job, int index);

 private:
  Renderer& ArrowRenderer(int index) const;
};

}  // namespace tide
