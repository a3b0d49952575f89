/*
 * Builds the fund's window: a long list with three lanes side by side, a cell for each level in
 * each lane, and a points gauge down the left. AddFundWindow makes the list window, hands its
 * objects to the game, then runs AddTrack over the table of lanes, and AddTrack runs AddLevel for
 * each level. The parts for a cell's different looks are all built together, and none is switched
 * off here. Cells and gauge both take their heights from LevelY, so a change of pitch keeps them
 * in line.
 */
#include "content/play_ui/cards.h"

namespace tide {
namespace {

constexpr int kLevels = MainCode::kFundLevels;
constexpr float kHeadHeight = 290;
constexpr float kLevelPitch = 300;
constexpr float kTrackWidth = 262;
// A cell is 20 shorter than its pitch, which leaves 10 under the last one. The extra 10 makes the
// lane end 20 below it.
constexpr float kListLength = kHeadHeight + kLevels * kLevelPitch + 10;

struct Lane {
  // Part of the name of the lane's objects: "Manager" gives "ManagerLane", "Manager0",
  // "ManagerBtn" and "BtnManager".
  std::string name;
  const char* key;
  const char* icon;
  Color tone;
  float x;
  void (GameCode::*claim)(int level);
  Handler offer;  // null for the track that is open to all
};

// The centre of a level's cell, counted down from the top of the list: -440 for level 0, -740 for
// level 1.
float LevelY(int level) { return -kHeadHeight - (static_cast<float>(level) + 0.5f) * kLevelPitch; }

void AddLevel(Object& content, GameCode& game, const Lane& track, int level) {
  const Placement place =
      At({track.x, LevelY(level)}, {kTrackWidth - 24, kLevelPitch - 20}, Anchor::kTop);
  Object& cell =
      AddImage(content, track.name + std::to_string(level), place, CardFace(kWhite, 32)).Owner();
  AddIcon(cell, "f_image", "hourglass", {0, 66}, 126);
  AddText(cell, "f_text", At({0, -14}, {210, 60}), "", Outlined(48));
  Object& bonus = AddImage(cell, "f_bonus", At({70, -22}, {132, 46}, Anchor::kTopLeft),
                           OutlinedPlate(Tone::kClose))
                      .Owner();
  AddCaption(bonus, "label", Inset(14, 6, 14, 4), "fund.bonus", {.size = 24});

  // Button and lock share this spot. The mask is added after both and the check after the mask, so
  // the mask dims the first two and leaves the check bright.
  const Vec2 foot(0, -84);
  Bind(AddButton(cell, track.name + "Btn", At(foot, {206, 84}), Tone::kTake, "common.get"), game,
       track.claim, level);
  AddIcon(cell, "f_lock", "lock", foot, 72);
  AddImage(cell, "f_mask", Inset(), Plate(Palette::kInk.WithAlpha(0.45f), 32));
  AddIcon(cell, "f_check", "check", {0, 0}, 130);
}

void AddTrack(Object& content, GameCode& game, const Lane& track) {
  Object& lane = AddImage(content, track.name + "Lane",
                          At({track.x, -kListLength / 2}, {kTrackWidth, kListLength}, Anchor::kTop),
                          Plate(Lerp(track.tone, kWhite, 0.55f), 36))
                     .Owner();
  AddIcon(lane, "icon", track.icon, {0, -74}, 120, Anchor::kTop);
  AddCaption(lane, "title", At({0, -158}, {240, 56}, Anchor::kTop), track.key, Outlined(44));
  AddIcon(lane, "open", "check", {0, -238}, 70, Anchor::kTop);
  // The button belongs to the content, but the lane's top is also the content's top, so it lies
  // right over the lane's "open" check and hides it while it is shown.
  if (track.offer) {
    const Placement place = At({track.x, -238}, {kTrackWidth - 24, 92}, Anchor::kTop);
    Bind(AddButton(content, "Btn" + track.name, place, Palette::kOrange, "fund.unlock"), game,
         track.offer);
  }
  for (int level = 0; level < kLevels; ++level) AddLevel(content, game, track, level);
}

// It fills downwards, and reaches each level's mark with that level's points.
void AddSideGauge(Object& content) {
  constexpr float kX = -412;
  // Level 0 needs no points, so the bar has one step fewer than there are levels. It runs from the
  // centre of the first cell to that of the last, and mark 2, at 600 below its top, meets the cell
  // of level 2.
  constexpr int kSteps = kLevels - 1;
  AddIcon(content, "star", "star", {kX, -238}, 96, Anchor::kTop);
  const Placement place =
      At({kX, (LevelY(0) + LevelY(kSteps)) / 2}, {40, kSteps * kLevelPitch}, Anchor::kTop);
  Object& gauge = AddImage(content, "SideGauge", place, OutlinedPlate(Palette::kSlate)).Owner();
  AddImage(gauge, "Fill", Inset(6, 0, 6, 0), {}, Palette::kSun).fill = Fill::kDownward;
  gauge.Add<Slider>(0, kSteps * GameCode::kPointsPerFundLevel);
  for (int level = 0; level < kLevels; ++level) {
    Object& mark = AddImage(gauge, "Mark" + std::to_string(level),
                            At({0, -kLevelPitch * level}, Vec2(94), Anchor::kTop), {})
                       .Owner();
    AddText(mark, "points", Inset(10), std::to_string(level * GameCode::kPointsPerFundLevel),
            Outlined(38));
  }
}

}  // namespace

void AddFundWindow(Object& screen, GameCode& game) {
  const ListWindow fund(screen, {.name = "WindowFund",
                                 .title_key = "fund.title",
                                 .ribbon = Palette::kOrange,
                                 .header = "FundHeaderBase",
                                 .header_clip_stem = "anim_fund_header",
                                 .list_length = kListLength});
  game.objectUIWindowFund = &fund.window;
  game.objectUIMoneyBaseInFund = fund.wallet[0];
  game.objectUITicketBaseInFund = fund.wallet[1];
  game.objectUITokenBaseInFund = fund.wallet[2];
  Bind(*fund.close, game, &GameCode::PushedButtonFundClose);

  // Lanes stand 276 apart and are 262 wide, which leaves 14 between them. Bind copies the handler
  // and the level, so the buttons don't depend on this local table.
  const Lane tracks[] = {
      {"Normal", "fund.normal", "fund", Palette::kTeal, -218, &GameCode::PushedButtonFundNormalGet,
       nullptr},
      {"Manager", "fund.manager", Pack::kManager.icon, Pack::kManager.tone, 58,
       &GameCode::PushedButtonFundManagerGet, &GameCode::PushedButtonFundManager},
      {"CEO", "fund.ceo", Pack::kCeo.icon, Pack::kCeo.tone, 334, &GameCode::PushedButtonFundCEOGet,
       &GameCode::PushedButtonFundCEO}};
  for (const Lane& track : tracks) AddTrack(*fund.content, game, track);
  AddSideGauge(*fund.content);

  // The offers are children of the window, not of the list, and come last so that they lie over
  // the lanes.
  AddPackOffer(fund.window, "PopupFundManagerBase", Pack::kManager, game,
               &GameCode::PushedButtonFundManagerClose);
  AddPackOffer(fund.window, "PopupFundCEOBase", Pack::kCeo, game,
               &GameCode::PushedButtonFundCEOClose);
}

}  // namespace tide
