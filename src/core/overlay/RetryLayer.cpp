/*
 * Everything happens in the constructor: it lays a dim backdrop that takes the touches, four rings
 * that turn for ever, a hint animation if its frames can be had, and a button on top that carries
 * `onRetry`. The overlay does not take itself down, so whoever passes the callback must remove it
 * there.
 */
#include "core/overlay/RetryLayer.h"

#include "core/config/Constant.h"
#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"

namespace dusk {
namespace {

constexpr Color kDim = kBlack.withAlpha(150);
constexpr Seconds kTurn = 2.7;
constexpr Vec2 kHintOffset{0, -70};

struct Ring {
  const char* image;
  float degrees;
};
constexpr Ring kRings[] = {{"http_loading/Pic_circle1Right_httpLoading.png", 360},
                           {"http_loading/Pic_circle2Left_httpLoading.png", -360},
                           {"http_loading/Pic_circle3Left_httpLoading.png", -360},
                           {"http_loading/Pic_circle4Right_httpLoading.png", 360}};

}  // namespace

RetryLayer::RetryLayer(std::function<void()> onRetry) : ColorLayer(kDim) {
  setName("RetryLayer");
  swallowTouches();

  for (const Ring& ring : kRings) {
    Sprite& sprite = add<Sprite>(ring.image);
    sprite.setPosition(Screen::center());
    // A ring makes one full turn, 360 degrees, in 2.7 s, and the sign of `degrees` sets the
    // direction.
    sprite.runAction(act::forever(act::rotateBy(kTurn, ring.degrees)));
  }
  if (auto hint = ActionUtil::SequenceFrame("http_loading/http_loadingEffect.plist",
                                            "http_loading2Effect%d_actionFile.png", 12, 0.125,
                                            {.loopPause = kTurn})) {
    addChild(std::move(hint)).setPosition(Screen::center() + kHintOffset);
  }

  Button& button = addChild(make<Button>("http_loading/loading.png"), ConstZOrderPriority::notice);
  button.setName("Button_retry");
  button.setPosition(Screen::center());
  // The button cannot be seen, yet it takes the taps, so the rings seem to be what is tapped.
  button.setOpacity(0);
  button.onTap(std::move(onRetry));
}

}  // namespace dusk
