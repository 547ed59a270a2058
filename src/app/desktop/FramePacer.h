#pragma once

#include "engine/base/Clock.h"

namespace dusk {

// Turns the time between a display's frames into whole steps of logic, sixty a second at any refresh rate.
class FramePacer {
 public:
  // The steps to take now that `elapsed` more has passed.
  int stepsFor(Seconds elapsed);

 private:
  Seconds m_owed = 0;
};

}  // namespace dusk
