/*
 * Builds the first recharge popup and carries its button through paying and claiming. The
 * constructor does all the building once: caption, reward rows and the looping lights on the
 * button. After that only the caption changes, when an event reports a new recharge state. That
 * state lives in the user data and is read afresh each time, so caption and tap both follow the
 * current value. Claiming passes through a server reply and a reward notice, and the state moves
 * on when the player confirms that notice.
 */
#include "screens/firstpay/FirstPayLayer.h"

#include <algorithm>

#include "battle/flow/GameController.h"
#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Recharge.h"
#include "screens/vip/VipLayer.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/details/ItemDetails.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {
namespace {

// A long description scrolls within the popup rather than running off the screen.
constexpr InfoColumn::Caps kWeaponInfoCaps{.background = 600, .list = 490};

// A weapon takes two slots and an item one, so a row holds two weapons, four items, or one weapon
// and two items. The place tables below depend on this number.
constexpr int kSlotsPerRow = 4;
constexpr Vec2 kWeaponPlaces[] = {{100, 135}, {100, 50}};
constexpr Vec2 kItemPlaces[] = {{55, 135}, {150, 135}, {55, 50}, {150, 50}};
constexpr int kInfoOrder = 100;

FirstRechargeState state() { return Data::getInstance().getUserData().FirstRecharge; }

struct Reward {
  ItemId item;
  int count;
  bool weapon;
};

// Weapons first, each part in the order of the award.
std::vector<Reward> rewards() {
  std::vector<Reward> list;
  const RechargeAwardRow* row = tables().RechargeAward.find(1);
  // Without the award row the list is empty, and the popup opens with no reward rows.
  if (!row) return list;
  for (const AwardRow& award : tables().Award.group(row->AwardId)) {
    list.push_back(
        {award.Item, award.Num, DataJsonHelper::getGoodsTypeByItemId(award.Item) == GoodsType::WEAPON});
  }
  // buildRewardList relies on weapons coming first: the slot count is then even whenever a weapon
  // is placed. After a single item, a weapon would get place 1 / 2 = 0 and cover it; after three,
  // the count would jump from 3 to 5 and miss the test for a full row.
  std::ranges::stable_partition(list, &Reward::weapon);
  return list;
}

void showWeaponInfo(const Widget& cell, ItemId weapon) {
  auto& popup = Data::getInstance().maxOrderLayer->addChild(make<BackpageInfoLayer>(), kInfoOrder);
  popup.info().setMaxInfoBgAndListViewHeight(kWeaponInfoCaps);
  BackpageHelper::createWeaponPreview(popup, weapon);
  // The position is the cell's left edge plus the panel's width: a cell at 300 with a panel 400
  // wide gives 700.
  popup.setInfoBgPos(cell.worldRect().origin().x + popup.getInfoBgWidth());
}

}  // namespace

FirstPayLayer::FirstPayLayer(int zOrder)
    : FeatureScreen(PopupWindow{.name = "FirstPayLayer",
                                .layout = "FirstPayLayer.csb",
                                .closeButton = "close_Button",
                                .keepsHubVisible = true,
                                .single = true,
                                .popsOut = false}),
      m_zOrder(zOrder) {
  becomeCurrent(*this);
  updateButton();
  buildRewardList();
  addLights();
  onTap("pay_Button", [this] { handlerPayButton(); });
}

void FirstPayLayer::onEnter() {
  // The constructor has already set the caption once; this keeps it right when the state changes
  // while the popup is open.
  listen(ListenerEvent::UPDATE_FIRSTPAYLAYER_BUTTON, [this](const Event&) { updateButton(); });
}

// A claimed reward matches neither test, so the caption stays as it was.
void FirstPayLayer::updateButton() const {
  auto& text = get<ImageView>("text_Image");
  if (state() == FirstRechargeState::NotRecharged) text.setImage("Text_pay_firstPay.png");
  if (state() == FirstRechargeState::Unclaimed) text.setImage("Text_getReward_firstPay.png");
}

