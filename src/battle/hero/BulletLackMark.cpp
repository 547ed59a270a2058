#include "battle/hero/BulletLackMark.h"

#include "battle/skill/EffectFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/config/EffectConfig.h"
#include "core/global/Timers.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr Seconds kBlinkTime = 0.3;
constexpr Seconds kTurnInterval = 0.1;

}  // namespace

BulletLackMark::BulletLackMark(const Node& hero) {
  Sprite& sign = EffectFactory::createEffect(EffectConfig::BulletLack, *this, kBlinkTime);
  sign.setPosition(0, 190);
  m_arrow = &EffectFactory::createEffect("bullet_lack_a", sign, kBlinkTime);
  m_arrow->setPosition(-50, 13);
  StartNodeTimer(
      *this, [this, &hero] { isWanted() ? pointFrom(hero.position()) : removeFromParent(); }, kTurnInterval);
}

bool BulletLackMark::isWanted() {
  const BattleControl* control = GameTools::getInstance().getGameControl();
  return !control || !control->pass;
}

void BulletLackMark::pointFrom(Vec2 place) {
  const auto& points = GameTools::getInstance().map().getFoodObjects();
  const auto nearest = std::ranges::min_element(
      points, {}, [place](const SupplyPoint& point) { return std::abs(point.position.x - place.x); });
  m_arrow->setVisible(nearest != points.end());
  // The arrow is drawn pointing left.
  if (nearest != points.end())
    m_arrow->setRotation(static_cast<float>(180 - CalUtil::calTwoPosDeg(place, nearest->position)));
}

}  // namespace dusk
