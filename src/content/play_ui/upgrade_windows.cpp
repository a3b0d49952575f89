/*
 * Builds the two upgrade sheets, one for the staff and one for the player, and hands them to the
 * game in that order. AddSheet makes the faded group, its card and its close button, then stacks
 * the rows it is given. AddRow tells the shared button handlers what was pressed through a text
 * argument made from the owner and the row's name.
 */
#include "content/play_ui/cards.h"

namespace tide {
namespace {

constexpr float kRowPitch = 160;
constexpr Vec2 kSheetSize{1020, 610};

// `name` is both the name of the row's object and the second half of the handlers' argument, while
// `key` is only the text to show.
struct Row {
  std::string name;
  const char* icon;
  const char* key;
};

void AddRow(Object& window, GameCode& game, const std::string& owner, const Row& plan, float y) {
  Object& row = AddWell(window, plan.name, At({0, y}, {950, kRowPitch - 14}, Anchor::kTop));
  AddIcon(row, "icon", plan.icon, {76, 0}, 116, Anchor::kLeft);
  AddCaption(row, "label", At({295, 28}, {290, 56}, Anchor::kLeft), plan.key,
             Inked(44, Align::kStart));
  Object& gauge = AddRect(row, "Gauge", At({176, -32}, Vec2(0), Anchor::kLeft));
  // The cells are named by their index from 0. They are 50 wide and 56 apart, which leaves gaps of
  // 6.
  for (int cell = 0; cell < GameCode::kTopUpgradeLevel; ++cell) {
    AddImage(gauge, std::to_string(cell), At({cell * 56, 0}, {50, 36}), Plate(kWhite, 12));
  }

  // For example "Staff,Speed" or "Myself,Profit".
  const std::string argument = owner + "," + plan.name;
  // The ad button and the ticket button share this place, and also their handler and argument.
  const Placement free = At({-380, 0}, {230, 116}, Anchor::kRight);
  Bind(AddPriceButton(row, "btn_play", free, Tone::kAd, "play"), game,
       &GameCode::PushedButtonUpgradePlay, argument);
  Bind(AddButton(row, "btn_ticket", free, Tone::kTicket, "common.use_ticket", "ticket"), game,
       &GameCode::PushedButtonUpgradePlay, argument);
  Bind(AddPriceButton(row, "btn_money", At({-135, 0}, {240, 116}, Anchor::kRight), Tone::kTake,
                      "money"),
       game, &GameCode::PushedButtonUpgradeMoney, argument);
}

// A sheet that leaves the rest of the screen to the stick.
Object* AddSheet(Object& screen, GameCode& game, const std::string& owner, const char* title_key,
                 const Color& ribbon, std::initializer_list<Row> rows) {
  // Half the height is added because the place gives the centre: the lower edge lies 10 above the
  // banner strip.
  const Placement place =
      At({0, kBannerStrip + 10 + kSheetSize.y / 2}, kSheetSize, Anchor::kBottom);
  Object& window = AddFadedGroup(screen, "WindowUpgrade" + owner, place);
  window.SetActive(false);
  window.Add<ClipPlayer>().AddAutoplay("in", SlideIn({""}, {0, -300}));
  Object& card = AddCard(window, "card", At({0, 0}, kSheetSize), title_key, ribbon);
  Bind(AddCloseButton(card), game, &GameCode::PushedButtonUpgradeClose);
  // Rows are centred at -172, -332 and -492. The last ends at -565 of 610, so a fourth would not
  // fit.
  float y = -172;
  for (const Row& row : rows) {
    AddRow(window, game, owner, row, y);
    y -= kRowPitch;
  }
  return &window;
}

}  // namespace

void AddUpgradeWindows(Object& screen, GameCode& game) {
  const Row speed{"Speed", "speed_up", "upgrade.speed"};
  const Row capacity{"Capacity", "cart", "upgrade.capacity"};
  game.objectUIWindowUpgrade = {
      AddSheet(screen, game, "Staff", "upgrade.staff", Palette::kBlue,
               {{"Add", "add_staff", "upgrade.add"}, speed, capacity}),
      AddSheet(screen, game, "Myself", "upgrade.myself", Palette::kOrange,
               {speed, capacity, {"Profit", "profit", "upgrade.profit"}})};
}

}  // namespace tide
