// How the player's hero gets about the street: taps, the camera, the NPCs and the portal.
#include <fmt/format.h>

#include <algorithm>

#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexScene.h"
#include "hub/street/IndexUi.h"
#include "hub/street/StreetNpc.h"
#include "hub/street/Walker.h"

namespace dusk {
namespace {

constexpr float kLowestTap = 120;
constexpr float kHighestTapShare = 1 / 1.5f;  // of the screen's height
constexpr float kNpcReach = 100;
constexpr float kPortalStepBack = 200;

constexpr Vec2 kVanishOffset{-10, -70};  // from the portal's centre
constexpr int kVanishOrder = 20;
constexpr Seconds kVanishTime = 0.15;  // until the hero is gone, and as long again until stage select opens
constexpr Seconds kPortalRest = 1;

constexpr const char* kCaption = "Panel_goBattle";
constexpr int kCaptionImages = 6;
constexpr Seconds kWaveStep = 0.2;
constexpr float kWaveScale = 0.6f;

// It outlives the hub, so that the hero is back in its place after a battle. It is in the background's
// pixels, since the street's scale follows the window.
struct LastWalk {
  std::optional<float> x;
};

std::optional<float>& lastWalkTarget() { return gameContext().get<LastWalk>().x; }

// The band of the screen in which a finger commands the hero.
Rect tapArea() { return {0, kLowestTap, Screen::width(), Screen::height() * kHighestTapShare - kLowestTap}; }

// In these steps the tutorial itself walks the hero to an NPC.
bool isGuideLeadingToNpc() {
  return GuideConfig::isAt(Guide::OPEN_TASK, 1) || GuideConfig::isAt(Guide::OPEN_MUNITIONS_WEAPON, 1) ||
         GuideConfig::isAt(Guide::OPEN_MUNITIONS_EQUIP, 1);
}

}  // namespace

void IndexUi::resetBgSize() { lastWalkTarget().reset(); }

void IndexUi::placeHero(bool moveHero) {
  const float besideNpc = npc(moveHero ? "task" : "arsenal").boundingBox().x;
  moveToPos(moveHero || !lastWalkTarget() ? besideNpc : *lastWalkTarget() * m_bgScale, true);
}

bool IndexUi::isHeroWalking() const { return m_hero && m_hero->isMove(); }

bool IndexUi::isHeroAtRest() const { return m_hero && !m_hero->isMove() && !m_isCopy; }

bool IndexUi::isHeroAtPortal() const {
  return m_hero && m_portal->boundingBox().x <= m_hero->boundingBox().x;
}

Rect IndexUi::npcTapRect(DataHelper::NPC_NOTIC id) const {
  return npc(npcPost(id).key).worldRect().intersection(tapArea());
}

void IndexUi::listenForTaps() {
  onTouch({.began =
               [this](const Touch&) {
                 if (!m_autoMove) return TouchClaim::Swallow;
                 stopHeroAction();
                 return TouchClaim::Ignore;
               },
           .ended = [this](const Touch& touch) { tap(touch.position); },
           .covers = [this](Vec2) { return !m_autoMove; }});
}

void IndexUi::tap(Vec2 screenPoint) {
  if (!m_hero || m_isCopy || !tapArea().contains(screenPoint)) return;
  const Vec2 point = worldToLocal(screenPoint);
  m_hero->face(point.x);
  if (!TouchButton(point)) moveToPos(point.x);
}

// Opens the NPC under the point, if the hero stands near enough to it.
bool IndexUi::TouchButton(Vec2 point) {
  if (isGuideLeadingToNpc()) return false;
  for (const auto& npc : m_npcs) {
    const Rect box = npc->boundingBox();
    if (!box.contains(point) || std::abs(m_hero->boundingBox().x - box.x) > kNpcReach) continue;
    lastWalkTarget() = point.x / m_bgScale;
    m_hub.skeleton_button.find(npc->post().key)->second.func({});
    return true;
  }
  return false;
}

void IndexUi::moveToPos(float x, bool atOnce) {
  if (!m_hero) return;
  x = std::min(x, width());
  lastWalkTarget() = x / m_bgScale;
  // The destination comes to the middle of the screen, as far as the street reaches.
  const Vec2 camera{-std::max(0.f, std::min(x - Screen::center().x, width() - Screen::width())), 0};
  stopAction(m_scroll);
  if (atOnce) {
    m_hero->halt();
    m_hero->face(x);
    m_hero->setPositionX(x);
    setPosition(camera);
  } else {
    m_scroll = runAction(act::moveTo(m_hero->timeTo(x), camera));
    m_hero->walkTo(x, [this] {
      endGoBattle();
      updateBtStatus();
    });
  }
}

void IndexUi::moveToNPCPos(DataHelper::NPC_NOTIC id) { moveToPos(npc(npcPost(id).key).boundingBox().x); }

void IndexUi::PointsBackMove() { moveToPos(m_portal->boundingBox().x - kPortalStepBack, true); }

void IndexUi::stopHeroAction() {
  if (!m_hero) return;
  stopAction(m_scroll);
  m_hero->halt();
  m_hero->face(width());
  endGoBattle();
}

void IndexUi::showHero(bool visible) {
  if (m_hero) m_hero->setVisible(visible);
}

// Takes a hero who stands in the portal to stage select.
bool IndexUi::updateBtStatus() {
  if (!isHeroAtPortal() || m_isCopy) return false;
  m_isCopy = true;
  endGoBattle();

  Layout& effect = addChild(make<Layout>("IndexDisappearEffect.csb"), kVanishOrder);
  effect.setPosition(m_portal->position() + kVanishOffset);
  effect.timeline().play();
  effect.runAction(act::sequence(act::delay(2 * kVanishTime), act::removeSelf()));
  runAction(act::sequence(act::after(kVanishTime, [this] { showHero(false); }),
                          act::after(kVanishTime, [this] { m_hub.skeleton_button.at("instance").func({}); }),
                          act::after(kPortalRest, [this] { m_isCopy = false; })));
  return true;
}

void IndexUi::showGoBattle() {
  if (!m_hero || m_autoMove || updateBtStatus()) return;
  moveToPos(m_portal->position().x);
  m_autoMove = true;
  m_hub.layout().get(kCaption).setVisible(true);
  GoBattleFontAction(1);
}

// A dip runs through the letters of the caption.
void IndexUi::GoBattleFontAction(int image) {
  m_hub.layout()
      .get(kCaption)
      .get(fmt::format("Image_{}", image))
      .runAction(act::sequence(act::scaleTo(kWaveStep, kWaveScale), act::scaleTo(kWaveStep, 1)));
  const Seconds wait = image == kCaptionImages ? 2 * kWaveStep : kWaveStep;
  m_captionWave = performWithDelay(
      *this, [this, image] { GoBattleFontAction(image % kCaptionImages + 1); }, wait);
}

void IndexUi::endGoBattle() {
  m_autoMove = false;
  stopAction(m_captionWave);
  m_hub.layout().get(kCaption).setVisible(false);
}

}  // namespace dusk
