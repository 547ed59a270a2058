#include "core/overlay/AlertBar.h"

#include "core/config/Screen.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace dusk {
namespace {

constexpr TextStyle kStyle{.size = 24, .color = Color::hex(0xfff6df), .align = HAlign::Center};
constexpr float kSideRoom = 150;
constexpr float kRoomAroundLine = 20;
constexpr float kRoomAroundLines = 40;
constexpr float kRise = 50;

}  // namespace

AlertBar::AlertBar(std::string_view text) : m_text(text) {
  becomeCurrent(*this);
  setName("AlertBar");
  setCascadeOpacity(true);

  Label& label = addChild(make<Label>(text, kStyle), 2);
  const float widest = Screen::width() - kSideRoom;
  if (label.contentSize().width > widest) label.setBox({widest, 0});

  const Size size = label.contentSize();
  add<Sprite>("resource/image/alert/alert_layer_bg.png")
      .setSliced({size.width + kSideRoom,
                  size.height + (label.lineCount() > 1 ? kRoomAroundLines : kRoomAroundLine)});
}

void AlertBar::onEnter() {
  runAction(act::sequence(act::moveBy(0.3, {0, kRise}), act::delay(1), act::fadeOut(1), act::removeSelf()));
}

}  // namespace dusk
