/*
 * Shows the length of a kill chain on a plate that slides in from the right edge and back out.
 * Each new count restarts a short pulse of the number, while the plate moves on its own. The
 * wanted offset is stored before a slide starts, so `dock` can place the plate correctly even in
 * the middle of one.
 */
#include "battle/hud/status/ComboCounter.h"

#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr int kShownFrom = 2;
// From the middle of the screen's right edge.
constexpr float kHiddenX = 100;
// The plate is anchored at its left side, so this puts its left edge 185 inside the screen, and
// the hidden offset puts it 100 outside.
constexpr float kShownX = -185;
constexpr float kRise = 100;

constexpr Vec2 kNumberPlace{40, 44};
constexpr int kDigitWidth = 27;
constexpr float kPulseScale = 1.5f;
constexpr Seconds kBeat = 0.1;

Vec2 placeAt(float fromRightEdge) { return {Screen::width() + fromRightEdge, Screen::height() / 2 + kRise}; }

}  // namespace

ComboCounter::ComboCounter()
    : Sprite("kill_num_bg.png"),
      m_number(addChild(ActionUtil::createKillNum(0, "kill_num", kDigitWidth))),
      m_fromRightEdge(kHiddenX) {
  setName("combo_bg");
  setAnchor({0, 0.5f});
  dock();
  m_number.setName("combo_num");
  m_number.setPosition(kNumberPlace);
}

void ComboCounter::showComboNum(int kills) {
  m_number.setString(kills);
  // Kills can come faster than the 0.2 seconds of a pulse, and two pulses at once would both drive
  // the scale.
  m_number.stopAllActions();
  m_number.runAction(act::sequence(act::scaleTo(kBeat, kPulseScale), act::scaleTo(kBeat, 1)));
  // Later counts change the number in place and do not slide the plate again.
  if (kills == kShownFrom) slideTo(kShownX, Ease::BackOut);
}

void ComboCounter::hideComboNum() { slideTo(kHiddenX, Ease::BackIn); }

void ComboCounter::dock() {
  stopAllActions();
  setPosition(placeAt(m_fromRightEdge));
}

void ComboCounter::slideTo(float fromRightEdge, Ease ease) {
  m_fromRightEdge = fromRightEdge;
  stopAllActions();
  runAction(act::moveTo(kBeat, placeAt(fromRightEdge)).eased(ease));
}

}  // namespace dusk
