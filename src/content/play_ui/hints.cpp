/*
 * Builds three hints that lie under the rest of the interface: the guide's messages, the steering
 * hint and the note about tokens. AddHints puts them under one root and gives the game one object
 * for each. AddNote draws the card that the guide and the token hint share.
 */
#include "content/play_ui/cards.h"

namespace tide {
namespace {

struct Hint {
  int code;
  const char* icon;
};

// One for each code that the shopkeeper's guide can give. Its text is "hint.no<code>".
constexpr Hint kHints[] = {{0, "money"},      {10, "door"},   {20, "table"},   {30, "machine"},
                           {35, "fish"},      {37, "fish"},   {40, "shop"},    {50, "goods_out"},
                           {60, "goods_in"},  {70, "sell"},   {80, "dirt"},    {90, "trash"},
                           {100, "upgrade"},  {110, "table"}, {115, "worker"}, {120, "staff"},
                           {130, "upgrade"},  {140, "car"},   {150, "box"},    {160, "goods_out"},
                           {170, "goods_in"}, {180, "box"},   {190, "car"},    {195, "sell"}};

// It fits between the two columns of the HUD.
Object& AddNote(Object& parent, std::string name, std::string_view icon, std::string_view key) {
  // The icon ends 134 from the left and the text starts at 144. The text gets a height of 116,
  // enough for two lines of 48 but not for a third.
  Object& note =
      AddImage(parent, std::move(name), At({0, 0}, {700, 150}), CardFace(kCream, 44)).Owner();
  AddIcon(note, "icon", icon, {80, 5}, 108, Anchor::kLeft);
  TextStyle style = Paragraph(40);
  style.line_height = 1.2f;
  AddCaption(note, "label", Inset(144, 22, 24, 12), key, style);
  return note;
}

Object* AddGuideMessages(Object& hints) {
  Object& messages = AddRect(hints, "ArrowLookingWithMessage");
  Object& base = AddRect(messages, "base", At({0, -345}, Vec2(0), Anchor::kTop));
  // Code 35 makes the object "no35" with the text "hint.no35". All notes are stacked on one spot
  // and start hidden, so showing two together would put one over the other.
  for (const Hint& hint : kHints) {
    const std::string name = "no" + std::to_string(hint.code);
    AddNote(base, name, hint.icon, "hint." + name).SetActive(false);
  }
  // The clip belongs to the shared base, so one clip serves whichever note is on. The easing
  // overshoots full size before it settles.
  base.Add<ClipPlayer>().Add("anim_arrow_looking_with_message",
                             Clip::Once(0.35f).Scale("", {{0, 0.4f}, {0.35f, 1, Ease::kOutBack}}));
  return &messages;
}

Object* AddSteeringHint(Object& hints) {
  Object& hint = AddRect(hints, "Mugen", At({0, -330}, Vec2(0)));
  AddIcon(hint, "track", "infinity", {0, 0}, 340);
  // The hand moves by itself, one round in 2.4 seconds, with no clip to start.
  AddIcon(hint, "hand", "finger", {16, -80}, 170)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 2.4f, .loop = {136, 54}});
  AddCaption(hint, "label", At({0, 140}, {700, 90}), "hint.steer", Outlined(64));
  return &hint;
}

Object* AddTokenHint(Object& hints) {
  Object& hint = AddFadedGroup(hints, "TokenInfo", At({0, -260}, Vec2(0)));
  AddNote(hint, "base", "token", "hint.token");
  // Both clips find the note by the name "base", which has to match the one given to AddNote.
  AddShowStates(hint, PopIn("base"), PopOut("base"));
  return &hint;
}

}  // namespace

void AddHints(Object& screen, GameCode& game) {
  Object& hints = AddRect(screen, "Hints");
  game.objectUIArrowLookingWithMessage = AddGuideMessages(hints);
  game.objectUIMugen = AddSteeringHint(hints);
  game.objectUITokenInfo = AddTokenHint(hints);
}

}  // namespace tide
