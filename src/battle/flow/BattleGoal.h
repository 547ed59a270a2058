#pragma once

#include <memory>
#include <optional>

#include "battle/world/BattleData.h"

namespace dusk {

class GameController;

// What one game type sends against the player, and when that is beaten. The controller asks every second.
class BattleGoal {
 public:
  enum class Verdict {
    Running,
    Met,
    Outlasted,  // met by the clock, which stops before this second counts
    Failed,     // the goal ends the battle itself
  };

  virtual ~BattleGoal() = default;
  virtual void start() {}
  virtual Verdict update(int gameTime) = 0;
  // What the task's clock counts down from.
  virtual std::optional<int> timeLimit() const { return {}; }
  // A monster has reached the base.
  virtual void subBlood() {}
};

// Null for the tutorial, and for a task's game type without its task.
std::unique_ptr<BattleGoal> makeBattleGoal(GameType type, GameController& controller);

}  // namespace dusk
