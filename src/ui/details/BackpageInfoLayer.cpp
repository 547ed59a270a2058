/*
 * Loads the popup's layout and switches between its two faces, the item columns and the small prop
 * view. The columns get their rows from outside through info() and compare(); this code handles
 * visibility, the prop view's texts and buttons, and placing. Placing reads the current sizes and
 * whether the compare column is visible, so the content has to be settled first.
 */
#include "ui/details/BackpageInfoLayer.h"

#include <algorithm>

#include "core/config/Screen.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/widget/Widgets.h"

namespace dusk {
namespace {

constexpr int kShieldOrder = -100;

}  // namespace

BackpageInfoLayer::BackpageInfoLayer(SHOW_SHIELD shield)
    : m_rootPanel(add<Layout>("backpackInfoLayer.csb").root()),
      m_useView(m_rootPanel.get("propDesc_Image")),
      m_info(m_rootPanel, "infobg_Image"),
      m_compare(m_rootPanel, "compareinfobg_Image") {
  setName("BackpageInfoLayer");
  if (shield == SHOW_SHIELD::HIDE) return;
  // The shield goes behind the layout through its negative order, so the dim does not cover the
  // columns.
  addChild(make<ShieldLayer>(ShieldLayer::kScreenDim), kShieldOrder).onTap([this] { removeFromParent(); });
}

void BackpageInfoLayer::setCompareView(bool shown) { m_compare.background().setVisible(shown); }

void BackpageInfoLayer::addUseView(std::string_view name, std::string_view description,
                                   std::function<void()> onClose, std::function<void()> onUse) {
  m_info.background().setVisible(false);
  m_useView.setVisible(true);
  m_useView.get<Text>("name_Text").setText(name);
  m_useView.get<Text>("propDesc_Text").setText(description);

  Widget& close = m_useView.get("close_Button");
  close.onTap(std::move(onClose));
  // With no use button beside it, the close button moves to the middle. This and the visibility
  // test come before onUse is moved away.
  if (!onUse) close.setPositionX(m_useView.contentSize().width / 2);
  Widget& use = m_useView.get("equip_Button");
  use.setVisible(onUse != nullptr);
  use.onTap(std::move(onUse));
}

float BackpageInfoLayer::getInfoBgWidth() const { return m_info.background().contentSize().width; }

void BackpageInfoLayer::setInfoBgPos(float x) {
  const float width = getInfoBgWidth();
  // A visible compare column needs a full width to the left. With a width of 300, an x of 200
  // becomes 450 and the compare column is centred at 150, flush with the screen's edge.
  const float roomOnTheLeft = m_compare.background().isVisible() ? width : 0;
  x = std::clamp(x, roomOnTheLeft + width / 2, Screen::width() - width / 2);
  m_info.background().setPositionX(x);
  m_compare.background().setPositionX(x - width);
}

void BackpageInfoLayer::setUseViewPos(Vec2 centre) {
  const Vec2 half = m_useView.contentSize().center();
  m_useView.setPosition(std::clamp(centre.x, half.x, Screen::width() - half.x),
                        std::clamp(centre.y, half.y, Screen::height() - half.y));
}

}  // namespace dusk
