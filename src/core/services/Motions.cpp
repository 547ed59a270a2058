/*
 * Gives nodes their opening, closing and covering motions. Each function starts an action and
 * returns at once; the callbacks run later, from inside the sequence.
 */
#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"

namespace dusk::GameMgr {
namespace {

constexpr Seconds kPopStep = 0.08;
constexpr Seconds kPopOut = 0.15;
constexpr Seconds kCoverFade = 0.3;

// Lets callers pass no callback, since calling an empty `std::function` throws.
Action callIfAny(std::function<void()> callback) {
  return act::call([callback = std::move(callback)] {
    if (callback) callback();
  });
}

}  // namespace

void createWindowOpenAction(Node& window) {
  // Set here and not by the action, so that a window opened while the director is paused can be seen.
  window.setScale(1.05f);
  // From 1.05 down to 0.95 and back to 1, in 0.16 s altogether.
  window.runAction(act::sequence(act::scaleTo(kPopStep, 0.95f), act::scaleTo(kPopStep, 1)));
}

void createWindowExitAction(Node& window, std::function<void()> onDone) {
  window.runAction(act::sequence(act::scaleTo(kPopOut, 0), callIfAny(std::move(onDone))));
}

// The callback runs after 0.3 s, when the cover is opaque, so a change of screen goes unseen.
// `maxOrderLayer` must be set.
void LayerOutAction(std::function<void()> whileCovered) {
  Node& cover = Data::getInstance().maxOrderLayer->addChild(make<ColorLayer>(kBlack.withAlpha(0)),
                                                            Constant::clickLayer_LOrder::cover);
  cover.runAction(act::sequence(act::fadeIn(kCoverFade), callIfAny(std::move(whileCovered)),
                                act::fadeOut(kCoverFade), act::removeSelf()));
}

}  // namespace dusk::GameMgr
