/*
 * Moves the player's values between the structs and the Preferences store. Two lists,
 * ForEachGlobal and ForEachOfStage, name the stored fields, and a visitor decides what happens to
 * each: Load reads it, Save writes it and ResetStage sets it to 0. As loading and saving walk the
 * same list, they cannot disagree on a key. A new field is kept between runs only once it is in
 * its list, and a renamed one is looked up under its new name, so its old value is no longer
 * found.
 */
#include "game/boot_data/saved_values.h"

#include <fmt/format.h>

#include <tuple>

#include "platform/preferences.h"

namespace tide {
namespace {

// The text of a key, built in place: a full load asks for thirteen thousand of them.
class Key {
 public:
  // `copy` takes no more than the buffer holds, so a name and its indexes must fit in 48
  // characters; a longer key would be cut, and two elements could then share one.
  explicit Key(std::string_view name) : size_(name.copy(text_.data(), text_.size())) {}

  // Works on a copy, so that one base key serves all elements. Key("data_table_stock")[2][0] gives
  // data_table_stock[2][0].
  Key operator[](int index) const {
    Key key = *this;
    key.Append("[");
    key.Append(fmt::format_int(index).c_str());
    key.Append("]");
    return key;
  }

  // The view points into this object and has no end mark, so it is valid only while the Key lives.
  // A visitor that keeps the key must copy it.
  operator std::string_view() const { return {text_.data(), size_}; }

 private:
  void Append(std::string_view more) { size_ += more.copy(&text_[size_], text_.size() - size_); }

