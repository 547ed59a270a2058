#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "guide/GuideSections.h"

namespace dusk {

// The mask of a tutorial step. It keeps every touch from the screen but those in the hole over the step's
// target, which it follows, and shows a finger there.
class GuideShieldLayer : public Node {
 public:
  // An invisible blocker without a hole.
  GuideShieldLayer();
  GuideShieldLayer(const GuideStepSpec& step, std::function<void()> clickOnComplete);

  // The part of the target that is on the screen.
  std::optional<Rect> hole() const;

 protected:
  void onFrame(Seconds time) override;

 private:
  void addShade(const std::string& holeImage);
  void addFinger();
  void placeFinger(const Rect& hole);
  bool isInHole(Vec2 point) const;

  std::optional<GuideTarget> m_target;
  GuideFinger m_fingerType = GuideFinger::Tap;
  Handle<Node> m_stencil;
  Handle<Node> m_finger;
  Seconds m_age = 0;
};

}  // namespace dusk
