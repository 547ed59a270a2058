/*
 * Stretches a background around one line of text and runs its rise, stay and fade as a single
 * action sequence. The label's text also records what is on screen, so the sequence ends by
 * clearing it.
 */
#include "battle/hud/status/TipLabel.h"

#include "core/config/Screen.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace dusk {
namespace {

constexpr TextStyle kStyle{.size = 24};
constexpr Size kLeastSize{260, 45};
constexpr float kMargins = 130;
constexpr Vec2 kRise{0, 50};
constexpr Seconds kRiseTime = 0.3;
constexpr Seconds kStayTime = 0.5;
constexpr Seconds kFadeTime = 1;

}  // namespace

TipLabel::TipLabel() : Sprite("resource/image/alert/alert_layer_bg.png"), m_label(add<Label>("", kStyle)) {
  setCascadeOpacity(true);
  setVisible(false);
}

void TipLabel::show(std::string_view text) {
  if (text == m_label.text()) return;
  m_label.setText(text);
  // A text 200 wide gets 330; one 100 wide would get 230 and is held at 260.
  setSliced({std::max(m_label.contentSize().width + kMargins, kLeastSize.width), kLeastSize.height});
  m_label.setPosition(contentSize().center());

  setPosition(Screen::center());
  setOpacity(255);
  setVisible(true);
  stopAllActions();
  runAction(act::sequence(act::moveBy(kRiseTime, kRise), act::delay(kStayTime), act::fadeOut(kFadeTime),
                          act::hide(), act::call([this] { m_label.setText(""); })));
}

}  // namespace dusk
