/*
 * Runs a section as a chain of steps. showStep puts up the mask with its arrow, dialog and voice;
 * a tap, a closed dialog or a successful poll leads to completeStep, which moves the step number
 * on and either shows the next step or waits for its event. Meanwhile onFrame adds up the time in
 * which the player has nothing to do and gives the section up past a limit.
 */
#include "guide/GuideLayer.h"

#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/ListenerEvent.h"
#include "core/global/Timers.h"
#include "core/request/RequestLayer.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "guide/GuideDialog.h"
#include "guide/GuideShieldLayer.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk {
namespace {

constexpr Seconds kPollInterval = 0.1;
constexpr Seconds kArrowFrameTime = 0.15;

}  // namespace

GuideLayer::GuideLayer(Guide guide) : m_guideId(guide), m_allGuideConfig(GuideSections::of(guide)) {
  setName("GuideLayer");
  becomeCurrent(*this);
  NoticLayerWidgetMgr::getInstance().setIfNewGuideShowNow(true);
  listen(ListenerEvent::REMOVE_GUIDELAYER_FORCE, [this](const Event&) { removeFromParent(); });
  enableFrameUpdates();
}

// The first step is shown at once, even if it names an event; only later ones wait.
void GuideLayer::onEnter() { showStep(); }

void GuideLayer::onCleanup() {
  stopVoice();
  NoticLayerWidgetMgr::getInstance().setIfNewGuideShowNow(false);
}

void GuideLayer::waitForEvent() {
  m_waiting = true;
  GuideShieldLayer& blocker = add<GuideShieldLayer>();
  // The listener goes with the blocker, so a repeated event finds nobody.
  blocker.listen(step().interStepEvent, [this, &blocker](const Event&) {
    blocker.removeFromParent();
    showStep();
  });
}

void GuideLayer::showStep() {
  const GuideStepSpec& spec = step();
  m_waiting = false;
  m_stalled = 0;
  std::function<void()> clickOnComplete;
  if (spec.guideType == GuideEnd::Tap) clickOnComplete = [this] { completeStep(); };
  m_guideShieldLayer = &add<GuideShieldLayer>(spec, std::move(clickOnComplete));

  if (spec.beginFunc) spec.beginFunc();
  if (spec.arrowPos) addArrow(*spec.arrowPos);
  if (!spec.dialogStr.empty()) addDialog();
  stopVoice();
  if (!spec.audioPath.empty()) m_curSoundHandle = AudioUtil::playSoundByPath(spec.audioPath);
  if (spec.updateFunc)
    StartNodeTimer(
        *m_guideShieldLayer, [this] { poll(); }, kPollInterval);
}

void GuideLayer::addDialog() {
  const GuideStepSpec& spec = step();
  // dialogFunc may end the guide, so the handle is checked after it. The spec lives in the stored
  // section and not in this layer.
  const auto onClosed = [self = Handle(this), &spec] {
    if (spec.dialogFunc) spec.dialogFunc();
    if (self && spec.guideType == GuideEnd::Dialog) self->completeStep();
  };
  m_guideShieldLayer->add<GuideDialog>(spec.dialogStr, spec.AwardFunc ? spec.AwardFunc() : std::nullopt,
                                       onClosed);
}

void GuideLayer::addArrow(const GuideArrow& arrow) {
  Sprite& sprite = m_guideShieldLayer->addChild(
      AnimationUtil::createEffectAni(EffectConfig::Arrow, kArrowFrameTime, true));
  sprite.setPosition(arrow.pos);
  sprite.setRotation(arrow.anger);
}

void GuideLayer::poll() {
  // While waiting, step() is already the one ahead, whose condition must not count before it is
  // shown.
  if (!m_waiting && step().updateFunc && step().updateFunc()) completeStep();
}

void GuideLayer::completeStep() {
  const GuideStepSpec& finished = step();
  // Runs while the step number still names the finished step, and may itself end the guide, hence
  // the check that follows.
  if (finished.completeFunc) finished.completeFunc();
  if (isGone()) return;
  // Numbers count from 1, so in a section of three steps the guide ends when number 3 completes.
  if (m_curGuideNum == std::ssize(m_allGuideConfig)) return removeFromParent();

  ++m_curGuideNum;
  m_stalled = 0;
  if (finished.delayRemoveTime > 0) {
    m_guideShieldLayer->stopAllActions();
    m_guideShieldLayer->runAction(act::sequence(act::delay(finished.delayRemoveTime), act::removeSelf()));
  } else {
    m_guideShieldLayer->removeFromParent();
  }
  // step() now gives the next step, while finished still refers to the one before.
  if (step().interStepEvent.empty()) {
    showStep();
  } else {
    waitForEvent();
  }
}

// Nothing while the next move is the player's, or the server's.
std::optional<Seconds> GuideLayer::patience() const {
  if (!RequestLayer::getInstance().isIdle()) return std::nullopt;
  if (m_waiting) return kPatience;
  // A target on the screen may be left untouched for any length of time; one that is missing or
  // off the screen has 3 seconds to appear.
  if (step().target) return m_guideShieldLayer->hole() ? std::nullopt : std::optional(kPatience);
  return step().guideType == GuideEnd::Dialog ? std::nullopt : std::optional(kWalkPatience);
}

void GuideLayer::onFrame(Seconds time) {
  const auto limit = patience();
  // A single frame without a limit sets the count back to zero.
  m_stalled = limit ? m_stalled + time : 0;
  if (limit && m_stalled > *limit) giveUp();
}

void GuideLayer::giveUp() {
  log::warn("Guide {} cannot go on at step {}", static_cast<int>(m_guideId), m_curGuideNum);
  // Taken before the removal and used after it: abortFunc runs once the guide has left the scene.
  const GuideStepSpec& stuck = step();
  GuideStep::setDone(m_guideId);
  removeFromParent();
  if (stuck.abortFunc) stuck.abortFunc();
}

void GuideLayer::stopVoice() {
  // The member is emptied as the sound is stopped, so a second call does nothing.
  if (m_curSoundHandle) AudioUtil::stopSound(std::exchange(m_curSoundHandle, std::nullopt));
}

}  // namespace dusk
