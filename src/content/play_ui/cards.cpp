/*
 * Builds what the windows of the play scene share: hidden windows with their clips, the contents
 * of cards, the tall list window and the offers of packs. Clips find what they move by the child's
 * name, so the name given to an object has to match the one given to its clip. An offer turns the
 * data of a Pack into a card, whose price button SellWith ties to the store.
 */
#include "content/play_ui/cards.h"

#include "content/store/store.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"

namespace tide {
namespace {

constexpr float kSlideInTime = 0.32f;
constexpr float kSlideOutTime = 0.2f;

constexpr Vec2 kListCardSize{1000, 1460};
constexpr float kListCardY = -30;
// Above the list, for the ribbon, and below it, for the card's lip.
constexpr float kListHeadroom = 96;
constexpr float kListFootroom = 44;
constexpr float kHeaderHeight = 144;

}  // namespace

Object& AddFadedGroup(Object& parent, std::string name, const Placement& placement) {
  return AddRect(parent, std::move(name), placement).Add<UiGroup>(0).Owner();
}

Object& AddPopUpWindow(Object& screen, std::string name, const std::string& card) {
  Object& window = AddWindow(screen, std::move(name));
  // Hidden before the autoplaying clip is added, so that the clip waits until the window is shown.
  window.SetActive(false);
  window.Add<ClipPlayer>().AddAutoplay("in", PopIn(card));
  return window;
}

Object& AddOfferWindow(Object& screen, std::string name, const std::string& clip_stem) {
  Object& window = AddWindow(screen, std::move(name));
  window.SetActive(false);
  // The clips move a child "base" that does not exist yet. The caller has to add it under that
  // very name.
  window.Add<ClipPlayer>()
      .Add(clip_stem + "_in", PopIn("base"))
      .Add(clip_stem + "_out", PopOut("base"));
  return window;
}

Clip SlideIn(std::initializer_list<const char*> parts, const Vec2& away) {
  // The group is opaque at 0.16 s, while its parts travel until 0.32 s and overshoot a little
  // before they settle.
  Clip clip = Clip::Once(kSlideInTime).Alpha("", {{0, 0.01f}, {kSlideInTime / 2, 1}});
  for (const char* part : parts) {
    clip.Offset(part, {{0, Vec3(away, 0)}, {kSlideInTime, Vec3(0), Ease::kOutBack}});
  }
  return clip;
}

Clip SlideOut(std::initializer_list<const char*> parts, const Vec2& away) {
  // Short of opaque from its first pose, so that it takes no more input.
  Clip clip = Clip::Once(kSlideOutTime).Alpha("", {{0, 0.99f}, {kSlideOutTime, 0, Ease::kInQuad}});
  for (const char* part : parts) {
    clip.Offset(part, {{0, Vec3(0)}, {kSlideOutTime, Vec3(away, 0), Ease::kInQuad}});
  }
  return clip;
}

void AddPrize(Object& parent, std::string_view icon, const Vec2& position, float size) {
  Object& prize = AddRect(parent, "prize", At(position, Vec2(0), Anchor::kTop));
  // Added before the icon so as to lie behind it, and kept out of the idle motion, which moves the
  // icon alone. A size of 250 gives rays of 400.
  AddRays(prize, {0, 0}, size * 1.6f, Palette::kSun);
  AddIcon(prize, "icon", icon, {0, 0}, size)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 2.4f, .bob = {0, 8}, .sway = 3});
}

Object& AddWell(Object& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), placement, Plate(kWell, 36)).Owner();
}

void AddPitch(Object& card, std::string_view icon, std::string_view key) {
  AddPrize(card, icon, {0, -270}, 250);
  AddCaption(card, "pitch", At({0, -510}, {760, 120}, Anchor::kTop), key, Paragraph(44));
}

void AddFigures(Object& panel, float y, std::initializer_list<const char*> names) {
  constexpr float kPitch = 360;
  const float width = names.size() == 1 ? 480 : kPitch - 30;
  // Centres the row: two names go to -180 and 180, a single one to 0. With no names the loop never
  // reads x, for which size() - 1 has wrapped round.
  float x = -kPitch * static_cast<float>(names.size() - 1) / 2;
  for (const char* name : names) {
    Object& well = AddWell(panel, name, At({x, y}, {width, 170}, Anchor::kBottom));
    TextStyle style = Inked(96);
    style.line_height = 1.05f;
    AddText(well, "text", Inset(16, 6, 16, 10), "", style);
    x += kPitch;
  }
}

void AddAdOrTicket(Object& panel, const Placement& ticket_place, GameCode& game, Handler by_ad,
                   Handler by_ticket) {
  // Both buttons start out at `ticket_place`, one over the other, until the first is moved.
  Bind(AddButton(panel, "btn_play", ticket_place, Tone::kAd, "common.free", "play"), game, by_ad);
  Bind(AddButton(panel, "btn_ticket", ticket_place, Tone::kTicket, "common.use_ticket", "ticket"),
       game, by_ticket);
}

