/*
 * Runs the fund window of the current stage, where stage points unlock rewards on three parallel
 * tracks, two of them tied to a purchase. A FundTrack holds what differs between tracks as names
 * and member pointers, so one set of methods draws, tests and claims them all. FundClaimable is
 * the single rule behind both paying a claim and AnyFundClaimable's notice. A claim pays out,
 * marks the level in the save data, saves, and then redraws the window through FundRefresh.
 */
#include "engine/ui/slider.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"

namespace tide {
namespace {

// Compared with the numbers that the stage's prize getters return, so the order must match that
// data.
enum Prize { kNothing, kMoney, kTickets, kTokens };

// Indexes into `spriteImageTypes`.
constexpr int kNothingImage = 0;
constexpr int kTokenImage = 1;
// Start of a run of six images, since GetMoneySpriteIndex returns 0 to 5; it ends at 13, below the
// first ticket image.
constexpr int kFirstMoneyImage = 8;
constexpr int kFirstTicketImage = 16;

// How many of these rising steps `amount` has reached.
int StepsReached(int amount, std::initializer_list<int> steps) {
  // upper_bound finds the first step above `amount`, so a step met exactly counts as reached: 100
  // against 50, 100, 200, 500, 1000 gives 2. The steps must be in ascending order.
  return static_cast<int>(std::ranges::upper_bound(steps, amount) - steps.begin());
}

int ImageOf(int prize, int amount) {
  if (prize == kMoney) return kFirstMoneyImage + GameCode::GetMoneySpriteIndex(amount);
  if (prize == kTickets) return kFirstTicketImage + GameCode::GetTicketSpriteIndex(amount);
  return prize == kTokens ? kTokenImage : kNothingImage;
}

}  // namespace

// A ladder of rewards, with one level for every ten points.
struct GameCode::FundTrack {
  using Getter = int (DataCode::*)(int stage, int level) const;
  const char* name;
  const char* button;
  Getter prize;
  Getter amount;
  StageValues::Grid<StageValues::kFundLevels> StageValues::*claimed;
  int GlobalValues::*perk;  // null for the track that is open to all

  static const FundTrack kNormal, kManager, kCeo;
  static std::array<const FundTrack*, 3> All() { return {&kNormal, &kManager, &kCeo}; }

