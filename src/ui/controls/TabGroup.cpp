/*
 * Keeps an entry with the widgets of each tab and redraws them all from one selected id. A tap
 * only reaches the callback; select makes the change and does not call back.
 */
#include "ui/controls/TabGroup.h"

#include "engine/widget/ImageView.h"

namespace dusk {
namespace {

constexpr int kLitOrder = 10;
constexpr float kLitCaptionLift = 5;

}  // namespace

TabGroup::TabGroup(Widget& root, const std::vector<Tab>& tabs, std::function<void(int)> onTap, Look look)
    : m_look(std::move(look)) {
  for (const Tab& tab : tabs) {
    auto& button = root.get<ImageView>(tab.button);
    button.setTag(tab.id);
    button.onTap([this, onTap, id = tab.id] {
      if (id != m_selected) onTap(id);
    });
    // The lower edge is recorded here, before the first draw can resize the button.
    m_entries.push_back({tab, &button, tab.panel.empty() ? nullptr : &root.get(tab.panel),
                         button.position().y - button.contentSize().height / 2});
  }
  // At least one tab is required, since at(0) throws on an empty list. The first tab is lit
  // without a call to onTap.
  select(tabs.at(0).id);
}

void TabGroup::select(int id) {
  m_selected = id;
  for (const Entry& entry : m_entries) draw(entry, entry.tab.id == id);
}

void TabGroup::draw(const Entry& entry, bool isLit) const {
  if (entry.panel) entry.panel->setVisible(isLit);
  ImageView& button = *entry.button;
  button.setImage(isLit ? m_look.light : m_look.dark);
  button.setZOrder(isLit ? kLitOrder : 0);
  if (const auto& size = isLit ? m_look.lightSize : m_look.darkSize) {
    button.setFixedSize(*size);
    // A button at y 100 and 60 tall has its lower edge at 70; when lit at 80 tall it moves to 70 +
    // 40 = 110, which keeps that edge.
    if (m_look.keepsLowerEdge) button.setPosition(button.position().x, entry.bottom + size->height / 2);
  }
  if (entry.tab.caption.empty()) return;

  auto& caption = button.get<ImageView>(entry.tab.caption);
  caption.setImage(isLit ? entry.tab.lightCaption : entry.tab.darkCaption);
  // Placed after any resize, because the centre depends on the button's present size.
  caption.setPosition(button.contentSize().center() + Vec2{0, isLit ? kLitCaptionLift : 0});
}

}  // namespace dusk
