#pragma once

// What several windows of the play scene have in common.

#include "content/play_ui/parts.h"

namespace tide {

// A group that is unseen, and takes no touches, until a clip fades it in.
Object& AddFadedGroup(Object& parent, std::string name, const Placement& placement);
// A hidden window whose child `card` pops up whenever it is shown.
Object& AddPopUpWindow(Object& screen, std::string name, const std::string& card);
// A hidden window whose child "base" comes and goes by the clips `clip_stem` + "_in" and "_out".
Object& AddOfferWindow(Object& screen, std::string name, const std::string& clip_stem);

// Clips for an object with a UiGroup: it fades as a whole while `parts` move in from, or out to,
// `away`.
Clip SlideIn(std::initializer_list<const char*> parts, const Vec2& away);
Clip SlideOut(std::initializer_list<const char*> parts, const Vec2& away);

// A floating icon before turning rays, `position` from the top of `parent`.
void AddPrize(Object& parent, std::string_view icon, const Vec2& position, float size);
// A recess in a card.
Object& AddWell(Object& parent, std::string name, const Placement& placement);
// The prize and the sentence `key` under it, at the top of a card.
void AddPitch(Object& card, std::string_view icon, std::string_view key);
// Wells side by side, `y` above the bottom of `panel`, each with a "text" for the rules to write.
void AddFigures(Object& panel, float y, std::initializer_list<const char*> names);

using Handler = void (GameCode::*)();
// "btn_play" and "btn_ticket", from the bottom of `panel`. The rules place the first.
void AddAdOrTicket(Object& panel, const Placement& ticket_place, GameCode& game, Handler by_ad,
                   Handler by_ticket);

// A tall window with a "Scroll View" on its "card", and the wallet on a header above it.
struct ListWindow {
  static constexpr float kListWidth = 930;

  struct Plan {
    const char* name;
    const char* title_key;
    Color ribbon;
    const char* header;
    std::string header_clip_stem;
    float list_length = 0;
    float foot_height = 0;  // of the strip "Under" below the list
  };

  ListWindow(Object& screen, const Plan& plan);

  Object& window;
  Object* content;
  Button* close;
  std::array<Object*, 3> wallet;
};

// Something that the store sells, and what comes with it.
struct Pack {
  struct Perk {
    const char* icon;
    const char* key;
  };

  std::string_view product;
  const char* title_key;
  const char* icon;
  Color tone;
  std::vector<Perk> perks;

  static const Pack kNoAds, kVip, kAdsFree, kManager, kCeo;
};

// Makes `button` ask the store for `product`.
void SellWith(Button& button, std::string_view product);
// A pop-up with the card "mat" and its price button "mat/Btn", in the state "STATE_OFF".
Object& AddPackOffer(Object& parent, std::string name, const Pack& pack, GameCode& game,
                     Handler close);

}  // namespace tide
