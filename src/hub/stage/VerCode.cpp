/*
 * Puts a slider and a marker over a dimmed screen, and sends PassSliderCheck once the slider is
 * released close enough to the marker. A timer keeps moving the marker, and a miss leaves
 * everything in place for another try.
 */
#include "hub/stage/VerCode.h"

#include <cmath>

#include "core/global/Timers.h"
#include "core/overlay/ShieldLayer.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Slider.h"
#include "rules/protocol/commands/Battle.h"

namespace dusk {
namespace {

constexpr int kLowestTarget = 20;
constexpr int kTolerance = 2;
constexpr Seconds kMoveInterval = 5;

}  // namespace

void VerCode::create() { Data::getInstance().maxOrderLayer->add<VerCode>(); }

VerCode::VerCode() {
  setName("VerCode");
  add<ShieldLayer>(ShieldLayer::kScreenDim);
  auto& layout = add<Layout>("noticLayerType10.csb");
  m_slider = &layout.get<Slider>("Slider_bg");
  m_marker = &layout.get("Image_icon2");
  // Kept before the first move, since each new place is counted from here and not from the last
  // one.
  m_zeroX = m_marker->position().x;
  m_slider->onRelease([this] { judge(); });
  moveMarker();
  schedule(
      *this, [this] { moveMarker(); }, kMoveInterval);
}

void VerCode::moveMarker() {
  m_imagePercent = Director::getInstance().random().between(kLowestTarget, 100);
  m_marker->setPositionX(m_zeroX + static_cast<float>(m_imagePercent) / 100 * m_slider->contentSize().width);
}

void VerCode::judge() {
  // With the marker at 50, a release at 52.4 rounds to 52 and passes, while 52.5 rounds to 53 and
  // does not.
  if (std::abs(std::lround(m_slider->percent()) - m_imagePercent) > kTolerance) return;
  removeFromParent();
  socketInit::create(PassSliderCheck{});
}

}  // namespace dusk
