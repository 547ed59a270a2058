// The forge's panels for the selected item, and its two commands.

#include <fmt/core.h>

#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/protocol/commands/Forge.h"
#include "rules/tables/JsonMgr.h"
#include "screens/forge/ForgeHelper.h"
#include "screens/forge/ForgeLayer.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/controls/CornerMarks.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

constexpr int kPanelOrder = 5;
// The list stops short of the frame's lower edge, which stays clear for the frame's corner.
constexpr InfoColumn::Caps kUpgradeCaps{487, 430};
constexpr InfoColumn::Caps kRebuildCaps{487, 430};
constexpr Color kShortSilver{164, 15, 15};

// Gives null once the item has left the pack. The reply handlers below therefore keep the pack id
// and look the record up again, rather than holding a pointer across a request.
const GoodsRecord* findGoods(PackId id) { return PlayMgr::getInstance().getEquipIdData(id); }

// Both costs are looked up by the item's present level, so going from 7 to 8 is paid by the row
// for 7. The result is null when there is no such row.
const ItemCostRow* costOf(const GoodsRecord& goods, bool isUpgrade) {
  return isUpgrade ? WorkshopCosts::upgradeCost(tables(), goods.Level)
                   : WorkshopCosts::rebuildCost(tables(), goods.Level);
}

void markCondition(Widget& mark, bool isMet) {
  mark.setVisible(true);
  static_cast<ImageView&>(mark).setImage(isMet ? "Pic_satisfy_common.png" : "Pic_Unsatisfy_ForgeLayer.png");
}

// Lowers the first stack of the material by what the cost took.
void payMaterial(const ItemCostRow& cost) {
  // An item id of zero or less means that the cost is silver alone.
  if (cost.ItemId <= ItemId{}) return;
  if (const auto owned = DataHelper::getGoodsInfoByItemId(cost.ItemId))
    PlayMgr::getInstance().subPackNum(owned->Id, cost.Num);
}

}  // namespace

// Replaces the whole panel instead of updating it. The old panel and the level limit are cleared
// before the item is looked up, so an empty selection shows only the noGoods_Image notice.
void ForgeLayer::reloadLeftPanel(bool playLockEffect) {
  if (m_leftPanel) m_leftPanel->removeFromParent();
  get("LvLimit_Image").setVisible(false);
  const GoodsRecord* goods = findGoods(m_selected);
  get("noGoods_Image").setVisible(!goods);
  if (!goods) return;

  const bool isUpgrade = m_curForgeIndex == HANDLE_TYPE::UPGRADE;
  auto& popup = addChild(make<BackpageInfoLayer>(BackpageInfoLayer::SHOW_SHIELD::HIDE), kPanelOrder);
  m_leftPanel = &popup;
  InfoColumn& column = popup.info();
  column.background().setImage("Pic_frame_ForgeLayer.png");
  column.setMaxInfoBgAndListViewHeight(isUpgrade ? kUpgradeCaps : kRebuildCaps);
  const Rect place = get("info_Panel").worldRect();
  Node& frame = column.background();
  // The place is measured in world coordinates and then converted, because the frame has a
  // different parent from info_Panel. The frame is set at the middle of that panel's top edge.
  frame.setPosition(frame.parent()->worldToLocal({place.center().x, place.top()}));
  if (isUpgrade) {
    ForgeHelper::createUpgradePageInfoLayerById(popup, m_selected);
    updateLimitLvImg(*goods);
  } else {
    // The locks must fit this weapon before the page is built from m_lists; rebuild() later reads
    // the locked slots from the same lists.
    m_lists.resetLocksFor(*goods);
    ForgeHelper::createRebuiltPageInfoLayerById(popup, m_selected, m_lists, playLockEffect);
  }
  column.setMaxInfoBgHeight();
  // The first panel comes in with the others.
  if (!std::exchange(m_hasShownPanel, true)) Slide(frame, Side::Right).in();
}

void ForgeLayer::updateLimitLvImg(const GoodsRecord& goods) {
  Widget& image = get("LvLimit_Image");
  image.setVisible(true);
  const int cap = WorkshopCosts::upgradeCap(goods.LimitLv, goods.StartLevel);
  // The next level never goes past the cap: with a cap of 10, level 9 shows 10, and level 10 also
  // shows 10 rather than 11.
  image.get<Text>("nextLv_Text").setText(std::to_string(std::min(goods.Level + 1, cap)));
  image.get<Text>("limitLv_Text").setText(std::to_string(cap));
}

