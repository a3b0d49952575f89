/*
 * Moves money, cart items and completion points, and answers what may open and which pad is being
 * paid on. The Add and Remove methods change the stored amount first and call Refresh last, while
 * CheckDeployMoney and CheckGetMoney only work out the size of one step and leave the move to the
 * caller. Opening conditions are looked up in a table of texts and tested against the saved stage
 * values. Sounds and vibrations that go through the CheckAndPlay methods are thinned out by
 * se_timer and vib_timer.
 */
#include <utility>

#include "engine/ui/ui_rect.h"
#include "game/play/game_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kStepsToPay = 20;
constexpr float kSoundPause = 0.3f;
constexpr float kVibrationPause = 0.35f;
const Vec2 kUsualFlightStart{0, 50};

// Relies on the order of the status values: STATUS_OPEN and whatever lies above it count as open.
bool IsOpen(int status) { return status >= UnlockableFacility::STATUS_OPEN; }

// A condition that facilities of one kind may name in their balance row.
struct OpenRule {
  int build;
  std::string_view text;
  // A plain function pointer, so a rule can use a template instance or a lambda without captures,
  // and gets its data through the arguments.
  bool (*holds)(const StageValues& saved, int stage);
};

template <auto kStatuses>
bool FacilityOpen(const StageValues& saved, int stage) {
  return IsOpen((saved.*kStatuses)[stage]);
}

template <auto kStatuses, int kIndex>
bool NumberOpen(const StageValues& saved, int stage) {
  return IsOpen((saved.*kStatuses)[stage][kIndex]);
}

// Asks for exactly kWanted, so a value that has gone past it no longer holds.
template <auto kCounts, int kWanted = 1>
bool Happened(const StageValues& saved, int stage) {
  return (saved.*kCounts)[stage] == kWanted;
}

using G = GameCode;
using S = StageValues;
template <int kIndex>
constexpr auto kTable = NumberOpen<&S::data_table_status, kIndex>;

// The texts are compared whole and not parsed: "TABLE,2" matches, but the same text with a space
// after the comma would not. A pair of kind and text without a row here counts as not fulfilled.
constexpr OpenRule kOpenRules[] = {
    {G::BUILD_ENTRANCE, "FREE", [](const S&, int) { return true; }},
    {G::BUILD_TABLE, "ENTRANCE", FacilityOpen<&S::data_entrance_status>},
    {G::BUILD_TABLE, "COUNTER_FIRST_LVUP", Happened<&S::data_counter_first_lvup>},
    {G::BUILD_TABLE, "PACKAGE", FacilityOpen<&S::data_package_status>},
    {G::BUILD_TABLE, "TABLE,2", kTable<2>},
    {G::BUILD_TABLE, "TABLE,3", kTable<3>},
    {G::BUILD_TABLE, "TABLE,4", kTable<4>},
    {G::BUILD_TABLE, "TABLE,5", kTable<5>},
    {G::BUILD_TABLE, "TABLE,6", kTable<6>},
    {G::BUILD_TABLE, "TABLE,7", kTable<7>},
    {G::BUILD_TABLE, "TABLE,8", kTable<8>},
    {G::BUILD_TABLE, "TABLE,9", kTable<9>},
    {G::BUILD_TABLE, "TABLE,10", kTable<10>},
    {G::BUILD_TABLE, "TABLE,11", kTable<11>},
    {G::BUILD_PRODUCT, "TABLE,0", kTable<0>},
    {G::BUILD_PRODUCT, "TABLE,2", kTable<2>},
    {G::BUILD_SITE, "PRODUCT,0", NumberOpen<&S::data_product_status, 0>},
    {G::BUILD_COUNTER, "BUSH_FIRST_IN",
     Happened<&S::data_bush_first_in, ProductCode::kTutorialFish>},
    {G::BUILD_OFFICE, "SITE_FIRST_LVUP", Happened<&S::data_site_first_lvup>},
    {G::BUILD_OFFICE, "OFFICE,0", NumberOpen<&S::data_office_status, 0>},
    {G::BUILD_DRIVE_THRU, "OFFICE,1", NumberOpen<&S::data_office_status, 1>},
    {G::BUILD_PACKAGE, "DRIVE_THRU", FacilityOpen<&S::data_drive_thru_status>},
};

// Switching the flight off and on starts its particles anew.
void Restart(Object& flight) {
  flight.SetActive(false);
  flight.SetActive(true);
}

}  // namespace

void GameCode::AddMoney(int _num) {
  // The saturating sum keeps a large gain from overflowing before the cap is applied.
  mainCode->data_money[map_index] = std::min(SaturatingSum(Money(), _num), DataCode::MONEY_MAX);
  // Gains that follow closely let the running animation finish instead of starting it over each
  // time.
  if (!UtilityCode::CheckIsPlayAnimation(*objectUIMoneyBase, "anim_ui_money_base_in")) {
    UtilityCode::SetAnimation(*objectUIMoneyBase, "anim_ui_money_base_in");
  }
  Refresh();
}

void GameCode::RemoveMoney(int _num) {
  mainCode->data_money[map_index] = SaturatingDifference(Money(), _num);
  Refresh();
}

