/*
 * Builds the shop: a scrolling list with the daily stamps, three packs and the ticket packs, over
 * a foot with the ticket totals. AddShopWindow makes the list window first, then asks one Column
 * for the place of each section, so the order of those calls is the order on screen. The list's
 * length is known only after the last section. Packs and ticket packs share AddEntry, which ties a
 * product to the whole card.
 */
#include "content/play_ui/cards.h"
#include "engine/ui/ui_mask.h"

namespace tide {
namespace {

constexpr float kWidth = ListWindow::kListWidth;
constexpr float kGap = 20;
constexpr float kStampsHeight = 490;
// Enough for two rows of ticket packs: the second ends at 710, which leaves 20. A seventh pack
// would start a third row and need more.
constexpr float kTicketsHeight = 730;

struct TicketPack {
  std::string_view product;
  // Only printed on the card here; the purchase goes by the product.
  int tickets;
};
constexpr TicketPack kTicketPacks[] = {
    {DataCode::PRODUCT_TICKET10, 10}, {DataCode::PRODUCT_TICKET20, 20},
    {DataCode::PRODUCT_TICKET35, 35}, {DataCode::PRODUCT_TICKET60, 60},
    {DataCode::PRODUCT_TICKET90, 90}, {DataCode::PRODUCT_TICKET260, 260}};

// Hands out the places of the list's sections, from the top down.
struct Column {
  float length = 0;

