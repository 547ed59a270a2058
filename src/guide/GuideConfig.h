#pragma once

#include <vector>

#include "engine/base/Clock.h"
#include "guide/GuideStep.h"
#include "guide/GuideTargets.h"

namespace dusk {

// A step of a guide, counted from 1.
struct GuidePlace {
  Guide section = Guide::None;
  int step = 0;
  bool operator==(const GuidePlace&) const = default;
};

// What a screen needs in order to cooperate with the tutorial. It records its widgets, and releases the steps
// that wait for them:
//
//   WidgetPosAndSizeList::record(GuideTarget::INSTANCE_BEGANGAME_BTN, startButton);
//   GuideConfig::releaseAfter(*this, 0.1, {{Guide::GO_BATTLE, 3}});
namespace GuideConfig {

// The running section and step; `None` and 0 when there is none. A step that still waits counts as running.
Guide SECTION();
int STEP();
inline bool isAt(Guide section, int step) { return SECTION() == section && STEP() == step; }

// Sends the event of the running step if it is one of these. Harmless at any other time, and when repeated.
void release(const std::vector<GuidePlace>& steps);
// The same after a delay, timed on `screen`.
void releaseAfter(Node& screen, Seconds delay, std::vector<GuidePlace> steps);

// Raises the guide-showing flag and plays the section. Does nothing while another runs.
void start(Guide guide);
// Ends the running section at once.
void forceEnd();

}  // namespace GuideConfig
}  // namespace dusk
