#pragma once

namespace dusk {

// The turn of something that homes in: it starts slowly and speeds up, so the path is a curve.
class Homing {
 public:
  // The turn grows in each tick by 1/`ticksToTurn` of the first deviation, until it passes `fastestTurn`.
  Homing(float ticksToTurn, float fastestTurn) : m_ticksToTurn(ticksToTurn), m_fastestTurn(fastestTurn) {}

  // One tick: the new heading, given the present one (0 to 360) and the direction of the goal.
  float steer(float heading, float goalDegree);
  // For a new goal.
  void restart() { m_rotaSpeed = m_rotaRapid = 0; }

 private:
  float m_ticksToTurn;
  float m_fastestTurn;
  float m_rotaSpeed = 0;
  float m_rotaRapid = 0;
};

}  // namespace dusk
