#include "game/Design_Brimwell/Script/random_move.h"
#include "support/game_test.h"

namespace tide {
namespace {

constexpr int kIceFloe = 6;

class Wanderers : public GameTest {};

// The penguins of the ice floe stroll about their spots on the guests' ground, and stay near them.
TEST_F(Wanderers, StrollNearWhereTheyWerePut) {
  game.Start(PreparedSave().With("data_map_index", kIceFloe).With("data_open[6]", 2));
  std::vector<Object*> strollers;
  std::vector<Vec3> starts;
  game.GetWorld().ForEachObject([&](Object& object) {
    if (object.Find<brimwell::RandomMove>() == nullptr) return;
    strollers.push_back(&object);
    starts.push_back(object.Position());
  });
  ASSERT_FALSE(strollers.empty());

  float longest_walk = 0;
  for (int second = 0; second < 40; ++second) {
    game.RunFor(1s);
    for (std::size_t i = 0; i < strollers.size(); ++i) {
      const brimwell::RandomMove& stroll = *strollers[i]->Find<brimwell::RandomMove>();
      const Vec3 home = stroll.central->Position();
      const Vec3 from_home = strollers[i]->Position() - home;
      // The agent may round a point off the ground to the nearest one on it.
      EXPECT_LE(std::hypot(from_home.x, from_home.z), stroll.radius * std::sqrt(2.0f) + 1);
      longest_walk = std::max(longest_walk, glm::distance(strollers[i]->Position(), starts[i]));
    }
  }
  EXPECT_GT(longest_walk, 1);
}

}  // namespace
}  // namespace tide
