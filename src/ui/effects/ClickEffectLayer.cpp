/*
 * Plays a ring and a particle burst at the point of a touch. The layer, the ring and the bursts
 * are siblings on the top node, so that each has its own z order there. The ring is made once and
 * replayed, while a burst is made anew for each touch.
 */
#include "ui/effects/ClickEffectLayer.h"

#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/loading/ResLoader.h"
#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "engine/particle/ParticleSystem.h"

namespace dusk {
namespace {

namespace Order = Constant::clickLayer_LOrder;

constexpr int kTouchPriority = -400;
constexpr float kScale = 1.5f;
constexpr ParticleColor kBurstStartColor{0, 0, 0, 0.4f};

}  // namespace

ClickEffectLayer& ClickEffectLayer::create() {
  Node& top = *Data::getInstance().maxOrderLayer;
  return top.addChild(make<ClickEffectLayer>(top), Order::dialog);
}

ClickEffectLayer::ClickEffectLayer(Node& top)
    : m_ring(&top.addChild(make<Layout>("resource/ClickEffectCircle.csb"), Order::click)) {
  m_ring->setScale(kScale);
  m_ring->setVisible(false);
  const auto began = [this](const Touch& touch) {
    answer(touch.position);
    return TouchClaim::Ignore;
  };
  onTouch({.began = began, .priority = kTouchPriority});
}

void ClickEffectLayer::answer(Vec2 point) {
  // A burst removes itself when it finishes, so the handle may be empty by now. One that is still
  // running is cut off, which leaves one at a time.
  if (m_burst) m_burst->removeFromParent();
  auto& burst = parent()->addChild(make<ParticleSystem>(ResLoader::clickParticleData()), Order::alert + 1);
  burst.def().startColor.mean = kBurstStartColor;
  burst.setPosition(point);
  burst.setScale(kScale);
  burst.setRemoveOnFinish(true);
  m_burst = &burst;

  m_ring->setVisible(true);
  m_ring->setPosition(point);
  m_ring->timeline().play();
  GameMgr::removeAlert();
}

}  // namespace dusk
