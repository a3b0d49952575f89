/*
 * Runs the timed events of play: ad breaks, the speed offer, the offer of missing money, the
 * network check and the icon ad. The Run methods are small steps that use the frame time, so they
 * have to be called again and again. RunBreakTime counts down to an interstitial, and
 * FinishInterstitial sets the next wait and gives control back to the player. The missing money
 * offer is a cycle of states kept in MainCode.
 */
#include "engine/ui/slider.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/services/max_code.h"
#include "game/services/odeeo_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

constexpr int kBreakInterstitial = 0;
// The seconds of warning before a break, and those left when the ad is asked for.
constexpr int kWarningSeconds = 5;
constexpr float kBreakBegins = 1;
constexpr const char* kButtonIn = "anim_ui_time_out_money_button_in";
constexpr const char* kButtonOut = "anim_ui_time_out_money_button_out";

}  // namespace

void GameCode::RunBreakTime() {
  float& left = mainCode->break_time;
  // The count stands still while the camera is busy or a window is open, but the tests below still
  // run.
  if (!CameraBusy() && !CheckWindowOpen()) left -= DeltaTime();
  // No break interrupts a new player's first steps.
  if (map_index == 0 && !TableOpen(1) && Truncate(left) <= kWarningSeconds + 1) {
    // On the first map, until table 1 is open, the count is held at 6. That truncates to more than
    // 5, so neither the warning nor the break is reached.
    left = kWarningSeconds + 1;
    ResetBreakTimeCountBase();
  }
  if (left <= kBreakBegins) {
    // Held at 0 instead of running below it. If no ad is ready, the next call asks again.
    left = 0;
    if (maxCode->checkInterstitial()) {
      mainCode->StartInterstitial();
      swipeAngleCode->SetActive(false);
      interstitial_type = kBreakInterstitial;
      maxCode->showInterstitial();
    }
  }
  // With 5.9 seconds left the value truncates to 5 and the warning shows; with 6.0 it does not.
  if (Truncate(left) > kWarningSeconds) return;
  Object& warning = objectUIBreakTimeCountBase->Child("BreaktimeCount");
  // The exchange starts the animation once for each warning. ResetBreakTimeCountBase clears the
  // flag for the next.
  if (!std::exchange(count_down_start, true)) UtilityCode::SetAnimatorPlay(warning, "STATE_SHOW");
  SetText(warning, "num", "Break time in " + std::to_string(Truncate(left)));
}

void GameCode::ResetBreakTimeCountBase() {
  UtilityCode::SetAnimatorPlay(objectUIBreakTimeCountBase->Child("BreaktimeCount"),
                               "STATE_DEFAULT");
  count_down_start = false;
}

void GameCode::FinishInterstitial(int _type) {
  ShowIconAd();
  if (_type != kBreakInterstitial) return;
  int& breaks = mainCode->data_break_time_count;
  breaks = SaturatingSum(breaks, 1);
  mainCode->SaveSuperData();
  // The length of the next wait depends on the number of breaks so far, so the count is raised
  // first.
  mainCode->break_time = static_cast<float>(dataCode->BreakTimeAfter(breaks));
  ResetBreakTimeCountBase();
  swipeAngleCode->SetActive(true);
  // Has to follow the line that turns the swipe control on, because opening the offer turns it off
  // again.
  if (mainCode->data_sub_shop_show == 0 && !OwnsAPack()) OpenPackOffer();
}

void GameCode::RunSpeedTime() {
  if (CheckWindowOpen() || mainCode->CheckEveryTimeSpeed() || CameraBusy()) return;
  CountDown(mainCode->speed_time, DeltaTime());
  // Once the window is open, the first test above stops this method until it is closed.
  if (mainCode->speed_time == 0) OpenWindowSpeedTime(true);
}

void GameCode::OfferMissingMoney(int amount) {
  // A request is taken in the idle state alone. One that comes while an offer is shown, leaving or
  // resting is dropped, and does not replace the amount.
  if (mainCode->time_out_money_status != kIdle) return;
  mainCode->time_out_money_status = kAsked;
  mainCode->time_out_money_param = amount;
}

bool GameCode::MissingMoneyOffered() const {
  const int status = mainCode->time_out_money_status;
  // The range relies on the numeric order of the states, so take care when adding or moving one.
  return status >= kAsked && status <= kOffered;
}

void GameCode::WithdrawMissingMoney() {
  UtilityCode::SetAnimation(*objectUIButtonTimeOutMoney, kButtonOut);
  mainCode->time_out_money_status = kLeaving;
}

void GameCode::RunTimeOutMoney() {
  MainCode& main = *mainCode;
  Object& button = *objectUIButtonTimeOutMoney;
  const auto stay = static_cast<float>(dataCode->TIME_OUT_MONEY_TIME);
  int& status = main.time_out_money_status;
  if (status == kAsked) {
    SetText(button, "num", UtilityCode::Num2Str(main.time_out_money_param));
    button.Get<Slider>("Slider").SetValue(1);
    SetShown(button, "NoticePlay", !HasTicket());
    SetShown(button, "NoticeTicket", HasTicket());
    UtilityCode::SetAnimation(button, kButtonIn);
    status = kComing;
  } else if (status == kComing && !UtilityCode::CheckIsPlayAnimation(button, kButtonIn)) {
    // The stay begins when the entry clip is over, so the animation takes nothing from it.
    main.time_out_money_timer = stay;
    status = kOffered;
  } else if (status == kOffered) {
    main.time_out_money_timer -= DeltaTime();
    // This changes the status, so the next call goes on to the leaving branch.
    if (main.time_out_money_timer <= 0) WithdrawMissingMoney();
    button.Get<Slider>("Slider").SetValue(Progress(main.time_out_money_timer, stay));
  } else if (status == kLeaving && !UtilityCode::CheckIsPlayAnimation(button, kButtonOut)) {
    main.time_out_money_ignore_timer = static_cast<float>(dataCode->TIME_OUT_MONEY_IGNORE_TIME);
    status = kResting;
  } else if (status == kResting) {
    main.time_out_money_ignore_timer -= DeltaTime();
    if (main.time_out_money_ignore_timer <= 0) status = kIdle;
  }
}

void GameCode::RunNetworkCheck() {
  // The timer is asked first, so that it is given the frame time even while the camera is busy.
  if (!wifi_error_timer.Due(DeltaTime(), kNetworkCheckSeconds) || CameraBusy()) return;
  if (!utilityCode->CheckNetwork()) OpenWindowWifiError(true);
}

void GameCode::RunIconAd() {
  // ShowIconAd raises this count, which ends the timer after the first icon ad.
  if (mainCode->icon_ad_show_count != 0) return;
  mainCode->icon_ad_show_time += DeltaTime();
  if (mainCode->icon_ad_show_time >= static_cast<float>(dataCode->USE_ODEEO_ICON_AD_TIMER)) {
    ShowIconAd();
  }
}

void GameCode::ShowIconAd() {
  if (dataCode->USE_ODEEO_ICON_AD != 1 || !AdsWanted()) return;
  mainCode->odeeoCode->ShowIconAd();
  ++mainCode->icon_ad_show_count;
}

}  // namespace tide
