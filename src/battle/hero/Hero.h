#pragma once

#include "battle/unit/MonsterBase.h"

namespace dusk {

// A soldier with guns: the player's hero, a partner or an arena opponent, by its record's `identity`. The
// vehicles derive from it, so that the HUD gives the same commands to whatever the player controls.
class Hero : public MonsterBase {
 public:
  explicit Hero(UnitDataRef record);

  // --- The player's commands. Angles are in [0, 360), counter-clockwise from the right.
  // `direction` is 1 for right and -1 for left; an aircraft also takes 2 for up and -2 for down.
  virtual void answerMoving(bool on, int direction = 1);
  // Snaps the aim to 10 degrees.
  virtual void answerDegree(float degrees);
  virtual void answerDegreeNoRevise(float degrees);
  // While the player fires without aiming, the aim follows the nearest enemy in front.
  void setAttacking(bool on) override;

  void showBulletLack();
  void hideBulletLack();
  bool isBulletLackShown() const { return static_cast<bool>(m_bulletLack); }
  void revive();

  // Parks the player's hero and puts his vehicle in his place; does nothing without one.
  void upZaiju();
  // On the parked hero: he takes over where the vehicle is, which is removed. Never during a contact.
  void downZaiju();
  // An aircraft, which wants four-way controls.
  virtual bool isPlane() const { return false; }

  void addComboNum(int kills = 1);
  void clearComboNum();

  // The nearest enemy in front with a clear line of fire.
  MonsterBase* lockFrontMonster() const;
  MonsterBase* lockMonster() override;

  void update() override;
  void attack() override;
  void runAttackAction() override;
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;
  void autoReviseDeg() override;
  void hurt() override;
  void scoreHit(bool killed) override;
  void dead(const AttackNode* hitter = nullptr) override;
  void removeSelf_() override;

  int anger = 0;
  int combo = 0;
  Handle<Node> ice;   // while this image is there, it neither aims, moves nor fires
  Handle<Node> bear;  // the clown's mark

 protected:
  // For the vehicles, which have rows of their own.
  Hero(UnitDataRef record, const UnitConfig* row);

  void initSelf() override;
  void setAnimationMix() override;
  bool takesCommands() const { return alive && !ice; }
  // Called on every hit and shot.
  void delayRecovery() { m_recoveryTime = AutoRecoveryTime; }

  bool m_lockRevise = true;  // the aim may follow enemies by itself

 private:
  void buildBody(std::optional<Vec2> place);
  void buildFigure();
  void reloadEquip();
  void updateFiring();
  void updateRecovery();
  void finishRevival();

  double m_comboTime = 0;
  double m_recoveryTime = AutoRecoveryTime;
  double m_changeGunTime;
  bool m_hiting = false;
  bool m_reviving = false;
  Handle<Node> m_bulletLack;
};

}  // namespace dusk