void GameCode::GrantMoney(int amount) {
  AddMoney(amount);
  SaveLater();
  MoneyAddEffect(false);
}

// Works out how much goes in at one step, a twentieth of the price but at least 1. For a price of
// 1000 that is 50; with 980 paid it is the remaining 20; with 7 in the purse it is 7. If more than
// the price has been paid, the answer is 0.
int GameCode::CheckDeployMoney(int _max, int _now) const {
  const int share = Truncate(std::max(static_cast<float>(_max) / kStepsToPay, 1.0f));
  const int step = std::min(share, SaturatingDifference(_max, _now));
  // The last coins go in too. With none, the whole step is asked for and refused.
  return std::max(Money() != 0 ? std::min(step, Money()) : step, 0);
}

// The share is cut to a whole number but is at least 1: a total of 30 divided by 4 gives 7, and 3
// divided by 10 gives 1. The purse plays no part here.
int GameCode::CheckGetMoney(int _max, float _bunbo, int _now) {
  const int share = std::max(Truncate(static_cast<float>(_max) / _bunbo), 1);
  return std::min(share, SaturatingDifference(_max, _now));
}

void GameCode::AddToCart(Item item, int amount) {
  myselfCode->Pile(item).Add(amount);
  CheckAndPlaySE(SoundCode::SE_PICK_UP, false);
  Refresh();
}

void GameCode::RemoveFromCart(Item item, int amount) {
  myselfCode->Pile(item).Remove(amount);
  CheckAndPlaySE(SoundCode::SE_PUT_DOWN, false);
  Refresh();
}

void GameCode::AddComplete(int _num) {
  int& points = mainCode->data_complete[map_index];
  points = std::min(SaturatingSum(points, _num), dataCode->GetDataMap_MaxComplete(map_index));
  CompletePointAddEffect();
  // Must follow the change above, so that the check sees the new points.
  CheckComplete(map_index);
  Refresh();
}

bool GameCode::CheckOpenRule(int _build, std::string_view _str) const {
  return std::ranges::any_of(kOpenRules, [&](const OpenRule& rule) {
    return rule.build == _build && rule.text == _str && rule.holds(*mainCode, map_index);
  });
}

bool GameCode::TableOpen(int table_index) const {
  // Reads the saved status, so no TableCode object is needed for the answer.
  return IsOpen(mainCode->data_table_status[map_index].at(table_index));
}

const PayPad* GameCode::PadUnderfoot() {
  // This is a reference, so the loop below writes the choice into myselfCode, where later calls
  // find it. The first call without a choice uses up may_choose_pad, even if no pad is underfoot.
  const PayPad*& chosen = myselfCode->chosen_pad;
  // Once, as he comes to stand: a pad that comes up under him after that was never his choice.
  if (chosen || !std::exchange(myselfCode->may_choose_pad, false)) return chosen;
  const Vec3 middle = myselfCode->Owner().Position();
  // Ties go to the nearer middle, so that the order of the facilities never decides.
  const auto rank = [&middle](const PayPad* pad) {
    // Pairs compare their first parts first: (0, 0.4) beats (0, 1.2), but (0.1, 0) loses to both.
    return std::pair(pad->DistanceTo(middle), pad->DistanceToMiddle(middle));
  };
  for (const FacilityCode* facility : Facilities()) {
    for (const PayPad* pad : facility->Pads()) {
      // The test for an empty choice has to come first, because rank reads through the pointer.
      if (pad->in_area && (!chosen || rank(pad) < rank(chosen))) chosen = pad;
    }
  }
  return chosen;
}

void GameCode::MoneyAddEffect(bool _use_vec, const Vec2& _vec) {
  FlyToBar(*objectCoinAttraction2, _use_vec, _vec);
}

void GameCode::TicketAddEffect(bool _use_vec, const Vec2& _vec) {
  FlyToBar(*objectCoinAttraction3, _use_vec, _vec);
}

void GameCode::TokenAddEffect(bool _use_vec, const Vec2& _vec) {
  FlyToBar(*objectCoinAttraction4, _use_vec, _vec);
}

void GameCode::CompletePointAddEffect() { Restart(objectCoinAttraction->Child("Particle Image")); }

void GameCode::FlyToBar(Object& attraction, bool from_pixel, const Vec2& pixel) {
  PlaySE(SoundCode::SE_GAIN);
  UiRect& flight = attraction.Get<UiRect>("Particle Image");
  if (from_pixel) {
    // The start point is set before Restart, so that the new particles set off from there.
    flight.SetScreenPosition(pixel);
  } else {
    flight.SetPosition(kUsualFlightStart);
  }
  Restart(flight.Owner());
}

void GameCode::CheckAndPlaySE(int _index, bool _flag) {
  // One pause is shared by the sounds played through here, so a put-down soon after a pick-up is
  // dropped, not played later.
  if (se_timer != 0) return;
  mainCode->soundCode->PlaySE(_index, _flag);
  se_timer = kSoundPause;
}

void GameCode::CheckAndPlayVib() {
  if (vib_timer != 0) return;
  if (mainCode->data_vib == 1) utilityCode->PlayVib(1);
  // The pause starts even when vibration is switched off.
  vib_timer = kVibrationPause;
}

}  // namespace tide
