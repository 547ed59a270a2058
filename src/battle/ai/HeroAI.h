#pragma once

#include "battle/ai/MonsterAI.h"

namespace dusk {

// The mind of a partner, who hunts monsters and follows the player's hero while there are none, and of an
// arena opponent, who advances on its target and jumps about.
class HeroAI : public MonsterAI {
 public:
  using MonsterAI::MonsterAI;

  void think() override;
  void changeAiState(AiState state) override;

 private:
  void thinkInState() override;
  void peaceThink() override;
  void attackThink() override;
  void followThink();
  void awaitThink();
  void keepSafeDisWithTarget() override;
  float loseDistance() const override;
};

}  // namespace dusk
