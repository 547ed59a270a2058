#pragma once

#include <vector>

#include "battle/task/TaskConfig.h"
#include "engine/scene/Node.h"
#include "rules/tables/StageRows.h"

namespace dusk {

// Feeds a mini-game for as long as it is in the scene, faster every ten seconds.
class Spawner : public Node {
 public:
  // In ticks of 0.1 s, and in px/s.
  int curDelay() const { return m_curDelay; }
  int curSpeed() const { return m_curSpeed; }

 protected:
  Spawner(const TaskConfig::Model& model, int hard);
  virtual void spawn() = 0;

 private:
  void update();
  void levelUp();

  TaskConfig::Pace m_param;
  int m_shortestDelay;
  int m_curDelay;
  int m_curSpeed;
  int m_time = 0;   // ticks since the last spawn
  int m_cTime = 0;  // and since the start
};

// Sends monsters against the base.
class MonsterCreater : public Spawner {
 public:
  MonsterCreater(int hard, int heroLevel);

 private:
  void spawn() override;

  std::vector<WaveGroup> m_monsterData;
};

// Drops meteors, which kill at a touch, around the player.
class AeroliteCreater : public Spawner {
 public:
  explicit AeroliteCreater(int hard) : Spawner(TaskConfig::Model5, hard) {}

 private:
  void spawn() override;
};

// Sends goods flying across the map from its right edge.
class PropCreater : public Spawner {
 public:
  explicit PropCreater(int hard) : Spawner(TaskConfig::Model6, hard) {}

 private:
  void spawn() override;
};

}  // namespace dusk