  int Prize(const GameCode& game, int level) const {
    return ((*game.dataCode).*prize)(game.map_index, level);
  }
  int Amount(const GameCode& game, int level) const {
    return ((*game.dataCode).*amount)(game.map_index, level);
  }
  // Returns a reference into the save data, so ClaimFund can write through it although the game is
  // passed as const.
  int& Claimed(const GameCode& game, int level) const {
    return ((*game.mainCode).*claimed)[game.map_index].at(level);
  }
  Object& Cell(const GameCode& game, int level) const {
    // Cells are found by track name and level, such as Manager3, so the objects in the window must
    // keep to this pattern.
    return ContentOf(*game.objectUIWindowFund).Child(name + std::to_string(level));
  }
};

const GameCode::FundTrack GameCode::FundTrack::kNormal{"Normal",
                                                       "NormalBtn",
                                                       &DataCode::GetDataMap_FundNormalTypes,
                                                       &DataCode::GetDataMap_FundNormalParams,
                                                       &MainCode::data_fund_normal_get,
                                                       nullptr};
const GameCode::FundTrack GameCode::FundTrack::kManager{"Manager",
                                                        "ManagerBtn",
                                                        &DataCode::GetDataMap_FundManagerTypes,
                                                        &DataCode::GetDataMap_FundManagerParams,
                                                        &MainCode::data_fund_manager_get,
                                                        &MainCode::data_purchase_fund_manager};
const GameCode::FundTrack GameCode::FundTrack::kCeo{"CEO",
                                                    "CEOBtn",
                                                    &DataCode::GetDataMap_FundCEOTypes,
                                                    &DataCode::GetDataMap_FundCEOParams,
                                                    &MainCode::data_fund_ceo_get,
                                                    &MainCode::data_purchase_fund_ceo};

int GameCode::GetMoneySpriteIndex(int param) {
  return StepsReached(param, {50, 100, 200, 500, 1000});
}

int GameCode::GetTicketSpriteIndex(int param) { return StepsReached(param, {19, 34, 59, 89, 259}); }

bool GameCode::FundLevelReached(const FundTrack& track, int level) const {
  // Integer division makes level 0 available from the start: at ten points a level, 25 points give
  // 2, so levels 0 to 2 are reached. A track with a perk also needs that value to be exactly 1.
  return level <= mainCode->data_complete[map_index] / kPointsPerFundLevel &&
         (!track.perk || (*mainCode).*track.perk == 1);
}

bool GameCode::FundClaimable(const FundTrack& track, int level) const {
  // A level with no prize must not count, or the notice on the fund button would stay lit with
  // nothing to take.
  return FundLevelReached(track, level) && track.Claimed(*this, level) == 0 &&
         track.Prize(*this, level) != kNothing;
}

bool GameCode::AnyFundClaimable() const {
  for (const FundTrack* track : FundTrack::All()) {
    for (int level = 0; level < MainCode::kFundLevels; ++level) {
      if (FundClaimable(*track, level)) return true;
    }
  }
  return false;
}

void GameCode::FundRefresh() {
  ShowWallet(*objectUIMoneyBaseInFund, *objectUITicketBaseInFund, *objectUITokenBaseInFund);
  Object& content = ContentOf(*objectUIWindowFund);
  SetShown(content, "BtnManager", mainCode->data_purchase_fund_manager != 1);
  SetShown(content, "BtnCEO", mainCode->data_purchase_fund_ceo != 1);

  Slider& gauge = content.Get<Slider>("SideGauge");
  gauge.SetValue(static_cast<float>(mainCode->data_complete[map_index]));
  for (int level = 0; level < MainCode::kFundLevels; ++level) {
    for (const FundTrack* track : FundTrack::All()) RefreshFundLevel(*track, level);
    // The lamps follow the open track, which has no perk, so they show progress in points and
    // ignore purchases.
    gauge.Owner().Get<Image>("Mark" + std::to_string(level)).sprite =
        spriteLamp[FundLevelReached(FundTrack::kNormal, level) ? 1 : 0];
  }
}

void GameCode::RefreshFundLevel(const FundTrack& track, int level) {
  Object& cell = track.Cell(*this, level);
  const int prize = track.Prize(*this, level);
  const int amount = track.Amount(*this, level);
  cell.Get<Image>("f_image").sprite = spriteImageTypes[ImageOf(prize, amount)];
  SetText(cell, "f_text",
          prize == kNothing ? "<size=25>In a few day.</size>" : UtilityCode::Num2Str(amount));
  SetShown(cell, "f_bonus", prize == kTickets);

  // Claimed wins over reached, so a cell is in one of three states: mask and check, lock, or
  // button.
  const bool claimed = track.Claimed(*this, level) != 0;
  const bool reached = FundLevelReached(track, level);
  SetShown(cell, "f_mask", claimed);
  SetShown(cell, "f_check", claimed);
  SetShown(cell, "f_lock", !claimed && !reached);
  SetShown(cell, track.button, !claimed && reached);
  // A reached level without a prize still shows its button, but not as usable.
  SetUsable(cell.Child(track.button), prize != kNothing, spriteBtnPurchase);
}

void GameCode::PushedButtonFundNormalGet(int num) { ClaimFund(FundTrack::kNormal, num); }
void GameCode::PushedButtonFundManagerGet(int num) { ClaimFund(FundTrack::kManager, num); }
void GameCode::PushedButtonFundCEOGet(int num) { ClaimFund(FundTrack::kCeo, num); }

void GameCode::ClaimFund(const FundTrack& track, int level) {
  // The rule is tested again here, so a press on a level that is locked, claimed or empty does
  // nothing.
  if (!FundClaimable(track, level)) return;
  const int prize = track.Prize(*this, level);
  const int amount = track.Amount(*this, level);
  // Read before FundRefresh hides the button; the effect is given this position.
  const Vec2 button = track.Cell(*this, level).Get<UiRect>(track.button).ScreenCenter();
  if (prize == kMoney) {
    AddMoney(amount);
    MoneyAddEffect(true, button);
  } else if (prize == kTickets) {
    mainCode->AddTicket(amount, false);
    TicketAddEffect(true, button);
  } else if (prize == kTokens) {
    mainCode->AddToken(amount);
    TokenAddEffect(true, button);
  }
  // Set before SaveClaim, so that payout and mark are both in place when the save is made. Without
  // the mark the level could be claimed again.
  track.Claimed(*this, level) = 1;
  SaveClaim();
  FundRefresh();
}

void GameCode::PopupFundManagerRefresh() {
  ShowPackButton(objectUIWindowFund->Child("PopupFundManagerBase/mat/Btn"),
                 mainCode->purchase_price_fund_manager, mainCode->data_purchase_fund_manager != 0);
}

void GameCode::PopupFundCEORefresh() {
  ShowPackButton(objectUIWindowFund->Child("PopupFundCEOBase/mat/Btn"),
                 mainCode->purchase_price_fund_ceo, mainCode->data_purchase_fund_ceo != 0);
}

void GameCode::PushedButtonFundManager() {
  PopupFundManagerRefresh();
  SwitchFundPopup("PopupFundManagerBase", true);
}

void GameCode::PushedButtonFundManagerClose() { SwitchFundPopup("PopupFundManagerBase", false); }

void GameCode::PushedButtonFundCEO() {
  PopupFundCEORefresh();
  SwitchFundPopup("PopupFundCEOBase", true);
}

void GameCode::PushedButtonFundCEOClose() { SwitchFundPopup("PopupFundCEOBase", false); }

void GameCode::SwitchFundPopup(std::string_view popup, bool open) {
  PlaySE(open ? SoundCode::SE_CONFIRM : SoundCode::SE_CANCEL);
  UtilityCode::SetAnimatorPlay(objectUIWindowFund->Child(popup), open ? "STATE_SHOW" : "STATE_OFF");
  // The window behind reads the perks afresh, so a change made while the popup was open reaches
  // its cells.
  if (!open) FundRefresh();
}

}  // namespace tide
