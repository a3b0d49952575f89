/*
 * Collects typed preferences and writes them into a store. With leaves its own object alone and
 * returns an enlarged copy, so one base save can branch into several.
 */
#include "driver/prepared_save.h"

#include "game/boot_data/saved_values.h"
#include "platform/preferences.h"

namespace tide {

PreparedSave PreparedSave::With(const std::string& key, Value value) const {
  PreparedSave save = *this;
  save.values_[key] = std::move(value);
  return save;
}

void PreparedSave::WriteTo(Preferences& store) const {
  if (values_.empty()) return;
  // These general values go in before the named ones, so a key given through With wins. A store
  // that already has "check" keeps its own.
  if (!store.HasKey("check")) {
    store.SetInt("check", 1);
    SaveGlobals({}, store);
  }
  for (const auto& [key, value] : values_) {
    // The variant holds one type at a time, so just one of these three lines writes.
    if (const auto* whole = std::get_if<int>(&value)) store.SetInt(key, *whole);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
  }
  store.Save();
}

PreparedSave GrownShop() {
  constexpr int kOpen = 3000;
  PreparedSave save;
  for (const char* facility :
       {"entrance_status[0]", "table_status[0][0]", "table_status[0][1]", "table_status[0][2]",
        "table_status[0][3]", "site_status[0]", "office_status[0][0]", "office_status[0][1]"}) {
    // Each pass replaces the save with a copy that has one more key, such as
    // "data_table_status[0][3]".
    save = save.With(std::string("data_") + facility, kOpen);
  }
  for (const char* seen : {"vip_customer", "vip_car", "drop_richman", "delivery"}) {
    save = save.With(std::string("data_focus_") + seen + "[0]", 1);
  }
  return save.With("data_site_level[0]", 1).With("data_upgrade_staff_level[0][2]", 1);
}

}  // namespace tide