void FirstPayLayer::buildRewardList() {
  auto& list = get<ListView>("getReward_ListView");
  const auto& rowModel = get("rewardModelCell_Panel");
  const auto& weaponModel = get<ImageView>("rewardWeaponModelCell_Image");
  const auto& itemModel = get<ImageView>("rewardModelCell_Image");
  Widget* row = nullptr;
  int filled = 0;  // slots of the row
  for (const Reward& reward : rewards()) {
    // The null test opens the first row. With one weapon and three items, the weapon fills slots 0
    // and 1, two items take slots 2 and 3, and the third item starts a new row at slot 0.
    if (!row || filled == kSlotsPerRow) {
      row = &list.pushBack(clone(rowModel));
      row->setVisible(true);
      filled = 0;
    }
    ImageView& cell = row->addChild(clone(reward.weapon ? weaponModel : itemModel));
    cell.setVisible(true);
    cell.setPosition(reward.weapon ? kWeaponPlaces[filled / 2] : kItemPlaces[filled]);
    filled += reward.weapon ? 2 : 1;
    DataHelper::reloadRewardCell(cell, reward.item, reward.count);
    cell.setTag(raw(reward.item));
    if (reward.weapon) {
      // The item is copied because `reward` belongs to a list that is gone after the loop. The
      // cell can be held by reference, since the handler belongs to that same cell.
      cell.onTap([&cell, item = reward.item] { showWeaponInfo(cell, item); });
    } else {
      PropDescLayer::showWhilePressed(cell, reward.item);
    }
  }
}

void FirstPayLayer::addLights() {
  auto& button = get("pay_Button");
  const Size size = button.contentSize();
  // One light crosses the button in two seconds, growing and fading in up to the middle, then
  // shrinking and fading out. It waits four seconds before the next pass. Only the position needs
  // resetting, as the second half already brings opacity and scale back to their starting values.
  const auto streak = [&](float y, float from, float to) {
    auto& light = button.add<Sprite>("Pic_light2_firstPay.png");
    light.setPosition(from, y);
    light.setOpacity(0);
    light.setScale(0.3f, 0.72f);
    const float middle = size.width / 2;
    light.runAction(act::forever(act::sequence(
        act::spawn(act::listOf(act::fadeIn(1), act::moveTo(1, {middle, y}), act::scaleTo(1, 1))),
        act::spawn(act::listOf(act::fadeOut(1), act::moveTo(1, {to, y}), act::scaleTo(1, 0.3f, 0.72f))),
        act::call([&light, from, y] { light.setPosition(from, y); }), act::delay(4))));
  };
  // The two lights run in opposite directions, the upper one from right to left and the lower one
  // from left to right.
  streak(size.height, size.width, 0);
  streak(15, 0, size.width);

  // The clip keeps the glint within the outline of the button's picture; without it the glint
  // would show beside the button, as its path starts at -95, left of the edge.
  auto& clip = button.add<ClipNode>(make<Sprite>("Pic_goldBtn_common.png"));
  clip.stencil()->setScale(0.9f, 1);
  clip.setAlphaThreshold(0.05f);
  clip.setPosition(size.center());
  auto& glint = clip.add<Sprite>("Pic_light1_firstPay.png");
  glint.setScale(0.5f);
  const Vec2 start{-95, 5};
  glint.setPosition(start);
  glint.runAction(
      act::forever(act::sequence(act::moveTo(0.8, {size.width, 5}),
                                 act::call([&glint, start] { glint.setPosition(start); }), act::delay(4))));
}

// The state is read at the tap, so a payment that came in while the popup was open leads to the
// claim and not to the recharge screen.
void FirstPayLayer::handlerPayButton() {
  switch (state()) {
    case FirstRechargeState::NotRecharged:
      removeFromParent();
      if (Data::getInstance().Status == GameStatus::Battle) GameController::setBattleSceneVisible(false);
      RechargeScreen::open<VipLayer>(m_zOrder);
      break;
    case FirstRechargeState::Unclaimed: claim(); break;
    case FirstRechargeState::Claimed: break;
  }
}

void FirstPayLayer::claim() {
  // The popup may be closed before the reply or the confirmation arrives, so it is held through a
  // handle and tested before removal. The state change and the hub's event do not depend on it and
  // happen either way.
  socketInit::create(ClaimFirstRecharge{}, [popup = Handle(this)](const ClaimFirstRecharge::Reply& reply) {
    NoticLayerWidget::createReward(
        PlayMgr::getInstance().getPackDiffNum(reply), {.onConfirm = [popup] {
          if (popup) popup->removeFromParent();
          Data::getInstance().setFirstRechargeState(FirstRechargeState::Claimed);
          ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_INDEX_FIRSTPAY_VIP_BUTTON);
        }});
  });
}

}  // namespace dusk
