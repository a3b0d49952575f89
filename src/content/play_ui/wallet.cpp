#include "content/play_ui/parts.h"
#include "engine/ui/ui_particles.h"

namespace tide {
namespace {

constexpr float kBarY = -68;
constexpr float kBarHeight = 76;

// The rules set the x of each bar, and of the end of its flight, to make room for the icon ad.
// Each therefore hangs in a slot that brings its usual x to where it is wanted.
struct Currency {
  const char* name;
  const char* icon;
  float centre;  // from the right edge
  float width;
};
constexpr Currency kCurrencies[] = {
    {"Money", "money", -152, 264}, {"Ticket", "ticket", -440, 220}, {"Token", "token", -680, 170}};

Object& AddFlight(Object& attraction, std::string_view icon, UiRect& goal) {
  Object& flight = AddRect(attraction, "Particle Image", At({0, 0}, Vec2(0)));
  flight.SetActive(false);
  flight.Add<UiParticles>(Sprite::Icon(icon), goal);
  return flight;
}

Object* AddCurrencyFlight(Object& screen, int index) {
  const Currency& currency = kCurrencies[index];
  const float usual_x = GameCode::kBarLayouts[0].targets[index];
  Object& attraction = AddRect(screen, std::string("CoinAttraction") + currency.name);
  Object& target = AddRect(attraction, "Target", At({usual_x, kBarY}, Vec2(0), Anchor::kTopRight));
  const float icon_x = currency.centre - currency.width / 2 + kBarHeight * 0.3f;
  AddFlight(attraction, currency.icon,
            AddRect(target, "icon", At({icon_x - usual_x, 0}, Vec2(0))).Get<UiRect>());
  return &attraction;
}

}  // namespace

std::array<Object*, 3> AddWallet(Object& parent) {
  std::array<Object*, 3> bars{};
  for (int index = 0; const Currency& currency : kCurrencies) {
    const float usual_x = GameCode::kBarLayouts[0].bars[index];
    Object& slot = AddRect(parent, std::string(currency.name) + "Slot",
                           At({currency.centre - usual_x, kBarY}, Vec2(0), Anchor::kTopRight));
    bars[index++] = &AddCurrencyBar(slot, std::string(currency.name) + "Base",
                                    At({usual_x, 0}, {currency.width, kBarHeight}), currency.icon);
  }
  return bars;
}

void AddCoinFlights(Object& screen, GameCode& game) {
  game.objectCoinAttraction = &AddRect(screen, "CoinAttraction");
  AddFlight(*game.objectCoinAttraction, "star", game.objectUICompleteGauge->Get<UiRect>("star"))
      .Get<UiParticles>()
      .count = 6;
  game.objectCoinAttraction2 = AddCurrencyFlight(screen, 0);
  game.objectCoinAttraction3 = AddCurrencyFlight(screen, 1);
  game.objectCoinAttraction4 = AddCurrencyFlight(screen, 2);
}

}  // namespace tide
