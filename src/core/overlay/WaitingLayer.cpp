/*
 * Takes touches from the moment it is made, and adds a dim layer with a spinner two seconds later.
 */
#include "core/overlay/WaitingLayer.h"

#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "core/global/Timers.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameCache.h"

namespace dusk {
namespace {

constexpr const char* kSheet = "interface/actionFile/loadingIcon.plist";
constexpr Seconds kPatience = 2;
constexpr Color kDim = kBlack.withAlpha(100);

}  // namespace

WaitingLayer::WaitingLayer() {
  becomeCurrent(*this);
  setName("WaitingLayer");
  setContentSize(Screen::size());
  FrameCache::getInstance().addSheet(kSheet);
  swallowTouches();
  // The delay hangs on this layer: if a reply removes it after 1.5 s, no spinner is ever shown.
  performWithDelay(
      *this, [this] { showSpinner(); }, kPatience);
}

void WaitingLayer::showSpinner() {
  Node& dim = addChild(make<ColorLayer>(kDim), 2);
  dim.setName("spinner");
  // 17 frames of 0.06 s make a round of about one second.
  if (auto spinner = ActionUtil::SequenceFrame(kSheet, "loadingIcon/%d.png", 17, 0.06)) {
    dim.addChild(std::move(spinner)).setPosition(Screen::center());
  }
}

}  // namespace dusk
