/*
 * One table drives the hub's buttons: the constructor walks it to attach tap handlers, to enter
 * buttons by key in the hub's registry and to hide those whose feature is not open yet. Taps on
 * these buttons end in `open`, which jumps through the navigator. The lower row's resting places
 * are recorded last, and both ways of unfolding bring the buttons back to them. The hub's layout
 * must exist before this is built, because widgets are looked up in it by name.
 */
#include "hub/scene/IndexButton.h"

#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexScene.h"
#include "player/OpenLevelNoticData.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {
namespace {

using enum FuncType;

struct HubButton {
  const char* widget;  // null for a screen that only reopens after a battle
  const char* key;     // in the hub's registry, if it is entered there
  FuncType opens;
  std::optional<OPEN_LEVEL_TAG> feature = {};  // hidden until this has been announced
};

// The handlers keep references to these rows, which stay valid because the table has static
// storage.
constexpr HubButton kButtons[] = {
    {"Button_head_jia", nullptr, Vip},
    {"Image_userHead", nullptr, Set},
    {"Button_strong", "strong", Strong},
    {"Button_huodong", "huodong", HuoDong},
    {"Button_activity", "activity", Activity},
    {"Button_mail", "mail", Mail},
    {"Button_shop", "shop", Shop},
    {"Button_chengju", "chengju", ChengJu},
    {"Button_hallOfFame", nullptr, HallOfFame},
    {"Button_vip", "vip", Vip},
    {"firstPay_Button", "firstPay", FirstPay},
    {"Button_rank", "rank", Rank},
    {"Button_qd", "qd", Qd},
    {"Button_libao", "libao", Activity},
    {"Button_exit", "exit", Exit},
    {"Button_gobattle", "gobattle", GoBattle},
    {"Button_zaiju", "zaiju", Carrier, OPEN_LEVEL_TAG::CARRIER},
    {"Button_friend", "friend", Friend},
    {"Button_part", "part", Part, OPEN_LEVEL_TAG::PART},
    {"Button_recast", "recast", Recast, OPEN_LEVEL_TAG::FORGE},
    {"Button_skill", "skill", Skill, OPEN_LEVEL_TAG::SKILL},
    {"Button_pack", "pack", Pack},
    {"Button_title", "title", Title, OPEN_LEVEL_TAG::TITLE},
    {"Button_chat", "chat", Chat},
    {nullptr, "worldBoss", WorldBoss},
};

constexpr const char* kLowerRow = "Panel_down_cell";
constexpr const char* kFoldButton = "Button_xuan";
constexpr float kFoldedAngle = 90;
constexpr float kSlideFromX = 520;
constexpr float kOvershoot = 15;
constexpr Seconds kSlideTime = 0.2;
constexpr Seconds kSettleTime = 0.1;

void open(FuncType screen) {
  const auto jump = [screen] { NavigationMgr::getInstance().jumpToLayer(screen); };
  if (screen == Exit) {
    // Leaving asks first, and the jump runs on confirmation.
    NoticLayerWidget::createPureText({"是否退出游戏？"}, {.onConfirm = jump});
  } else {
    jump();
  }
}

}  // namespace

IndexButton::IndexButton(IndexScene& hub) : m_hub(hub) {
  bindButtons();
  updateFirstPay();
  button(kFoldButton).onTap([self = Handle(this)] { self->updateDownBt(); });
  // Home positions are read before a slide has moved anything. A child that is no `Widget` makes
  // the cast throw.
  for (Node* node : button(kLowerRow).children()) {
    m_lowerRow.push_back({&dynamic_cast<Widget&>(*node), node->position()});
  }
}

Widget& IndexButton::button(std::string_view name) const { return m_hub.layout().get(name); }

void IndexButton::bindButtons() {
  OpenLevelNoticData& unlocks = OpenLevelNoticData::getInstance();
  for (const HubButton& entry : kButtons) {
    Widget* widget = entry.widget ? &button(entry.widget) : nullptr;
    // An entry without a widget still gets a record, with a null node, so that `BattleBack` can
    // find worldBoss by its key. The tab argument is ignored here.
    if (entry.key) m_hub.skeleton_button[entry.key] = {widget, [&entry](auto) { open(entry.opens); }};
    if (!widget) continue;
    widget->onTap([&entry] { open(entry.opens); });
    if (entry.feature) {
      widget->setVisible(unlocks.isOpen(*entry.feature));
      unlocks.setButtonPosition(*entry.feature, widget->worldRect().origin());
    }
  }
}

void IndexButton::showFeature(OPEN_LEVEL_TAG id, bool visible) {
  for (const HubButton& entry : kButtons) {
    // An entry without a feature matches no id, so the null widget name in the last row is never
    // looked up.
    if (entry.feature == id) button(entry.widget).setVisible(visible);
  }
}

void IndexButton::updateFirstPay() {
  const bool claimed = Data::getInstance().userList.FirstRecharge == FirstRechargeState::Claimed;
  button("Button_vip").setVisible(claimed);
  button("firstPay_Button").setVisible(!claimed);
}

void IndexButton::updateDownBt() {
  // The row's visibility is the only record of the fold state, so `unfoldLowerRow` leaves the next
  // tap correct without setting a flag.
  const bool folding = button(kLowerRow).isVisible();
  button(kLowerRow).setVisible(!folding);
  button(kFoldButton).stopAllActions();
  button(kFoldButton).runAction(act::rotateTo(kSlideTime, folding ? kFoldedAngle : 0));
  if (folding) return;
  for (const auto& [widget, home] : m_lowerRow) {
    widget->stopAllActions();
    widget->setPositionX(kSlideFromX);
    // The button overshoots to the left and then settles. With a home at x 300 it runs from 520 to
    // 285 in 0.2 s, then back to 300 in 0.1 s.
    widget->runAction(
        act::sequence(act::moveTo(kSlideTime, home - Vec2{kOvershoot, 0}), act::moveTo(kSettleTime, home)));
  }
}

void IndexButton::unfoldLowerRow() {
  button(kLowerRow).setVisible(true);
  button(kFoldButton).stopAllActions();
  button(kFoldButton).setRotation(0);
  for (const auto& [widget, home] : m_lowerRow) {
    // A slide still running would go on moving the button after it has been put home.
    widget->stopAllActions();
    widget->setPosition(home);
  }
}

}  // namespace dusk
