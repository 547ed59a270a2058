/*
 * Runs a ride as a chain of timed ring animations, where the trailing ring's last step starts the
 * next stage. A tap mounts the hero and fills both rings, they drain over the ride's time, and
 * then the hero is dismounted and the cooldown runs. The visibility of the background doubles as
 * the mark that a ride is on. From the tap until the flash after the cooldown calls back, the
 * button takes no touches.
 */
#include "battle/hud/controls/VehicleButton.h"

#include "battle/hud/controls/ControlledUnit.h"
#include "core/config/EffectConfig.h"
#include "core/config/Screen.h"
#include "core/effects/AnimationUtil.h"
#include "engine/action/Actions.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/RenderActions.h"
#include "engine/render/Sprite.h"
#include "engine/widget/ImageView.h"

namespace dusk {
namespace {

constexpr Vec2 kPlace{70, -20};  // from the middle of the screen's left edge
constexpr Seconds kFillTime = 0.5;
// How far the trailing ring is behind the leading one.
constexpr Seconds kFillLag = 0.1;
constexpr Seconds kDrainLag = 0.3;
constexpr Seconds kFlashFrameTime = 0.1;
constexpr int kFlashZ = 10;

}  // namespace

VehicleButton::VehicleButton(Ride ride)
    : m_ride(std::move(ride)),
      m_background(add<Sprite>("zaiju_004.png")),
      m_trailingRing(add<RadialProgress>("zaiju_002.png")),
      m_leadingRing(add<RadialProgress>("zaiju_001.png")),
      m_button(add<ImageView>("zaiju.png")),
      m_cooldown(add<RadialProgress>("zaiju_003.png")) {
  dock();
  m_background.setVisible(false);
  m_cooldown.setScaleX(-1);
  m_button.setName("zaiju_btn");
  onClickBtn(m_button, [this](Hero& rider) {
    m_ride.mount(rider);
    preZaijuUseCd();
  });
}

void VehicleButton::dock() { setPosition(kPlace + Vec2(0, Screen::height() / 2)); }

void VehicleButton::preZaijuUseCd() {
  m_background.setVisible(true);
  m_button.setTouchEnabled(false);
  m_leadingRing.runAction(act::progressTo(kFillTime, 100));
  // The leading ring is full after 0.5 seconds and this one after 0.6, so both are full when the
  // drain begins.
  m_trailingRing.runAction(act::sequence(act::delay(kFillLag), act::progressTo(kFillTime, 100),
                                         act::call([this] { runZaijuUseCd(); })));
}

void VehicleButton::runZaijuUseCd() {
  m_leadingRing.runAction(act::progressTo(m_ride.time, 0));
  // The lag adds to the ride: with a time of 10, the dismount comes 0.6 + 0.3 + 10 = 10.9 seconds
  // after the tap.
  m_trailingRing.runAction(act::sequence(act::delay(kDrainLag), act::progressTo(m_ride.time, 0),
                                         act::call([this] { runZaijuCd(); })));
}

void VehicleButton::runZaijuCdOnDead() {
  // The ride's time may have run out since the vehicle was hit.
  if (!m_background.isVisible()) return;
  for (RadialProgress* ring : {&m_trailingRing, &m_leadingRing}) {
    // Without this, the trailing ring's pending step would still fire and end the same ride a
    // second time.
    ring->stopAllActions();
    ring->setPercentage(0);
  }
  runZaijuCd();
}

void VehicleButton::runZaijuCd() {
  // Cleared before the dismount, so that a call to `runZaijuCdOnDead` from within it would return
  // at the check there.
  m_background.setVisible(false);
  m_ride.dismount();
  const auto flash = [this] {
    // Passed to the flash as its callback, so the end of the cooldown alone does not make the
    // button live again.
    const auto ready = [this] { m_button.setTouchEnabled(true); };
    addChild(AnimationUtil::createEffectAni(EffectConfig::ZaijuBaozha, kFlashFrameTime, false, ready),
             kFlashZ);
  };
  m_cooldown.setPercentage(100);
  m_cooldown.runAction(act::sequence(act::progressTo(m_ride.cd, 0), act::call(flash)));
}

}  // namespace dusk
