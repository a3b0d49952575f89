#pragma once

#include <map>
#include <vector>

#include "driver/game_driver.h"

namespace tide {

class AgentCode;
class GameCode;

// Watches a game frame by frame. It times the stages, and logs an error for a count that is
// outside its limits.
class Referee {
 public:
  // Seconds of play on the stage; 0 for what has not happened.
  struct StageTimes {
    double played = 0;
    double first_sale = 0;
    double clear = 0;
    double complete = 0;
    double longest_wait = 0;
    double last_purchase = 0;
    int purchases = 0;
  };

  explicit Referee(GameDriver& driver) : driver_(driver) {}

  void Watch();
  // Over all stages.
  int Purchases() const;
  // Whether the first `count` stages have all their points.
  bool Completed(int count) const;

  std::array<StageTimes, DataCode::USE_MAP_MAX> stages;
  int stuck_agents = 0;

 private:
  void Time(const GameCode& game, double seconds);
  void CheckCounts(const GameCode& game);
  void CheckAgents(const GameCode& game, double seconds);

  GameDriver& driver_;
  std::int64_t last_frame_ = 0;
  // How long each agent has been on its way.
  std::map<const AgentCode*, double> walking_;
};

}  // namespace tide