  // Adds the section to the length, then gives the centre of its place. The first section, 490
  // high, gets y = -245 and fills 0 to -490; the length is then 510, which is where the next one
  // begins. Each call moves the column on, so call it once for each section.
  Placement Next(float height) {
    length += height + kGap;
    return At({0, kGap + height / 2 - length}, {kWidth, height}, Anchor::kTop);
  }
};

Object& AddSection(Object& content, std::string name, const Placement& place, const char* key) {
  Object& section = AddWell(content, std::move(name), place);
  AddCaption(section, "title", At({0, -46}, {800, 64}, Anchor::kTop), key, Inked(48));
  return section;
}

void AddStamp(Object& row, GameCode& game, int index) {
  const GameCode::Stamp& stamp = GameCode::kStamps[index];
  const std::string number = std::to_string(index);
  // Centres a row of four: stamps 0 to 3 stand at -333, -111, 111 and 333.
  const float x = (static_cast<float>(index) - 1.5f) * 222;
  const Placement place = At({x, 26}, {206, 270});
  Object& tile = AddImage(row, "Stamp" + number, place, CardFace(kWhite, 32)).Owner();
  // A stamp with tickets shows the ticket. The others take every second money drawing, so index 0
  // gets 1 and index 2 gets 5.
  AddIcon(tile, "icon", stamp.tickets ? "ticket" : "reward_money_" + std::to_string(index * 2 + 1),
          {0, 66}, 116);
  // The sum reads right only while a stamp gives either money or tickets, not both.
  AddText(tile, "amount", At({0, -22}, {180, 56}), std::to_string(stamp.money + stamp.tickets),
          Outlined(48));

  // The rules set the button's y, which counts from here.
  const Vec2 foot(0.5f, 0.435f);
  Bind(AddButton(row, "Btn" + number, At({x, 0}, {186, 82}, foot), Tone::kTake, "common.get"), game,
       &GameCode::PushedButtonShopDailyGet, index);
  // Same place as the tile but added after the button, so it covers both once it is shown.
  Object& taken =
      AddImage(row, "Get" + number, place, Plate(Palette::kInk.WithAlpha(0.45f), 32)).Owner();
  AddIcon(taken, "check", "check", {0, 0}, 130);
}

void AddDailyStamps(Object& content, GameCode& game, const Placement& place) {
  Object& row = AddSection(content, "DailyStamp", place, "shop.daily");
  row.Add<UiMask>();  // a button is put away by moving it far down
  for (int index = 0; index < MainCode::kDailyStamps; ++index) AddStamp(row, game, index);

  Object& wait = AddRect(row, "Sec", At({0, 66}, {880, 100}, Anchor::kBottom));
  AddIcon(wait, "icon", "clock", {44, 0}, 76, Anchor::kLeft);
  AddCaption(wait, "label", At({205, 0}, {220, 60}, Anchor::kLeft), "shop.next",
             Inked(38, Align::kStart));
  AddText(wait, "time", At({420, 0}, {190, 70}, Anchor::kLeft), "", Inked(56, Align::kStart));
  Bind(AddButton(wait, "btn_play", At({-160, 0}, {310, 100}, Anchor::kRight), Tone::kAd,
                 "shop.skip", "play"),
       game, &GameCode::PushedButtonShopDailyPlay);
}

// The whole entry takes the touch, so its "Btn_dummy" is only a picture.
Object& AddEntry(Object& parent, std::string name, const Placement& place, const Color& fill,
                 std::string_view product, const Placement& price) {
  Object& entry = AddImage(parent, std::move(name), place, CardFace(fill, 36)).Owner();
  SellWith(entry.Add<Button>(), product);
  Object& button = AddImage(entry, "Btn_dummy", price, ButtonFace(Tone::kTake)).Owner();
  // The larger inset at the bottom keeps the price clear of the button's lip.
  AddText(button, "num", Inset(18, kButtonLip + 4, 18, 4), "", Outlined(44));
  return entry;
}

void AddPackEntry(Object& content, std::string name, const Pack& pack, Column& column) {
  constexpr float kPerkPitch = 44;
  // The card grows with its perks: three make it 246 high. The last perk ends 26 above the bottom,
  // whatever their number.
  const Placement place = column.Next(114 + kPerkPitch * static_cast<float>(pack.perks.size()));
  Object& entry = AddEntry(content, std::move(name), place, Lerp(pack.tone, kWhite, 0.7f),
                           pack.product, At({-135, 4}, {220, 112}, Anchor::kRight));
  // The icon stays at 160 unless the card is low: with one perk the card is 158 high and the icon
  // 118.
  AddIcon(entry, "icon", pack.icon, {105, 4}, std::min(place.size.y - 40, 160.0f), Anchor::kLeft);
  AddCaption(entry, "title", At({440, -52}, {470, 66}, Anchor::kTopLeft), pack.title_key,
             Outlined(52, kWhite, Align::kStart));
  float y = -110;
  for (const Pack::Perk& perk : pack.perks) {
    AddIcon(entry, "perk", perk.icon, {228, y}, 44, Anchor::kTopLeft);
    AddCaption(entry, "label", At({468, y}, {410, 44}, Anchor::kTopLeft), perk.key,
               Inked(32, Align::kStart));
    y -= kPerkPitch;
  }
}

void AddTicketPacks(Object& content, const Placement& place) {
  Object& section = AddSection(content, "Tickets", place, "shop.tickets");
  for (int i = 0; const TicketPack& pack : kTicketPacks) {
    // Whole-number division gives the row: pack 4 is in column 1 of row 1, at x = 0 and y = -558.
    const Vec2 position((i % 3 - 1) * 298, -240 - i / 3 * 318);
    Object& entry = AddEntry(section, "Panel2_Ticket" + std::to_string(i),
                             At(position, {280, 304}, Anchor::kTop), kWhite, pack.product,
                             At({0, 66}, {236, 88}, Anchor::kBottom));
    // The loop's counter goes up here, in the middle of the body. The card's name above counts
    // from 0 and the drawing from 1, so "Panel2_Ticket0" shows "reward_ticket_1". A line added
    // below would already see the next index.
    AddIcon(entry, "icon", "reward_ticket_" + std::to_string(++i), {0, 72}, 136);
    AddText(entry, "amount", At({0, -10}, {240, 56}), "×" + std::to_string(pack.tickets),
            Outlined(48));
  }
}

void AddTicketTotal(Object& foot, std::string name, float x, std::string_view key) {
  // Three totals of 280 at a pitch of 310 leave 30 between them.
  Object& total = AddRect(foot, std::move(name), At({x, -6}, {280, 64}));
  AddIcon(total, "icon", "ticket", {30, 0}, 56, Anchor::kLeft);
  AddCaption(total, "label", Inset(66, 0, 110, 0), key, Inked(32, Align::kStart));
  AddText(total, "tmp", Inset(176, 0, 0, 0), "", Inked(40, Align::kStart));
}

}  // namespace

void AddShopWindow(Object& screen, GameCode& game) {
  const ListWindow shop(screen, {.name = "WindowShop",
                                 .title_key = "shop.title",
                                 .ribbon = Palette::kTeal,
                                 .header = "ShopHeaderBase",
                                 .header_clip_stem = "anim_shop_header",
                                 .foot_height = 80});
  game.objectUIWindowShop = &shop.window;
  game.objectUIMoneyBaseInShop = shop.wallet[0];
  game.objectUITicketBaseInShop = shop.wallet[1];
  game.objectUITokenBaseInShop = shop.wallet[2];
  Bind(*shop.close, game, &GameCode::PushedButtonShopClose);

  Object& content = *shop.content;
  Column column;
  AddDailyStamps(content, game, column.Next(kStampsHeight));
  AddPackEntry(content, "VipPack", Pack::kVip, column);
  AddPackEntry(content, "AdsFreePack", Pack::kAdsFree, column);
  AddPackEntry(content, "NoAds", Pack::kNoAds, column);
  AddTicketPacks(content, column.Next(kTicketsHeight));
  // Set after all sections have taken their places. The length includes one gap below the last of
  // them.
  content.Get<UiRect>().size.y = column.length;

  // The list window has made this foot, which is found by its name.
  Object& foot = shop.window.Child("Under");
  AddTicketTotal(foot, "TotalTickets", -300, "shop.total");
  AddTicketTotal(foot, "FreeTickets", 10, "shop.free");
  AddTicketTotal(foot, "PaidTickets", 320, "shop.paid");
}

}  // namespace tide
