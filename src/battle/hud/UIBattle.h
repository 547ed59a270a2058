#pragma once

#include "battle/flow/FlowHud.h"

namespace dusk {

class ComboCounter;
class Hero;
class JoystickWithDirector;
class TaskCounters;
class TipLabel;
class UIBattleCenterTop;
class UIBattleLeftBottom;
class UIBattleLeftTop;
class UIBattleRightBottom;
class UIBattleRightTop;
class VehicleButton;

// The battle's HUD. It builds the panels, hands each of them what the battle reports, and rebuilds the bottom
// controls when the scheme or the controlled unit calls for others.
class UIBattle final : public FlowHud {
 public:
  // Adds the HUD to the battle's scene and registers it. The world view must exist.
  static UIBattle& create(Node& scene);
  // Null outside a battle.
  static UIBattle* current();

  UIBattle();

  // The pads of the moment: a rebuild replaces them.
  JoystickWithDirector& joystick() const { return *m_joystick; }

  // Moves the panels to the edges of a screen of another size.
  void refit();

  void updateHpLabel(int hp, int maxHp) override;
  void updateFriendHpLabel(int heroId, int hp, int maxHp) override;
  void reloadHead(int heroId) override;
  void showMonsterInfo(MonsterBase& unit) override;
  void updateBulletLabel(int clip, int reserve, int capacity) override;
  void updateHeroAnger(int anger) override;
  void updateHeroPanel() override;
  void initLeftTop() override;
  void showComboNum(int kills) override;
  void hideComboNum() override;
  void updateTipLabel(std::string_view text) override;
  void runZaijuCdOnDead() override;

  void updateGameTime(const std::string& text) override;
  void updateTaskTime(const std::string& text) override;
  void updateTaskBlood(int lives) override;
  void updateTaskInfo(const RunningTask& task) override;
  void showWinArrow() override;
  void createEndTimerDownAction(std::function<void()> onDone) override;
  void cancelEndTimerDown() override;
  void reCreateUIBottom() override;

 protected:
  void onFrame(Seconds) override;

 private:
  void createBottom();
  void initZaijuBtn();
  void mount(Hero& rider);
  void dismount();
  void createBloodLackAction();
  void removeBloodLack();

  UIBattleCenterTop* m_centerTopLayer = nullptr;
  UIBattleLeftTop* m_leftTopLayer = nullptr;
  UIBattleRightTop* m_rightTopLayer = nullptr;
  UIBattleLeftBottom* m_leftBottomLayer = nullptr;
  UIBattleRightBottom* m_rightBottomLayer = nullptr;
  JoystickWithDirector* m_joystick = nullptr;
  VehicleButton* m_zaijuNode = nullptr;  // null without a vehicle to ride
  TipLabel* m_tip = nullptr;
  ComboCounter* m_combo = nullptr;
  TaskCounters* m_taskCounters = nullptr;
  Handle<Node> m_bloodLack;
  Handle<Node> m_endTimer;
};

}  // namespace dusk