  std::array<char, 48> text_{};
  std::size_t size_;
};

// Calls `visit` with the key and the value of a field, or of each element of an array.
template <class Value, class Visit>
void Walk(const Key& key, Value& value, const Visit& visit) {
  // std::array has a tuple_size, while int, float and std::string have none; so a text is visited
  // whole and not letter by letter.
  if constexpr (requires { std::tuple_size<std::remove_const_t<Value>>::value; }) {
    // Goes one level deep. For a grid the stage has already been picked by the caller, so what
    // arrives here is a single row.
    for (int i = 0; i < std::ssize(value); ++i) visit(key[i], value[i]);
  } else {
    visit(key, value);
  }
}

// `Values` is deduced as const for a save and as mutable for a load, which lets one list serve
// both.
template <class Values, class Visit>
void ForEachGlobal(Values& values, const Visit& visit) {
// The field's name is turned into text and becomes its key in the store.
#define SAVED(field) Walk(Key(#field), values.field, visit)
  SAVED(data_play_count);
  SAVED(data_volume);
  SAVED(data_vib);
  SAVED(data_map_index);
  SAVED(data_interstitial_count);
  SAVED(data_reward_count);
  SAVED(data_break_time_count);
  SAVED(data_sub_shop_show);
  SAVED(data_purchase_noads);
  SAVED(data_purchase_vip_pack);
  SAVED(data_purchase_ads_free_pack);
  SAVED(data_purchase_fund_manager);
  SAVED(data_purchase_fund_ceo);
  SAVED(data_purchase_subscription_vip);
  SAVED(data_purchase_unfinished_pack);
  SAVED(data_purchase_unfinished_token);
  SAVED(data_purchase_granted_tokens);
  SAVED(data_ticket);
  SAVED(data_quilmer_ticket);
  SAVED(data_token);
  SAVED(data_quit_unixtime);
  SAVED(data_quit_utc);
  SAVED(data_shop_daily_day);
  SAVED(data_shop_daily_current);
  SAVED(data_shop_daily_sec);
  SAVED(data_shop_daily_status);
  SAVED(data_skin_status);
  SAVED(data_skin_token);
  SAVED(data_selected_skin_index);
  SAVED(data_first_tap_complete);
  SAVED(data_first_tap_skin);
#undef SAVED
}

template <class Values, class Visit>
void ForEachOfStage(Values& values, int stage, const Visit& visit) {
// `at` checks the stage, and a negative one turns into a huge index that fails as well. The first
// field throws, so a bad stage leaves the values and the store untouched.
#define SAVED(field) Walk(Key(#field)[stage], values.field.at(stage), visit)
  SAVED(data_money);
  SAVED(data_bush);
  SAVED(data_stock);
  SAVED(data_dust);
  SAVED(data_lot);
  SAVED(data_position_x);
  SAVED(data_position_z);
  SAVED(data_upgrade_staff_level);
  SAVED(data_upgrade_myself_level);
  SAVED(data_drop_worker_add);
  SAVED(data_drop_staff_add);
  SAVED(data_focus_vip_customer);
  SAVED(data_focus_vip_car);
  SAVED(data_focus_drop_richman);
  SAVED(data_focus_delivery);
  SAVED(data_bush_first_in);
  SAVED(data_stock_first_get);
  SAVED(data_stock_first_put);
  SAVED(data_stock_first_sell);
  SAVED(data_dust_first_get);
  SAVED(data_dust_first_destroy);
  SAVED(data_counter_first_lvup);
  SAVED(data_site_first_lvup);
  SAVED(data_stock_first_get2);
  SAVED(data_stock_first_put2);
  SAVED(data_lot_first_get);
  SAVED(data_lot_first_put);
  SAVED(data_lot_first_sell);
  SAVED(data_open);
  SAVED(data_clear);
  SAVED(data_continue);
  SAVED(data_complete);
  SAVED(data_stage_notice);
  SAVED(data_map_transaction);
  SAVED(data_income);
  SAVED(data_income_level);
  SAVED(data_entrance_status);
  SAVED(data_entrance_open_money);
  SAVED(data_entrance_output_money);
  SAVED(data_table_status);
  SAVED(data_table_open_money);
  SAVED(data_table_output_money);
  SAVED(data_table_stock);
  SAVED(data_table_dust);
  SAVED(data_product_status);
  SAVED(data_product_open_money);
  SAVED(data_product_level_money);
  SAVED(data_product_output_money);
  SAVED(data_product_level);
  SAVED(data_product_bush);
  SAVED(data_product_stock);
  SAVED(data_site_status);
  SAVED(data_site_open_money);
  SAVED(data_site_level_money);
  SAVED(data_site_level);
  SAVED(data_counter_status);
  SAVED(data_counter_open_money);
  SAVED(data_counter_level_money);
  SAVED(data_counter_output_money);
  SAVED(data_counter_level);
  SAVED(data_counter_stock);
  SAVED(data_dust_box_status);
  SAVED(data_office_status);
  SAVED(data_office_open_money);
  SAVED(data_drive_thru_status);
  SAVED(data_drive_thru_open_money);
  SAVED(data_drive_thru_level_money);
  SAVED(data_drive_thru_output_money);
  SAVED(data_drive_thru_level);
  SAVED(data_drive_thru_lot);
  SAVED(data_package_status);
  SAVED(data_package_open_money);
  SAVED(data_package_level_money);
  SAVED(data_package_level);
  SAVED(data_package_stock);
  SAVED(data_package_box_in_stock);
  SAVED(data_package_lot);
  SAVED(data_fund_normal_get);
  SAVED(data_fund_manager_get);
  SAVED(data_fund_ceo_get);
  SAVED(data_map_on_token);
  SAVED(data_boost_speed_sec);
  SAVED(data_boost_capacity_sec);
  SAVED(data_boost_x2_sec);
#undef SAVED
}

// Overloads choose the read by the type of the field. Numbers are also checked for what the store
// holds; texts are not.
struct Load {
  void operator()(std::string_view key, int& value) const {
    value = store.GetInt(key);
    NoteNotNumber(key);
  }
  void operator()(std::string_view key, float& value) const {
    value = store.GetFloat(key);
    NoteNotNumber(key);
  }
  void operator()(std::string_view key, std::string& value) const { value = store.GetString(key); }
  void NoteNotNumber(std::string_view key) const {
    // A missing key is normal on a first run, so only a key that exists without a number is noted.
    // The string made here outlives the Key behind the view.
    if (store.HasKey(key) && !store.HoldsNumber(key)) not_numbers.emplace_back(key);
  }
  const Preferences& store;
  // A reference, so the const calls can still add to the caller's list.
  std::vector<std::string>& not_numbers;
};

// The value types select the setter, so an int is stored as an int and a float as a float. This
// has to match what Load asks for.
struct Save {
  void operator()(std::string_view key, int value) const { store.SetInt(key, value); }
  void operator()(std::string_view key, float value) const { store.SetFloat(key, value); }
  void operator()(std::string_view key, std::string_view value) const {
    store.SetString(key, value);
  }
  Preferences& store;
};

}  // namespace

// Assigns every listed field, so the values that a new GlobalValues starts with, such as 1 for
// data_volume, are replaced by what the store gives.
std::vector<std::string> LoadGlobals(GlobalValues& values, const Preferences& store) {
  std::vector<std::string> not_numbers;
  ForEachGlobal(values, Load{store, not_numbers});
  return not_numbers;
}

void SaveGlobals(const GlobalValues& values, Preferences& store) {
  ForEachGlobal(values, Save{store});
}

// Changes only the slot of this stage. The keys it returns carry their indexes, such as
// data_product_level[1][3].
std::vector<std::string> LoadStage(StageValues& values, int stage, const Preferences& store) {
  std::vector<std::string> not_numbers;
  ForEachOfStage(values, stage, Load{store, not_numbers});
  return not_numbers;
}

void SaveStage(const StageValues& values, int stage, Preferences& store) {
  ForEachOfStage(values, stage, Save{store});
}

// Clears the values in memory only; the store keeps the old ones until SaveStage is called. Every
// stage field is an int or a float, so 0 suits them all. It also clears progress such as
// data_open, so a stage that is to stay open must be marked again afterwards.
void ResetStage(StageValues& values, int stage) {
  ForEachOfStage(values, stage, [](std::string_view /*key*/, auto& value) { value = 0; });
}

}  // namespace tide
