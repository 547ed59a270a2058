/*
 * Lets screens query and steer the running guide without holding it. Each call looks up the
 * current GuideLayer, and with none running the queries give None and 0.
 */
#include "guide/GuideConfig.h"

#include <algorithm>

#include "core/global/ListenerEvent.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "guide/GuideLayer.h"

namespace dusk::GuideConfig {

Guide SECTION() { return GuideLayer::getLayer() ? GuideLayer::getLayer()->place().section : Guide::None; }

int STEP() { return GuideLayer::getLayer() ? GuideLayer::getLayer()->place().step : 0; }

void release(const std::vector<GuidePlace>& steps) {
  // The screen may have opened before the step ahead of it has noticed that it is over.
  if (GuideLayer* runner = GuideLayer::getLayer()) runner->poll();
  // Looked up again, because the poll may have ended the guide or moved it to the next step.
  const GuideLayer* runner = GuideLayer::getLayer();
  if (runner && std::ranges::count(steps, runner->place()) > 0) {
    ListenerEvent::dispatchCustomEvent(runner->step().interStepEvent);
  }
}

void releaseAfter(Node& screen, Seconds delay, std::vector<GuidePlace> steps) {
  performWithDelay(
      screen, [steps = std::move(steps)] { release(steps); }, delay);
}

void start(Guide guide) {
  // A guide without steps is refused as well, since the layer reads its first step on entering.
  if (GuideLayer::getLayer() || GuideSections::of(guide).empty()) return;
  Data::getInstance().maxOrderLayer->addChild(make<GuideLayer>(guide), GuideLayer::kOrder);
}

void forceEnd() { ListenerEvent::dispatchCustomEvent(ListenerEvent::REMOVE_GUIDELAYER_FORCE); }

}  // namespace dusk::GuideConfig
