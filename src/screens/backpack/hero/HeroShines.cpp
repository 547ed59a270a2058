#include "screens/backpack/hero/HeroShines.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/effects/Shines.h"

namespace dusk::HeroShines {
namespace {

constexpr Vec2 kGlide{80, 0};
constexpr Seconds kGlideTime = 0.4;
constexpr Seconds kGlidePause = 2;

constexpr Seconds kTitlePeriod = 4.2;
constexpr Seconds kTitleSweep = 1.2;
constexpr Seconds kTwinkleTime = 0.3;
constexpr Seconds kTwinkleSpread = 0.6;
constexpr float kStarSmall = 0.1f;
constexpr float kStarLarge = 0.6f;
// From the title's centre.
constexpr Vec2 kStars[] = {{-72, 10},  {34, -14}, {-28, 16}, {74, 8},
                           {-52, -13}, {16, 17},  {-6, -15}, {56, 15}};

}  // namespace

void createMilitaryPowerTitleEffect(Node& powerBoard) {
  const Vec2 start = powerBoard.contentSize().center() - kGlide;
  auto& light = powerBoard.add<Sprite>("Pic_milEffect_backpackLayer.png");
  light.setPosition(start);
  light.setOpacity(0);
  light.runAction(
      act::forever(act::sequence(act::spawn(act::moveBy(kGlideTime, kGlide), act::fadeIn(kGlideTime)),
                                 act::spawn(act::moveBy(kGlideTime, kGlide), act::fadeOut(kGlideTime)),
                                 act::moveTo(0, start), act::delay(kGlidePause))));
}

void createTitleEffect(Node& title) {
  Shines::addSweep(title, {.light = "Pic_titleLight2_backpackLayer.png",
                           .shape = "Pic_titleName_backpackLayer.png",
                           .duration = kTitleSweep,
                           .pause = kTitlePeriod - kTitleSweep});
  Seconds start = 0;
  for (const Vec2& place : kStars) {
    auto& star = title.add<Sprite>("Pic_xx_common.png");
    star.setPosition(title.contentSize().center() + place);
    star.setScale(kStarSmall);
    star.runAction(act::forever(act::sequence(act::delay(start), act::scaleTo(kTwinkleTime, kStarLarge),
                                              act::scaleTo(kTwinkleTime, kStarSmall),
                                              act::delay(kTitlePeriod - start - 2 * kTwinkleTime))));
    start += kTwinkleSpread / std::size(kStars);
  }
}

}  // namespace dusk::HeroShines
