/*
 * Draws a switch from a masked two-sided track and a thumb, which share one position and move
 * together. A tap flips m_on, slides both to the place sliderPlace gives for the new state and
 * reports the state at once, without waiting for the slide.
 */
#include "hub/settings/SwitchControl.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"

namespace dusk {
namespace {

constexpr Seconds kSlideTime = 0.12;
constexpr float kMaskThreshold = 0.5f;

Owned<Sprite> part(std::string_view name) {
  return make<Sprite>(fmt::format("interface/switchControl/Pic_{}_noticLayer.png", name));
}

}  // namespace

SwitchControl::SwitchControl(bool on, std::function<void(bool)> onChanged) : m_on(on) {
  Owned<Sprite> mask = part("mask");
  // Read the size before the mask is moved away; the positions below depend on it.
  setContentSize(mask->contentSize());
  mask->setPosition(contentSize().center());
  ClipNode& window = add<ClipNode>(std::move(mask));
  window.setAlphaThreshold(kMaskThreshold);

  // The two sides meet under the thumb, and move with it behind the mask.
  Node& track = window.add();
  track.addChild(part("onBg")).setAnchor({1, 0.5f});
  track.addChild(part("offBg")).setAnchor({0, 0.5f});
  Node& thumb = addChild(part("thumb"));
  // With a width of 100 and a thumb of 40 the travel is 60, so the thumb's centre rests at 80 or
  // 20, flush with an edge.
  m_travel = contentSize().width - thumb.contentSize().width;
  for (Node* moving : {&track, &thumb}) moving->setPosition(sliderPlace());

  onTap([this, &track, &thumb, onChanged = std::move(onChanged)] {
    m_on = !m_on;
    for (Node* moving : {&track, &thumb}) {
      // A quick second tap turns the slide round from wherever it is.
      moving->stopAllActions();
      moving->runAction(act::moveTo(kSlideTime, sliderPlace()));
    }
    onChanged(m_on);
  });
}

Vec2 SwitchControl::sliderPlace() const {
  return contentSize().center() + Vec2{m_travel / (m_on ? 2 : -2), 0};
}

}  // namespace dusk
