// The banner before the last wave: two bars slide in, and the warning pulses between them.

#include "battle/world/GameTools.h"
#include "battle/world/UIGameEffect.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace dusk::UIGameEffect {
namespace {

// Also the wait before the warning starts, so that the bars are in place by then.
constexpr Seconds kSlideTime = 0.3;
constexpr Seconds kSweepTime = 0.7;
constexpr Seconds kSweepInterval = 0.13;
constexpr Seconds kPulseTime = 0.5;
constexpr float kBarOffset = 80;
constexpr float kSignOffset = 250;
constexpr float kSides[] = {-1, 1};

void addShades(Node& banner) {
  const Size screen{ConstScreenScaleWidth(), ConstScreenScaleHeight()};
  // The same picture covers the screen twice, once upside down, which makes the shading alike
  // above and below.
  for (const bool flipped : {false, true}) {
    auto& shade = banner.add<Sprite>("boss_come_3.png");
    shade.setContentSize(screen);
    shade.setFlippedY(flipped);
    shade.setPosition(screen.center());
  }
}

void addBars(Node& banner) {
  const Vec2 middle = ConstScreenScaleMid();
  for (const float side : kSides) {
    auto& bar = banner.add<Sprite>("boss_come_2.png");
    bar.setContentSize({ConstScreenScaleWidth(), bar.contentSize().height});
    // Side -1 is the bar 80 above the middle, which comes in from the left; side 1 is the one 80
    // below, from the right.
    const Vec2 place = middle - Vec2{0, side * kBarOffset};
    bar.setPosition(place + Vec2{side * ConstScreenScaleWidth(), 0});
    bar.runAction(act::moveTo(kSlideTime, place));
  }
}

Sprite& addUnseen(Node& banner, std::string_view image, float offsetX) {
  auto& picture = banner.addChild(make<Sprite>(image), 1);
  // At scale 0 it stays invisible until the caller's action makes it grow. Its higher z-order
  // keeps it over the lights, though those are added later.
  picture.setPosition(ConstScreenScaleMid() + Vec2{offsetX, 0});
  picture.setScale(0);
  return picture;
}

void sweepLights(Node& banner) {
  const Vec2 middle = ConstScreenScaleMid();
  for (const float side : kSides) {
    auto& light = banner.add<Sprite>("boss_come_5.png");
    light.setAnchor({1, 0.5f});
    // The anchor is the right edge, so the picture reaches to the left of the middle. For side 1
    // it is mirrored and reaches to the right.
    light.setScaleX(-side);
    light.setPosition(middle);
    light.setOpacity(50);
    // Half a screen and 300 more carries the light's inner edge past the side of the screen.
    light.runAction(
        act::spawn(act::moveBy(kSweepTime, {side * (middle.x + 300), 0}), act::fadeIn(kSweepTime)));
  }
}

void showWarning(Node& banner) {
  for (const float side : kSides)
    addUnseen(banner, "boss_come_1.png", side * kSignOffset)
        .runAction(act::spawn(act::moveBy(kSlideTime, {side * 50, 0}), act::scaleTo(kSlideTime, 1)));
  // Nothing stops this timer by hand. It hangs on a bare child of the banner and ends with it, as
  // do the lights.
  StartNodeTimer(
      banner.add(), [&banner] { sweepLights(banner); }, kSweepInterval);

  const auto leave = [&banner] {
    banner.runAction(act::sequence(act::fadeOut(kPulseTime), act::removeSelf()));
  };
  // This sign sets the length of the show: the second sound comes 0.3 + 0.5 + 0.5 = 1.3 s after
  // the warning starts, the fade begins at 1.8 s, and the banner is gone at 2.3 s.
  addUnseen(banner, "boss_come_4.png", 0)
      .runAction(act::sequence(act::scaleTo(kSlideTime, 1.1f), act::scaleTo(kPulseTime, 0.9f),
                               act::scaleTo(kPulseTime, 1.1f),
                               act::call([] { AudioUtil::playSoundById(SoundId::BossComing); }),
                               act::scaleTo(kPulseTime, 1), act::call(leave)));
}

}  // namespace

void createBossComingAction() {
  Node* layer = GameTools::getInstance().getScreenLayer();
  // Without a screen layer there is neither a banner nor a sound.
  if (!layer) return;
  Node& banner = layer->add();
  // Lets the single fade at the end, which runs on the banner, take its pictures along.
  banner.setCascadeOpacity(true);
  AudioUtil::playSoundById(SoundId::BossComing);
  addShades(banner);
  addBars(banner);
  performWithDelay(
      banner, [&banner] { showWarning(banner); }, kSlideTime);
}

}  // namespace dusk::UIGameEffect
