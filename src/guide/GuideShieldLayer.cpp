/*
 * Sorts touches into those in the hole and those outside it, and draws the shade and the finger to
 * match. The hole is worked out afresh from the target's recorded rectangle at each use, so
 * touches and drawing follow a target that moves. onFrame refits the stencil and the finger;
 * without a target there is no hole and every touch is swallowed.
 */
#include "guide/GuideShieldLayer.h"

#include <algorithm>
#include <cmath>

#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameCache.h"

namespace dusk {
namespace {

constexpr int kShade = 100;
constexpr float kHoleAlphaThreshold = 0.1f;
constexpr const char* kFingerSheet = "interface/guide/guide_finger.plist";
constexpr int kFingerFrames = 20;
constexpr Seconds kFingerFrameTime = 0.05;
// A sliding finger moves for this long, and then rests as long.
constexpr Seconds kSlideTime = 0.8;
// The hand reaches this far below and to the right of its fingertip.
constexpr float kHandReach = 90;

}  // namespace

GuideShieldLayer::GuideShieldLayer() { swallowTouches(); }

GuideShieldLayer::GuideShieldLayer(const GuideStepSpec& step, std::function<void()> clickOnComplete)
    : m_target(step.target), m_fingerType(step.fingerType) {
  if (step.showMask) addShade(step.imgPath);
  if (m_target) addFinger();
  // A touch in the hole is claimed without being swallowed, so the widget below receives it and
  // the mask still hears its end.
  onTouch({.began =
               [this](const Touch& touch) {
                 return isInHole(touch.position) ? TouchClaim::Claim : TouchClaim::Swallow;
               },
           .ended =
               [this, anywhere = step.ifCanTouchOther,
                complete = std::move(clickOnComplete)](const Touch& touch) {
                 // A touch that only slid into the hole never reached the widget.
                 if (complete && (anywhere || (isInHole(touch.start) && isInHole(touch.position))))
                   complete();
               },
           .covers = [this](Vec2 point) { return !isInHole(point); }});
  enableFrameUpdates();
  // Fits the hole and the finger at once, so that they are in place before the first update.
  GuideShieldLayer::onFrame(0);
}

std::optional<Rect> GuideShieldLayer::hole() const {
  const auto target = m_target ? WidgetPosAndSizeList::rectOf(*m_target) : std::nullopt;
  if (!target) return std::nullopt;
  // On a screen 1000 wide, a target from 900 to 1100 leaves a hole from 900 to 1000. One wholly
  // outside leaves none.
  const Rect seen = target->intersection({Vec2{0, 0}, Screen::size()});
  return seen.width > 0 && seen.height > 0 ? std::optional(seen) : std::nullopt;
}

bool GuideShieldLayer::isInHole(Vec2 point) const {
  const auto area = hole();
  return area && area->contains(point);
}

void GuideShieldLayer::addShade(const std::string& holeImage) {
  // With no picture named, or none found, the hole is a plain rectangle.
  const FrameRef shape = holeImage.empty() ? nullptr : FrameCache::getInstance().findImage(holeImage);
  Owned<Node> stencil = shape ? Owned<Node>(make<Sprite>(shape)) : make<ColorLayer>(kWhite);
  stencil->setAnchor({0, 0});
  m_stencil = stencil.get();
  ClipNode& clip = add<ClipNode>(std::move(stencil));
  // Inverted, so the shade is drawn everywhere but where the stencil is.
  clip.setInverted(true);
  clip.setAlphaThreshold(kHoleAlphaThreshold);
  clip.add<ColorLayer>(kBlack.withAlpha(kShade));
}

void GuideShieldLayer::addFinger() {
  Owned<Sprite> finger =
      m_fingerType == GuideFinger::Tap
          ? ActionUtil::SequenceFrame(kFingerSheet, "guide_finger_%03d.png", kFingerFrames, kFingerFrameTime)
          : make<Sprite>("finger.png");
  if (!finger) return;
  finger->setName("guideFinger");
  m_finger = &addChild(std::move(finger), 1);
}

void GuideShieldLayer::onFrame(Seconds time) {
  m_age += time;
  const auto area = hole();
  // Without a hole the stencil shrinks to nothing and the shade covers the whole screen.
  if (m_stencil) {
    m_stencil->setPosition(area.value_or(Rect{}).origin());
    m_stencil->setContentSize(area.value_or(Rect{}).size());
  }
  if (!m_finger) return;
  m_finger->setVisible(area.has_value());
  if (area) placeFinger(*area);
}

void GuideShieldLayer::placeFinger(const Rect& hole) {
  // With a screen 1000 wide and the tip at 950, the hand would reach 1040, so it is mirrored.
  Vec2 tip = hole.center();
  // Near an edge the hand comes from the other side, so that it stays on the screen.
  m_finger->setScale(tip.x + kHandReach > Screen::width() ? -1.f : 1.f, tip.y < kHandReach ? -1.f : 1.f);
  if (m_fingerType != GuideFinger::Tap) {
    // A cycle lasts 1.6 seconds: progress climbs from 0 to 1 in the first half and is capped at 1
    // in the second. At an age of 2.0 the remainder is 0.4 and progress 0.5.
    const auto progress = static_cast<float>(std::min(std::fmod(m_age, 2 * kSlideTime) / kSlideTime, 1.0));
    // For a hole at 100 with width 200, progress 0.25 puts the tip at 150 when sliding right and
    // at 250 when sliding left.
    tip.x = hole.x + hole.width * (m_fingerType == GuideFinger::SlideRight ? progress : 1 - progress);
  }
  m_finger->setPosition(tip);
}

}  // namespace dusk
