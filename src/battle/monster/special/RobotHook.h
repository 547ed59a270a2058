#pragma once

#include "battle/weapon/AttackNode.h"

namespace dusk {

class MonsterRobot;
class Sprite;

// The robot's hook on its chain, a child of the map. It flies out, turns back when it catches someone or
// has reached its length, and drags its catch to the robot.
class RobotHook : public AttackNode {
 public:
  // It takes its aim now and leaves a moment later.
  explicit RobotHook(MonsterRobot& robot);

  void collideWithMonster(MonsterBase& unit) override;

 private:
  enum class State { WindingUp, FlyingOut, Returning };

  void launch();
  void turnBack();
  void tick();
  void finish();
  bool isRobotAlive() const;

  Handle<MonsterRobot> m_robot;
  State m_state = State::WindingUp;
  float m_aim;
  Vec2 m_throwPoint{0, 0};
  Handle<MonsterBase> m_catchMonster;
  Sprite* m_chain = nullptr;
};

}  // namespace dusk
