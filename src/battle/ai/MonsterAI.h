#pragma once

#include <map>

#include "battle/ai/Navigator.h"
#include "engine/scene/Node.h"

namespace dusk {

enum class AiState {
  peace = 1,  // head for a target
  attack = 2,
  lookFor = 4,  // fetch a thing
  follow = 10,  // a partner walks after the player's hero
  await = 11,   // and stands near him
};

// A monster's mind, a child of its unit. On the think clock it chooses a target and plans a move; on the
// update clock it follows the plan, aims, and decides when to attack. It prefers the hero that hurt it most.
class MonsterAI : public Node {
 public:
  explicit MonsterAI(MonsterBase& unit) : m_unit(unit), m_navigator(unit, *this) {}

  virtual void think();
  // One step of the update clock.
  void step();

  AiState aiState() const { return m_aiState; }
  // The new state thinks at once.
  virtual void changeAiState(AiState state);
  Intent getIntent() const { return m_navigator.getIntent(); }

  // A unit or, in lookFor, a thing; null when there is none or it is gone.
  Node* targetMonster() const { return m_target.get(); }
  MonsterBase* targetUnit() const { return m_target ? m_targetUnit : nullptr; }
  void setTargetMonster(Node* target);

  void addHatred(int unitId, double amount) { m_hatred[unitId] += amount; }
  // The most hated hero that is alive and not hiding.
  MonsterBase* lockHatredMonster() const;

  bool attackTest() const;
  // Whether no floor lies between the unit and `other`.
  bool longAttackTest(const Node& other) const;

 protected:
  virtual void thinkInState();
  virtual void peaceThink();
  virtual void attackThink();
  virtual void keepSafeDisWithTarget();
  // How far away a target is lost.
  virtual float loseDistance() const;

  void enterState(AiState state, bool standsToAttack);
  // Makes it the target and plans the way there; false if there is none.
  bool pursue(Node* goal);
  // The two halves of the attack think, around the choice of a new state.
  void reviewTarget();
  void engage();
  bool isTargetMonsterInFront() const;
  // 1 when the target is to the right, else -1.
  int sideOfTarget() const;
  bool isTargetWithin(float distance) const;

  MonsterBase& m_unit;
  Navigator m_navigator;
  AiState m_aiState = AiState::peace;
  int m_forceDir = 0;  // the way out of a corner; 0 when it is in none

 private:
  void lookForThink();
  void stepAttack();
  void backOff();
  void stepTravel();
  void stepAim();
  bool isTargetMonsterAlive();
  bool wouldHealTarget() const;
  bool isTargetMonsterLose() const;
  bool isTargetInTurretArc() const;

  Handle<Node> m_target;
  MonsterBase* m_targetUnit = nullptr;  // `m_target`, if that is a unit
  std::map<int, double> m_hatred;
};

}  // namespace dusk
