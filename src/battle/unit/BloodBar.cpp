/*
 * Draws a hit-point bar as a background picture with a scaled fill on top. A new percentage starts
 * a short tween of m_percent, and each draw cuts the fill to that value.
 */
#include "battle/unit/BloodBar.h"

#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"

namespace dusk {
namespace {

constexpr Vec2 kFillScale{0.38f, 0.35f};
constexpr Seconds kGlideTime = 0.2;

}  // namespace

BloodBar::BloodBar() : Sprite("xiaoxue_bg.png"), m_fill{loadImage("Pic_BattleLayer_Blood_Bar.png")} {
  setAnchor({0.5f, 0});
}

void BloodBar::showPercent(double percent) {
  // A glide still running would go on writing m_percent against the new one.
  stopAllActions();
  runAction(act::tween(kGlideTime, [this, percent](Node&) {
    return
        [this, from = m_percent, percent](float progress) { m_percent = std::lerp(from, percent, progress); };
  }));
}

void BloodBar::draw(Renderer& renderer, const DrawState& state) {
  Sprite::draw(renderer, state);
  const Vec2 extent = m_fill.size().extent() * kFillScale;
  const Rect area(contentSize().center() - extent / 2.f, {extent.x, extent.y});
  m_fill.drawPart(renderer, state, area, {area.x, area.y, area.width * m_percent / 100, area.height});
}

}  // namespace dusk
