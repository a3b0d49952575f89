/*
 * Builds the window in which the player picks a look: a titled card, a sideways list with one
 * panel per skin, a live preview, and a cover that celebrates a newly gained look. AddSkinWindow
 * makes the window and hands it to the game, then AddList sizes the list from
 * MyselfCode::skin_types and calls AddPanel for the skins in index order. That index ties
 * everything together, since it picks the icon, the text keys and the argument of the button
 * handlers. The animations refer to the parts by name, so a renamed part must be renamed there
 * too.
 */
#include "content/play_ui/cards.h"
#include "engine/ui/scroll_view.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr Vec2 kCardSize{1000, 1420};
constexpr float kCardY = -20;
constexpr Vec2 kListSize{950, 440};
// The rules count on small steps between the panels. The list is magnified to spread them out,
// and each panel is shrunk by as much.
constexpr float kListScale = 1.9f;
// Cancels the magnification: 1.9 times 1/1.9 is 1, so a focused panel shows at its nominal 260 by
// 380. A resting one shows at 0.84 of that, about 218 by 319.
constexpr float kFocusedScale = 1 / kListScale;
constexpr float kRestingScale = 0.84f / kListScale;

// A type of 0 marks a slot with no skin to offer.
bool Offered(int skin) { return MyselfCode::skin_types[skin] != 0; }

void AddPanel(Object& content, GameCode& game, int skin) {
  const std::string number = std::to_string(skin);
  // Half the unmagnified width of the list, 950 / 1.9 / 2 = 250, puts skin 0 in the middle of the
  // view before any scrolling.
  const float x = kListSize.x / kListScale / 2 + GameCode::kSkinPanelPitch * skin;
  Object& panel = AddRect(content, "Panel_Skin" + number, At({x, 0}, {260, 380}, Anchor::kLeft));
  // A slot that is not offered still gets its panel, only hidden, so that panel numbers and skin
  // indices stay the same.
  panel.SetActive(Offered(skin));
  Bind(panel.Add<Button>(), game, &GameCode::PushedButtonSkinSelect, skin);
  panel.Add<ClipPlayer>()
      .Add("anim_skin_panel_size_normal", Clip::Once(0).Scale("", {{0, kRestingScale}}))
      .Add("anim_skin_panel_size_zoom",
           Clip::Once(0.2f).Scale("", {{0, kRestingScale}, {0.2f, kFocusedScale, Ease::kOutBack}}));
  // The same scale as the first key of both clips, so that nothing jumps when one of them starts.
  panel.SetLocalScale(Vec3(kRestingScale));

  AddImage(panel, "Sel", Inset(-14), Plate(Palette::kSun, 50));
  AddImage(panel, "face", Inset(), CardFace(kWhite, 38));
  AddIcon(panel, "look", Offered(skin) ? "look_" + number : "look_unknown", {0, 74}, 196);
  const Placement foot = At({0, -120}, {220, 96});
  if (Offered(skin)) {
    AddCaption(panel, "name", At({0, -46}, {230, 46}), "skin.name" + number, Inked(34));
  }
  Object& key = AddIcon(panel, "Key", "lock", {-44, -48}, 68, Anchor::kTopRight).Owner();
  if (Offered(skin) && MyselfCode::skin_types[skin] != MyselfCode::kTokenSkin) {
    // Under the lock, so that it shows for as long as the look is not owned.
    AddCaption(key, "source", At({-86, -262}, foot.size), "skin.source" + number, Paragraph(28));
  }
  // The box, the price button and the source text all sit on `foot`. The text hangs from the lock,
  // whose centre is at (86, 142) in the panel, so its offset of (-86, -262) leads back to (0,
  // -120).
  Object& box =
      AddImage(panel, "Checkbox", At(foot.position, Vec2(76)), OutlinedPlate(kWell, 22)).Owner();
  AddIcon(box, "Check", "check", {6, 6}, 86);
  Bind(AddPriceButton(panel, "Button", foot, Tone::kRare, "token"), game,
       &GameCode::PushedButtonSkinAddTokenButton, skin);
  Object& news = AddImage(panel, "New", At({58, -12}, {128, 56}, Anchor::kTopLeft),
                          OutlinedPlate(Tone::kClose))
                     .Owner();
  AddCaption(news, "label", Inset(12, 6, 12, 4), "common.new", {.size = 32});
}

void AddList(Object& window, GameCode& game) {
  // Divided by the scale that is applied below, so that the list ends up covering 950 by 440: here
  // it is 500 by about 232.
  const Vec2 size = kListSize / kListScale;
  // The number of steps from the first offered skin to the last. This holds while the offered
  // skins come first in the array, without gaps.
  const auto last = std::ranges::count_if(MyselfCode::skin_types, std::identity()) - 1;
  ScrollView& list =
      AddScrollView(window, "Scroll View", At({0, -470}, size), ScrollView::Axis::kHorizontal,
                    size.x + GameCode::kSkinScrollStep * static_cast<float>(last));
  list.snap = GameCode::kSkinScrollStep;
  list.Owner().SetLocalScale(Vec3(kListScale));
  for (int skin = 0; skin < MyselfCode::kSkins; ++skin)
    AddPanel(list.Content().Owner(), game, skin);
}

}  // namespace

void AddSkinWindow(Object& screen, GameCode& game) {
  constexpr Vec2 kPreviewPosition{0, 200};
  Object& window = AddWindow(screen, "WindowSkin");
  game.objectUIWindowSkin = &window;
  Object& card = AddCard(window, "card", At({0, kCardY}, kCardSize), "skin.title", Tone::kRare);
  // The card's own offset cancels out, which keeps the backdrop at y 180 in the window, 20 below
  // the preview, whatever kCardY is.
  Object& backdrop =
      AddImage(card, "backdrop", At(kPreviewPosition - Vec2(0, kCardY + 20), {920, 820}),
               Plate(Palette::kGlass, 44))
          .Owner();
  AddRays(backdrop, {0, 0}, 800);
  Bind(AddCloseButton(card), game, &GameCode::PushedButtonSkinClose);
  AddList(window, game);

  // While a new look is shown off, nothing else can be pressed.
  Image& cover = AddImage(window, "RedCover", Inset(-400), {}, Palette::kCoral);
  cover.blocks_touches = true;
  AddRays(cover.Owner(), kPreviewPosition, 1700, Palette::kSun);
  AddCaption(cover.Owner(), "label", At({0, -400}, {960, 130}), "skin.unlocked", Outlined(96));
  cover.Owner().SetActive(false);

  // Belongs to the window and not to the card, and is added after the cover, so that the look can
  // still be seen while the cover is up.
  AddImage(window, "Preview", At(kPreviewPosition, Vec2(860)), AddSkinPreview(game));
  const auto parts = {"card", "Scroll View", "Preview"};
  AddShowStates(window, SlideIn(parts, {0, -260}), SlideOut(parts, {0, -260}));
}

}  // namespace tide