// Starts by hiding each changing part and disabling the button, then shows what applies. An early
// return or a missing cost row thus leaves nothing behind from the item selected before.
void ForgeLayer::reloadCenterPanel() {
  for (const char* name :
       {"targetWeapon_Image", "targetEquip_Image", "heroLvSatisfy_Image", "HeroLv_Text",
        "heroPropSatisfy_Image", "needPropCell_Image", "SilverSatisfy_Image", "silverNum_Text"})
    get(name).setVisible(false);
  auto& button = get<Button>("handle_Button");
  button.setBright(false);
  button.setTouchEnabled(false);
  const GoodsRecord* goods = findGoods(m_selected);
  if (!goods) return;

  const bool isUpgrade = m_curForgeIndex == HANDLE_TYPE::UPGRADE;
  const ItemCostRow* cost = costOf(*goods, isUpgrade);
  auto& target = get<ImageView>(m_isWeapon ? "targetWeapon_Image" : "targetEquip_Image");
  target.setVisible(true);
  ForgeHelper::setCellById(target, m_selected);

  // An upgrade is judged by the level it leads to and a rebuild by the present one: for an item at
  // level 14, the owner needs level 15 to upgrade it but 14 to rebuild it.
  const int needed = isUpgrade ? goods->Level + 1 : goods->Level;
  auto& level = get<Text>("HeroLv_Text");
  level.setVisible(true);
  level.setText(fmt::format("Lv.{}", needed));
  markCondition(get("heroLvSatisfy_Image"), needed <= ForgeHelper::ownerLevel(m_selected, m_playerLv));

  if (cost) {
    auto& material = get<ImageView>("needPropCell_Image");
    // A cost without material hides the cell.
    material.setVisible(cost->ItemId > ItemId{});
    material.setTag(raw(cost->ItemId));
    const bool hasMaterial = DataHelper::reloadRewardPropCell(material, cost->ItemId, cost->Num);
    PropDescLayer::showWhilePressed(material, cost->ItemId);
    markCondition(get("heroPropSatisfy_Image"), hasMaterial);

    const int silver = Data::getInstance().getCoinNum();
    auto& price = get<Text>("silverNum_Text");
    price.setVisible(true);
    price.setText(std::to_string(cost->Silver));
    // Colour and mark use the same limit from opposite sides, so having exactly the price is
    // enough: 500 silver pays a price of 500.
    price.setTextColor(cost->Silver > silver ? kShortSilver : kWhite);
    markCondition(get("SilverSatisfy_Image"), cost->Silver <= silver);
  }
  // The button works even when a condition above is not met. The commands check the conditions
  // again through checkCost, so the marks only inform.
  button.setBright(true);
  button.setTouchEnabled(true);
  button.get<Text>("handle_Text").setText(isUpgrade ? "升级" : "重造");
}

// --- Commands

