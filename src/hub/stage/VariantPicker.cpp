/*
 * Shows one value of a choice as a picture and a name, and animates the change from one name to
 * the next. Both show() and roll() begin by clearing a roll in progress, so at most one runs. The
 * clipping node named kRoller is also the lock: while the panel holds it, taps on the arrows do
 * nothing.
 */
#include "hub/stage/VariantPicker.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/widget/Text.h"

namespace dusk {
namespace {

constexpr const char* kRoller = "roller";
constexpr Size kRollerSize{100, 40};
constexpr float kTravel = 35;
constexpr float kOvershoot = 5;

}  // namespace

VariantPicker::VariantPicker(Widget& root, const Spec& spec, const std::function<void(int)>& onArrow)
    : m_spec(spec), m_panel(root.get(spec.panel)), m_label(m_panel.get<Text>(spec.label)) {
  for (const auto& [arrow, direction] : {std::pair(spec.leftArrow, -1), {spec.rightArrow, 1}}) {
    m_panel.get(arrow).onTap([&panel = m_panel, onArrow, step = direction] {
      if (!panel.findByName(kRoller)) onArrow(step);
    });
  }
}

void VariantPicker::show(int value) {
  stopRolling();
  for (int each = 1; each <= stage::MaxModeNum; ++each) {
    m_panel.get(fmt::format("change_{}", each)).setVisible(each == value);
  }
  m_panel.get(m_spec.leftArrow).setBright(value > 1);
  m_panel.get(m_spec.rightArrow).setBright(value < stage::MaxModeNum);
  // Values count from 1 and the names from 0. A value outside the range makes at() throw.
  m_label.setText(m_spec.names.at(value - 1));
}

void VariantPicker::roll(int value, int direction) {
  // Cloned before show(), which overwrites the label with the new name.
  Owned<Text> oldName = clone(m_label);
  show(value);
  m_label.setVisible(false);

  auto& roller = m_label.parent()->add<ClipRect>(kRollerSize);
  roller.setName(kRoller);
  roller.setPosition(m_label.position() - kRollerSize.center());
  Text& name = roller.addChild(std::move(oldName));
  name.setPosition(kRollerSize.center());

  // With direction 1 the old name moves from the centre to -35, jumps to +30 with the new text,
  // runs to -5 and settles back at 0.
  const Vec2 onward{0, static_cast<float>(-direction)};
  const auto comeRound = [&name, &label = m_label, onward] {
    name.setText(label.text());
    name.setPosition(kRollerSize.center() - onward * (kTravel - kOvershoot));
  };
  name.runAction(act::sequence(act::moveBy(0.2, onward * kTravel), act::call(comeRound),
                               act::moveBy(0.2, onward * kTravel), act::moveBy(0.1, -onward * kOvershoot),
                               act::call([this] { stopRolling(); })));
}

void VariantPicker::stopRolling() {
  if (Node* roller = m_panel.findByName(kRoller)) roller->removeFromParent();
  m_label.setVisible(true);
}

}  // namespace dusk
