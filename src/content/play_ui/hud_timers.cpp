/*
 * Builds the parts of the HUD that count time: five round badges down the left edge, the warning
 * before a break and the button that offers the missing money. AddHudTimers puts them under one
 * root and gives them to the game. They come and go by clips or animator states that are set up
 * here and started elsewhere.
 */
#include "content/play_ui/cards.h"
#include "engine/ui/ui_group.h"

namespace tide {
namespace {

// A badge's right edge is 152 from the screen's edge, so a shift of 220 takes it fully out of
// sight.
constexpr Vec2 kPastLeftEdge{-220, 0};

// A round badge in the column down the left edge, with the time left as "mat/Timer".
Object* AddTimer(Object& timers, std::string name, int row, std::string_view icon,
                 const Color& ring) {
  const Vec2 position(86, -230 - 168 * static_cast<float>(row));
  Object& timer = AddFadedGroup(timers, std::move(name), At(position, Vec2(132), Anchor::kTopLeft));
  // Three discs make the ring: the rim fills the badge, the gauge is inset by 6 and the face by
  // 18. The radial fill therefore shows as a band 12 wide, and the order of these lines matters.
  AddImage(timer, "rim", Inset(), OutlinedPlate(Palette::kSlate));
  AddImage(timer, "Gauge", Inset(6), Plate(ring)).fill = Fill::kRadial;
  AddImage(timer, "face", Inset(18), Plate(kCream));
  AddIcon(timer, "icon", icon, {0, 4}, 84);
  Object& mat =
      AddImage(timer, "mat", At({0, 0}, {124, 44}, Anchor::kBottom), Plate(Palette::kInk)).Owner();
  AddText(mat, "Timer", Inset(8, 2, 8, 0), "", {.size = 32});
  timer.Add<ClipPlayer>()
      .Add("anim_ui_drop_timer_in", SlideIn({""}, kPastLeftEdge))
      .Add("anim_ui_drop_timer_out", SlideOut({""}, kPastLeftEdge));
  return &timer;
}

Object* AddBreakWarning(Object& timers) {
  Object& base = AddRect(timers, "BreakTimeCountBase");
  Object& warning = AddFadedGroup(base, "BreaktimeCount",
                                  At({0, kBannerStrip + 90}, {600, 104}, Anchor::kBottom));
  warning.Add<Image>(Plate(Palette::kInk.WithAlpha(0.8f)));
  AddIcon(warning, "icon", "coffee", {56, 12}, 124, Anchor::kLeft);
  AddText(warning, "num", Inset(130, 4, 36, 0), "", Outlined(50));
  // The default state has no length and just sets the alpha to 0, so the warning is unseen until
  // STATE_SHOW plays. The animator is on the inner object, while the game gets the outer one.
  warning.Add<Animator>()
      .Add("STATE_DEFAULT", Clip::Once(0).Alpha("", {{0, 0}}))
      .Add("STATE_SHOW", PopIn(""));
  return &base;
}

Object* AddMissingMoneyButton(Object& timers, GameCode& game) {
  // The button's left edge is 255 inside the screen, so 320 clears it.
  constexpr Vec2 kPastRightEdge{320, 0};
  Object& button = AddFadedGroup(timers, "ButtonTimeOutMoney",
                                 At({-140, kBannerStrip + 330}, {230, 250}, Anchor::kBottomRight));
  button.Add<Image>(ButtonFace(Tone::kAd));
  // The idle motion is on the icon alone and leaves the button's place to the slide clips.
  AddIcon(button, "icon", "money_bag", {0, 50}, 130)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 1.1f, .pulse = 0.05f, .sway = 4});
  AddText(button, "num", At({0, -34}, {200, 64}), "", Outlined(54));
  AddGauge(button, "Slider", At({0, -84}, {180, 30}), Palette::kCoral);
  // Both marks sit on the same corner, and the ticket covers the other while both are on.
  AddIcon(button, "NoticePlay", "play", {10, -10}, 88, Anchor::kTopLeft);
  AddIcon(button, "NoticeTicket", "ticket", {10, -10}, 88, Anchor::kTopLeft);
  button.Add<ClipPlayer>()
      .Add("anim_ui_time_out_money_button_in", SlideIn({""}, kPastRightEdge))
      .Add("anim_ui_time_out_money_button_out", SlideOut({""}, kPastRightEdge));
  return &Bind(button.Add<Button>(), game, &GameCode::PushedButtonTimeOutMoney);
}

}  // namespace

void AddHudTimers(Object& screen, GameCode& game) {
  Object& timers = AddRect(screen, "Timers");
  // Index and row agree here. In the second list the row is the index plus 3, so the two lists
  // form one column without gaps.
  game.objectUIDropTimer = {AddTimer(timers, "SpeedTimer", 0, "boots", Palette::kSun),
                            AddTimer(timers, "CapacityTimer", 1, "cart", Palette::kSun),
                            AddTimer(timers, "X2Timer", 2, "x2", Palette::kSun)};
  game.objectUIDropSubTimer = {AddTimer(timers, "RichManTimer", 3, "richman", Palette::kPurple),
                               AddTimer(timers, "DeliveryTimer", 4, "delivery", Palette::kTeal)};
  game.objectUIBreakTimeCountBase = AddBreakWarning(timers);
  game.objectUIButtonTimeOutMoney = AddMissingMoneyButton(timers, game);
}

}  // namespace tide