void ForgeLayer::upgrade() {
  const GoodsRecord* goods = findGoods(m_selected);
  if (!goods) return;
  if (goods->ExistTime == kExpired) return GameMgr::showAlertBar("已过期，不能升级！");
  const ItemCostRow* cost = WorkshopCosts::upgradeCost(tables(), goods->Level);
  if (!cost) return;
  const bool isWeapon = goods->isWeapon();
  // Nothing is sent unless this passes. The target level is compared with the owner's, and the
  // error codes differ because weapons and equipment share this command.
  if (!checkCost(
          {.level = goods->Level + 1,
           .heroLevel = ForgeHelper::ownerLevel(m_selected, m_playerLv),
           .levelError = isWeapon ? ErrorCode::WeaponUpgradeAboveHero : ErrorCode::EquipUpgradeAboveHero,
           .silver = cost->Silver,
           .item = cost->ItemId,
           .itemCount = cost->Num,
           .atCap = WorkshopCosts::isAtCap(goods->Level, goods->LimitLv, goods->StartLevel),
           .capError = isWeapon ? ErrorCode::WeaponAtMaxLevel : ErrorCode::EquipAtMaxLevel}))
    return;

  const PackId id = m_selected;
  // Read before sending, since `apply` changes the item and the old power could not be found
  // afterwards. An unknown power counts as 0.
  const int oldPower = PlayMgr::getInstance().getMilPowerById(id).value_or(0);
  // Updates the player's data and captures only the id, so it does not depend on the layer still
  // being there.
  const auto apply = [id](const Balances& reply) {
    const GoodsRecord* upgraded = findGoods(id);
    if (!upgraded) return;
    // The material must be paid before the level is raised below. From level 7 the row for 7 is
    // charged; in the other order the row for 8 would be. Silver needs no such sum, as the reply
    // carries the new balance.
    if (const ItemCostRow* paid = WorkshopCosts::upgradeCost(tables(), upgraded->Level)) payMaterial(*paid);
    Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
    PlayMgr::getInstance().setEquipLevelById(id, upgraded->Level + 1);
  };
  // The cell is captured when the request is sent, because the player may select another item
  // before the reply. That cell is redrawn, and it is marked as selected only if its item still
  // is.
  const auto show = [this, id, oldPower, cell = m_curSelectCell](const Balances&) {
    // With the item gone there is no rise to show, so the shield has to be removed here or it
    // would stay up.
    if (!findGoods(id)) return m_upgadeShieldLayer.remove();
    if (cell) {
      ForgeHelper::setCellById(*cell, id);
      CornerMarks::show(*cell, m_selected == id);
    }
    reloadLeftPanel();
    reloadCenterPanel();
    m_upgadeShieldLayer.showRise(oldPower, PlayMgr::getInstance().getMilPowerById(id).value_or(0),
                                 RequestShield::NoRise::WaitForTap);
    IndexHelper::updateMoney();
    GuideConfig::release({{Guide::WEAPON_UPGRADE, 4}, {Guide::EQUIP_UPGRADE, 5}});
  };
  m_upgadeShieldLayer.send(UpgradeGoods{id}, {.model = apply, .view = show});
}

void ForgeLayer::rebuild() {
  const GoodsRecord* weapon = findGoods(m_selected);
  // Only weapons can be rebuilt; for other equipment the command ends silently.
  if (!weapon || !weapon->isWeapon()) return;
  if (weapon->ExistTime == kExpired) return GameMgr::showAlertBar("已过期，不能重造！");
  const ItemCostRow* cost = WorkshopCosts::rebuildCost(tables(), weapon->Level);
  if (!cost || !checkCost({.level = weapon->Level,
                           .heroLevel = ForgeHelper::ownerLevel(m_selected, m_playerLv),
                           .levelError = ErrorCode::RebuildAboveHero,
                           .silver = cost->Silver,
                           .item = cost->ItemId,
                           .itemCount = cost->Num}))
    return;

  const PackId id = m_selected;
  // The locks are copied into the command now, so changing them while the request is under way
  // does not alter what was asked.
  const RebuildWeapon command{id, m_lists.lockedSpecialSlots(*weapon), m_lists.lockedSkillSlots(*weapon)};
  const auto apply = [id](const RebuildWeapon::Reply& reply) {
    const GoodsRecord* rebuilt = findGoods(id);
    if (!rebuilt) return;
    if (const ItemCostRow* paid = WorkshopCosts::rebuildCost(tables(), rebuilt->Level)) payMaterial(*paid);
    Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
    // The cost is already booked at this point; without a new item in the reply the weapon keeps
    // its values.
    if (!reply.NewItem) return;
    // The weapon keeps its pack id, so the hero's slot still names it.
    PlayMgr& player = PlayMgr::getInstance();
    // The order matters: the weapon's power is worked out from the new values, and the hero's
    // total comes after the weapon's. The record is looked up once more for the hero, because this
    // update may have replaced the one found above.
    player.updatePackValue(*reply.NewItem);
    player.calWeaponMilPowerById(id);
    if (const GoodsRecord* now = findGoods(id); now && now->isWorn()) player.updateHeroMilPower(now->HeroId);
  };
  // The cost row is copied, so the notice names what this request cost whatever happens to the
  // weapon meanwhile.
  const auto show = [this, id, paid = *cost](const RebuildWeapon::Reply&) {
    if (!findGoods(id)) return;
    // The panels belong to the selected item and are rebuilt only if that is still this weapon.
    // The notice and the money display follow in either case.
    if (m_selected == id) {
      reloadLeftPanel(true);
      reloadCenterPanel();
    }
    DataHelper::createBarOfAddOrSum(DataHelper::AmountToast::Rebuilt,
                                    {{paid.ItemId, paid.Num}, {item::kSilver, paid.Silver}});
    IndexHelper::updateMoney();
  };
  socketInit::create(command, *this, {.model = apply, .view = show});
}

}  // namespace dusk
