/*
 * Hangs one looping particle emitter over the middle of the shop, with colours, rate, size and
 * wind from the table row that the scenery's `weather` names. Without that key nothing is added,
 * and a name that is not in the table is reported as a failure of the entry.
 */
#include "content/stages/weather.h"

#include "content/models/modelling.h"
#include "content/palette.h"
#include "engine/particles/particle_system.h"

namespace tide {
namespace {

using P = Palette;

constexpr float kLifetime = 5;
// Specks appear anywhere from the middle out to this radius.
constexpr float kReach = 42;

struct Weather {
  std::string_view name;
  std::vector<Color> colors;
  float rate;
  float size;
  Vec3 wind;
  bool tumbles = false;
};

MeshPtr Speck(bool tumbles) {
  return Model([=](MeshBuilder& b) {
    b.Glow().Shadows(Shadow::kNone);
    if (tumbles) {
      // A flat leaf shape, 1 by 0.6, which the emitter spins. The other kinds are discs turned to
      // the camera.
      b.Blade({{-0.5f, 0, 0}, {0, 0, -0.3f}, {0.5f, 0, 0}, {0, 0, 0.3f}}, kWhite);
    } else {
      b.Disc(0.5f, kWhite, {.turn = kToCamera, .sides = 6});
    }
  });
}

}  // namespace

void AddWeather(Object& stage, const StageTable& scenery, const Terrain& terrain) {
  static const Weather kWeathers[] = {
      {"leaves", {P::kOrange, P::kCoral, P::kSun}, 24, 0.6f, {1, -1.4f, 0}, true},
      {"snow", {kWhite}, 48, 0.24f, {0.5f, -1.5f, 0}},
      {"fireflies", {Rgb(0xF4FF8A)}, 26, 0.2f, {0, 0.2f, 0}},
      {"embers", {P::kOrange, P::kSun}, 36, 0.2f, {0.6f, 1.1f, 0}}};
  if (!scenery.Has("weather")) return;
  const Weather& weather = KindOf(kWeathers, scenery, "weather");
  // What falls starts just high enough to land as it ends.
  const float height = std::max(-weather.wind.y * kLifetime, 1.0f);
  // Leaves start at 1.4 * 5 = 7 and snow at 7.5. Fireflies and embers rise, so their product is
  // negative and they start at 1.
  Object& air = stage.AddChild("Weather", AtHeight(terrain.Shop().Center(), height));
  const Emitter emitter{.mesh = Speck(weather.tumbles),
                        .colors = weather.colors,
                        .rate = weather.rate,
                        .looping = true,
                        .lifetime = {kLifetime},
                        .radius = {0, kReach},
                        .angle = {60, 120},
                        .speed = {0.1f, 0.5f},
                        .velocity = weather.wind,
                        .spin = {weather.tumbles ? 160.0f : 0},
                        .size = {weather.size, weather.size * 1.5f},
                        .peak = 0.4f};
  air.Add<ParticleSystem>(std::vector{emitter}).play_on_enable = true;
}

}  // namespace tide
