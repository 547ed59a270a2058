/*
 * Plays the closing countdown as one sequence that starts in the constructor and ends by removing
 * the node. The panel's sequence sets the pace, and each of its digit steps launches separate
 * animations on the digit and the glow without waiting for them.
 */
#include "battle/hud/status/EndCountdown.h"

#include <fmt/format.h>

#include "core/config/Screen.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr float kTitleInset = 40;
constexpr Vec2 kRingOffset{0, -20};
constexpr float kRingTurn = 45;
constexpr Seconds kOpening = 0.1;
constexpr Seconds kBeat = 0.6;
constexpr Seconds kPulse = 0.5;

}  // namespace

EndCountdown::EndCountdown(std::function<void()> onDone)
    : Sprite("timedown_panel.png"),
      m_ring(add<Sprite>("timedown_quan.png")),
      m_glow(m_ring.add<Sprite>("timedown_yuan.png")),
      m_digit(add<Sprite>()) {
  setName("endTimer");
  setPosition(Screen::center());
  setScaleX(0);
  const Size panel = contentSize();
  add<Sprite>("timedown_title.png").setPosition(panel.width / 2, panel.height - kTitleInset);
  m_ring.setPosition(panel.center() + kRingOffset);
  m_glow.setPosition(m_ring.contentSize().center());
  m_glow.setOpacity(0);
  m_digit.setPosition(m_ring.position());
  m_digit.setScale(0);

  // The digits appear at 0.1, 0.7 and 1.3 seconds; `onDone` runs together with the last, and the
  // node is gone at 1.9.
  runAction(act::sequence(act::scaleTo(kOpening, 1), showDigit(3), act::delay(kBeat), showDigit(2),
                          act::delay(kBeat), showDigit(1), act::call(std::move(onDone)), act::delay(kBeat),
                          act::removeSelf()));
}

Action EndCountdown::showDigit(int digit) {
  return act::call([this, digit] {
    m_digit.setImage(fmt::format("timedown_{}.png", digit));
    // The pulse of 0.5 seconds must stay shorter than the beat of 0.6, so that the digit has
    // vanished before the next one starts.
    m_digit.runAction(act::sequence(act::scaleTo(kPulse, 1), act::scaleTo(0, 0)));
    // The glow is a child of the ring and turns with it, so the turn of 45 degrees waits until the
    // glow is dark.
    const auto turn = [this] { m_ring.setRotation(m_ring.rotation() + kRingTurn); };
    m_glow.runAction(act::sequence(act::fadeIn(kPulse), act::fadeOut(0), act::call(turn)));
  });
}

}  // namespace dusk
