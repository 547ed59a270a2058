#include "battle/hero/BulletLackMark.h"

#include "battle/skill/EffectFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/config/EffectConfig.h"
#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr Seconds kBlinkTime = 0.3;
constexpr Seconds kTurnInterval = 0.1;
constexpr Vec2 kOverHead{0, 190};
constexpr Vec2 kArrowPlace{-50, 13};
// Kept clear of the screen's sides, and of the hero's panel and the minimap along its top.
constexpr float kSideMargin = 8;
constexpr float kTopMargin = 110;

}  // namespace

BulletLackMark::BulletLackMark(const Node& hero) {
  m_sign = &EffectFactory::createEffect(EffectConfig::BulletLack, *this, kBlinkTime);
  m_sign->setPosition(kOverHead);
  m_arrow = &EffectFactory::createEffect("bullet_lack_a", *m_sign, kBlinkTime);
  m_arrow->setPosition(kArrowPlace);
  StartNodeTimer(
      *this,
      [this, &hero] {
        if (!isWanted()) return removeFromParent();
        pointFrom(hero.position());
        keepOnScreen();
      },
      kTurnInterval);
}

bool BulletLackMark::isWanted() {
  const BattleControl* control = GameTools::getInstance().getGameControl();
  return !control || !control->pass;
}

// Over a hero at the edge of the view or high up on the map the words would be cut off.
void BulletLackMark::keepOnScreen() {
  m_sign->setPosition(kOverHead);
  const Rect words = m_sign->worldRect();
  const Rect arrow = m_arrow->worldRect();
  const float left = std::min(words.x, arrow.x);
  const float right = std::max(words.right(), arrow.right());
  const float top = std::max(words.top(), arrow.top());
  Vec2 shift{0, 0};
  shift.x += std::max(kSideMargin - left, 0.f);
  shift.x -= std::max(right - (Screen::width() - kSideMargin), 0.f);
  shift.y -= std::max(top - (Screen::height() - kTopMargin), 0.f);
  if (shift == Vec2(0, 0)) return;
  m_sign->setPosition(worldToLocal(m_sign->worldPosition() + shift));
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