ListWindow::ListWindow(Object& screen, const Plan& plan) : window(AddWindow(screen, plan.name)) {
  close = &AddCloseButton(
      AddCard(window, "card", At({0, kListCardY}, kListCardSize), plan.title_key, plan.ribbon));
  // Without a foot, the bottom is -30 - 730 + 44 = -716 and the height 1460 - 96 - 44 = 1320. A
  // foot of 200 cuts the list to 1120 and raises its middle from -56 to 44, which makes room for
  // "Under".
  const float bottom = kListCardY - kListCardSize.y / 2 + kListFootroom;
  const float height = kListCardSize.y - kListHeadroom - kListFootroom - plan.foot_height;
  const Placement list = At({0, bottom + plan.foot_height + height / 2}, {kListWidth, height});
  content =
      &AddScrollView(window, "Scroll View", list, ScrollView::Axis::kVertical, plan.list_length)
           .Content()
           .Owner();
  AddRect(window, "Under", At({0, bottom + plan.foot_height / 2}, {kListWidth, plan.foot_height}));
  // These are siblings in the window, so each has to be named for them to move as one. The
  // variable also keeps the list's array alive for both calls.
  const auto parts = {"card", "Scroll View", "Under"};
  AddShowStates(window, SlideIn(parts, {0, -260}), SlideOut(parts, {0, -260}));

  // It hides the HUD's own bars, and reaches up under a notch.
  Object& header = AddFadedGroup(window, plan.header, Inset());
  // Its bottom edge is 144 below the top of the header and it is 600 tall, so 456 of it lie above
  // that top.
  AddImage(header, "band",
           {{0, -kHeaderHeight}, {200, 600}, Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottom},
           ButtonFace(plan.ribbon));
  wallet = AddWallet(header);
  header.Add<ClipPlayer>()
      .Add(plan.header_clip_stem + "_in", SlideIn({""}, {0, kHeaderHeight}))
      .Add(plan.header_clip_stem + "_out", SlideOut({""}, {0, kHeaderHeight}));
}

// The packs hold vectors and are set up at run time, before main in the usual case, so a static
// initialiser in another file must not count on them.
const Pack Pack::kNoAds{DataCode::PRODUCT_NOADS,
                        "store.noads",
                        "no_ads",
                        Palette::kTeal,
                        {{"check", "pack.no_breaks"}}};
const Pack Pack::kVip{DataCode::PRODUCT_VIP_PACK,
                      "store.vip_pack",
                      "crown",
                      Tone::kRare,
                      {{"no_ads", "pack.no_breaks"},
                       {"boots", "pack.speed"},
                       {"profit", "pack.sales"},
                       {"ticket", "pack.vip_tickets"}}};
const Pack Pack::kAdsFree{
    DataCode::PRODUCT_ADS_FREE_PACK,
    "store.ads_free_pack",
    "no_ads",
    Palette::kBlue,
    {{"no_ads", "pack.no_breaks"}, {"profit", "pack.sales"}, {"ticket", "pack.ads_free_tickets"}}};
const Pack Pack::kManager{DataCode::PRODUCT_FUND_MANAGER,
                          "store.fund_manager",
                          "briefcase",
                          Palette::kBlue,
                          {{"fund", "pack.manager_track"}, {"look_1", "pack.manager_look"}}};
const Pack Pack::kCeo{DataCode::PRODUCT_FUND_CEO,
                      "store.fund_ceo",
                      "crown",
                      Tone::kRare,
                      {{"fund", "pack.ceo_track"}, {"look_2", "pack.ceo_look"}}};

void SellWith(Button& button, std::string_view product) {
  // The lambda keeps a view of `product`, not a copy, so the characters have to outlive the
  // button's connection.
  button.clicked.connect([&button, product] { StartPurchase(button.GetWorld(), product); });
}

Object& AddPackOffer(Object& parent, std::string name, const Pack& pack, GameCode& game,
                     Handler close) {
  constexpr float kPerkPitch = 122;
  Object& window = AddWindow(parent, std::move(name));
  // The card grows by one pitch per perk: 842 for one, 1208 for four. The gap between the last row
  // and the price button thus stays at 48.
  const Vec2 size(880, 720 + kPerkPitch * static_cast<float>(pack.perks.size()));
  Object& card = AddCard(window, "mat", At({0, 40}, size), pack.title_key, pack.tone);
  AddPrize(card, pack.icon, {0, -270}, 250);
  float y = -530;
  for (const Pack::Perk& perk : pack.perks) {
    Object& row = AddWell(card, "perk", At({0, y}, {760, 108}, Anchor::kTop));
    AddIcon(row, "icon", perk.icon, {66, 0}, 92, Anchor::kLeft);
    AddCaption(row, "label", Inset(136, 0, 20, 0), perk.key, Inked(44, Align::kStart));
    y -= kPerkPitch;
  }
  SellWith(AddPriceButton(card, "Btn", At({0, 135}, {460, 150}, Anchor::kBottom), Tone::kTake),
           pack.product);
  Bind(AddCloseButton(card), game, close);
  AddShowStates(window, PopIn("mat"), PopOut("mat"));
  return window;
}

}  // namespace tide
