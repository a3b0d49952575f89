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
  if (!store.HasKey("check")) {
    store.SetInt("check", 1);
    SaveGlobals({}, store);
  }
  for (const auto& [key, value] : values_) {
    if (const auto* whole = std::get_if<int>(&value)) store.SetInt(key, *whole);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
  }
  store.Save();
}

}  // namespace tide
