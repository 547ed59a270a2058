#pragma once

#include <optional>

#include "core/audio/AudioUtil.h"
#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"
#include "guide/GuideSections.h"

namespace dusk {

class GuideShieldLayer;

// Plays one section, step by step. A mask covers the screen throughout, so a step that cannot be done would
// trap the player: when one has offered nothing to do for too long, the guide is given up for this login.
class GuideLayer : public Node, public CurrentInstance<GuideLayer> {
 public:
  static constexpr int kOrder = 1000;
  // How long a step may wait for its event or its target, and how long for the hero to walk somewhere.
  static constexpr Seconds kPatience = 3;
  static constexpr Seconds kWalkPatience = 20;

  explicit GuideLayer(Guide guide);

  GuidePlace place() const { return {m_guideId, m_curGuideNum}; }
  const GuideStepSpec& step() const { return m_allGuideConfig[m_curGuideNum - 1]; }
  bool isWaiting() const { return m_waiting; }
  // Completes the step on show if its condition holds.
  void poll();

 protected:
  void onEnter() override;
  void onCleanup() override;
  void onFrame(Seconds time) override;

 private:
  void waitForEvent();
  void showStep();
  void addDialog();
  void addArrow(const GuideArrow& arrow);
  void completeStep();
  std::optional<Seconds> patience() const;
  void giveUp();
  void stopVoice();

  Guide m_guideId;
  const GuideSection& m_allGuideConfig;
  int m_curGuideNum = 1;
  bool m_waiting = false;
  Seconds m_stalled = 0;
  Handle<GuideShieldLayer> m_guideShieldLayer;
  std::optional<SoundHandle> m_curSoundHandle;
};

}  // namespace dusk
