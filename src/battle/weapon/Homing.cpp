/*
 * Turns a heading towards a goal at a speed that builds up from zero, and snaps onto the goal once
 * it is within one step.
 */
#include "battle/weapon/Homing.h"

#include <cmath>

namespace dusk {

float Homing::steer(float heading, float goalDegree) {
  if (goalDegree <= 0) goalDegree += 360;
  if (m_rotaRapid == 0) {
    const float deviation = goalDegree - heading;
    // The short way round.
    m_rotaRapid = (std::abs(deviation) > 180 ? -deviation : deviation) / m_ticksToTurn;
  }
  // The remainder measures the gap across the wrap: 359 and 2 are 3 apart, not 357.
  if (std::abs(std::remainder(heading - goalDegree, 360.f)) <= std::abs(m_rotaSpeed)) {
    heading = goalDegree;
  } else {
    heading += m_rotaSpeed;
    if (heading < 0) heading += 360;
    if (heading > 360) heading -= 360;
  }
  // The speed grows after the move, so the first tick only sets it going.
  if (std::abs(m_rotaSpeed) <= m_fastestTurn) m_rotaSpeed += m_rotaRapid;
  return heading;
}

}  // namespace dusk
