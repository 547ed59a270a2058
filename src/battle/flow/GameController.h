#pragma once

#include <memory>

#include "battle/world/BattleData.h"
#include "battle/world/BattleServices.h"

namespace dusk {

class BattleGoal;

// The referee of one battle. Every second it follows the goal of the game type, refills the supply points and
// moves the clocks on; it opens the exit when the goal is met, and ends the battle as won or lost.
class GameController : public BattleControl {
 public:
  // Null outside a battle.
  static GameController* current();

  // The map and the heroes must exist.
  GameController();
  ~GameController() override;

  void startGame();
  GameType gameType() const { return m_gameType; }
  // Seconds of play.
  int gameTime() const { return m_gameTime; }

  // --- The end of the battle
  void prePassLevel() override;
  void cancelPassLevel() override;
  void passLevel() override;
  void subBlood() override;
  void gameOver() override;
  // Whether a defeat is being handled; a revival clears it.
  void setOverData(bool over) { m_isOver = over; }
  bool getOverData() const { return m_isOver; }
  // Gives the battle up.
  void outBattle();

  // Reports the battle so far, and then opens the backpack.
  void openBack();

  // --- Pauses
  // Stops every timer and action of the game; touches still arrive.
  static void pauseGame();
  static void resumeGame();
  // Freezes what is in the battle's scene now. A dialog that is added afterwards runs.
  static void pauseGameScene();
  static void resumeGameScene();
  // For a screen that covers the battle. The frame step waits for `resumeGameScene` either way.
  static void setBattleSceneVisible(bool visible);

 private:
  void update();
  void commonUpdate();
  void createBulletBox();
  void openExit();
  void closeBack();

  GameType m_gameType;
  std::unique_ptr<BattleGoal> m_goal;  // null in the tutorial
  int m_gameTime = 0;
  bool m_isOver = false;
  bool m_openBackStatus = false;
};

}  // namespace dusk
