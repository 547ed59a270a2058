/*
 * Runs the vehicle workshop, where vehicles are compounded from material, upgraded and
 * intensified. Three tabs share two lists: one of models that can be compounded, the other of
 * owned vehicles. Choosing a tab shows its list, built in steps on the first visit, and selecting
 * a cell refills the panels on the right. The action button reads the id from the selected cell's
 * tag, checks the cost and sends the command. The answer updates the pack and purse first, then
 * the cells and panels.
 */
#include "screens/carrier/CarrierLayer.h"

#include <fmt/core.h>

#include <chrono>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/protocol/commands/Vehicles.h"
#include "rules/tables/JsonMgr.h"
#include "screens/carrier/CarrierLayerHelper.h"
#include "ui/cells/GoodsCells.h"
#include "ui/controls/CornerMarks.h"

namespace dusk {
namespace {

using enum HANDLE_TYPE;

constexpr const char* kEffectSheet = "interface/actionFile/carrierEffectSheet.plist";
// Row 10 of a list thus appears 0.2 seconds after row 0, so a long list is not built in a single
// frame.
constexpr Seconds kRowStagger = 0.02;
constexpr float kPressZoom = -0.05f;
constexpr Color kLitLabel{48, 0, 0};
constexpr float kLabelOutline = 2;  // as the heading style has it

// The ids are the `HANDLE_TYPE` values themselves, which lets the tab callback in the constructor
// cast them straight back.
std::vector<TabGroup::Tab> tabs() {
  return {{static_cast<int>(COMPOUNDD), "compoundBtn_Image"},
          {static_cast<int>(UPGRADE), "upGradeBtn_Image"},
          {static_cast<int>(INTENSIFY), "intensifyBtn_Image"}};
}

// Applies what a vehicle command answers about the material and the purse.
void takeMaterialAndSilver(ItemId material, const VehicleReply& reply) {
  // The answer carries what is left, not what was spent, so nothing is subtracted here. If the
  // pack holds no stack of the material, only the purse is updated.
  if (const auto stack = DataHelper::getGoodsInfoByItemId(material)) {
    PlayMgr::getInstance().updatePackNum(stack->Id, reply.ReNum);
  }
  Data::getInstance().setUserData(UserPatch{.Coin = reply.Coin});
  IndexHelper::updateMoney();
}

}  // namespace

// Both pagers are built on the same up and down buttons. Only one can own them at a time, so
// takeButtons() has to be called on the pager whose list is showing, here and in selectTab().
CarrierLayer::CarrierLayer()
    : FeatureScreen(FullScreen{.name = "CarrierLayer",
                               .layout = "CarrierLayer.csb",
                               .title = "Pic_title_carrierLayer.png",
                               .panels = {{"leftPanel_Image", Side::Left}, {"right_Image", Side::Right}},
                               .sheets = {kEffectSheet}}),
      m_playerLv(PlayMgr::getInstance().getPlayerLv()),
      m_tabs(layout().root(), tabs(), [this](int id) { selectTab(static_cast<HANDLE_TYPE>(id)); },
             {"Pic_btnLight_carrierLayer.png", "Pic_btnDark_carrierLayer.png"}),
      m_compoundPager(get<ListView>("compoundcarrier_ListView"), get<Button>("up_Button"),
                      get<Button>("down_Button")),
      m_ownedPager(get<ListView>("upgradeOrIntensifycarrier_ListView"), get<Button>("up_Button"),
                   get<Button>("down_Button")) {
  const auto started = std::chrono::steady_clock::now();
  // Both id lists must be parsed before onEnter(), which selects a tab and builds its rows from
  // them.
  m_data.parserCompoundItemIdArray();
  m_data.parserUpgradeOrIntensifyIdArray();
  log::info("解析载具数据花费时间 {} ms",
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count());

  for (const auto& [button, label] :
       {std::pair{"compoundBtn_Image", "合成"}, std::pair{"upGradeBtn_Image", "升级"},
        std::pair{"intensifyBtn_Image", "强化"}}) {
    get(button).get<Text>("btn_Text").setText(label);
  }
  for (const char* list : {"compoundcarrier_ListView", "upgradeOrIntensifycarrier_ListView"}) {
    get<ListView>(list).setScrollBarEnabled(false);
  }
  auto& stats = get<ListView>("rightEdge_ListView");
  stats.setScrollBarEnabled(true);
  stats.setScrollBarStyle({.autoHide = false, .width = 7, .margin = 5, .color = Color{166, 160, 174}});

  for (const char* name : {"handle_Button", "changeWeapon_Button"})
    get<Button>(name).setZoomScale(kPressZoom);
  onTap("handle_Button", [this] { handle(); });
  onTap("changeWeapon_Button", [this] { changeWeapon(); });
  get<ImageView>("needPropCell_Image").setTag(0);
  m_compoundPager.takeButtons();
}

void CarrierLayer::onEnter() {
  selectTab(m_curHandlerType);
  startDecoration();
}

void CarrierLayer::onExit() { m_data.destoryInstance(); }

ListView& CarrierLayer::listOf(HANDLE_TYPE tab) const {
  return get<ListView>(tab == COMPOUNDD ? "compoundcarrier_ListView" : "upgradeOrIntensifycarrier_ListView");
}

// The numbers mean different things by tab: item ids of models for compounding, pack ids of owned
// vehicles for the other two. They end up as cell tags, so whoever reads a tag must know which
// list the cell is in.
std::vector<int> CarrierLayer::idsOf(HANDLE_TYPE tab) {
  std::vector<int> ids;
  if (tab == COMPOUNDD) {
    for (const ItemId id : m_data.getCompoundItemIdArray()) ids.push_back(raw(id));
  } else {
    for (const PackId id : m_data.getUpgradeOrIntensifyIdArray()) ids.push_back(raw(id));
  }
  return ids;
}

void CarrierLayer::selectTab(HANDLE_TYPE tab) {
  m_lastHandlerType = m_curHandlerType;
  m_curHandlerType = tab;
  m_tabs.select(static_cast<int>(tab));
  for (const TabGroup::Tab& each : tabs()) {
    // The dark label of the lit tab reads on its bright face without the ink outline of the others.
    const bool lit = each.id == static_cast<int>(tab);
    Text& label = get(each.button).get<Text>("btn_Text");
    label.setTextColor(lit ? kLitLabel : kWhite);
    label.setOutline(label.style().outlineColor, lit ? 0 : kLabelOutline);
  }
  (tab == COMPOUNDD ? m_compoundPager : m_ownedPager).takeButtons();
  showList(tab);
}

void CarrierLayer::showList(HANDLE_TYPE tab) {
  ListView& list = listOf(tab);
  list.setVisible(true);
  // Upgrade and intensify name the same list, so either one would do here for the list to hide.
  listOf(tab == COMPOUNDD ? UPGRADE : COMPOUNDD).setVisible(false);
  const std::vector<int> ids = idsOf(tab);
  // With no ids the right side gives way to the notice, and the return below keeps the panels from
  // being filled without a selection.
  for (const char* panel : {"rightCenter_Image", "rightEdge_ListView"}) get(panel).setVisible(!ids.empty());
  get("haveNoCarrier_Image").setVisible(ids.empty());
  if (ids.empty()) return;

  // The `||` binds before the `?:`, so this reads: for compounding its own flag, for the owned
  // vehicles either of the other two.
  const bool build =
      tab == COMPOUNDD ? m_ifFirstEnterCompound : m_ifFirstEnterUpgrade || m_ifFirstEnterIntensify;
  if (!build) {
    // The list still stands from before. Its selected cell gets its mark again, and the panels are
    // refilled because they still show the tab just left.
    if (const Handle<ImageView>& selected = selectionOf(tab)) CornerMarks::show(*selected, true);
    return refillPanels();
  }
  list.removeAllItems();
  // Cancels rows still due from a build that was cut short by leaving the tab, which would
  // otherwise be added to the new ones.
  list.stopAllActions();
  // Two cells to a row, rounded up: 5 ids make 3 rows, 4 make 2.
  const int rows = (static_cast<int>(ids.size()) + 1) / 2;
  for (int row = 0; row < rows; ++row) {
    // `ids` is captured by value, so all rows of one build come from the same list even if a
    // vehicle is added before the last row is due.
    list.runAction(act::after(kRowStagger * row, [this, &list, row, ids, tab] {
      addRow(list, row, ids, tab != COMPOUNDD);
      if (row != 0 || !list.item(0)) return;
      // The first row stands by the next frame: its left cell is selected.
      list.runAction(act::after(0, [this, &list, tab] {
        Widget* line = list.item(0);
        if (!line) return;
        auto& first = line->get<ImageView>("carrierModelCell1_Image");
        // The flags go down only here, once a cell is selected. Leaving the tab earlier means the
        // next visit builds the list again instead of finding one without a selection.
        selectionOf(tab) = &first;
        CornerMarks::show(first, true);
        if (tab == COMPOUNDD) {
          m_ifFirstEnterCompound = false;
        } else {
          m_ifFirstEnterUpgrade = m_ifFirstEnterIntensify = false;
        }
        // The player may have changed tabs since. The panels are refilled only if the current tab
        // still uses this list, and upgrade and intensify count as one for that.
        if (m_curHandlerType == tab || (tab != COMPOUNDD && m_curHandlerType != COMPOUNDD)) refillPanels();
      }));
    }));
  }
}

void CarrierLayer::addRow(ListView& list, int row, const std::vector<int>& ids, bool owned) {
  // Row 2 holds ids 4 and 5; the bound by `ids.size()` leaves out the second cell when the count
  // is odd.
  const auto place = static_cast<std::size_t>(row) * 2;
  if (owned) {
    const PlayMgr& player = PlayMgr::getInstance();
    // A vehicle may have left the pack since the ids were listed. The check comes before the line
    // is added, so a row with a missing vehicle is dropped whole rather than drawn half filled.
    for (std::size_t i = place; i < std::min(place + 2, ids.size()); ++i) {
      if (!player.getEquipIdData(PackId{ids[i]})) return;
    }
  }
  auto& line = list.pushBack(clone(get("carrierModelCell_Panel")));
  line.setVisible(true);
  for (std::size_t i = place; i < std::min(place + 2, ids.size()); ++i) {
    auto& cell = line.get<ImageView>(i == place ? "carrierModelCell1_Image" : "carrierModelCell2_Image");
    fillCell(cell, ids[i], owned);
    cell.onTap([this, &cell] { select(cell); });
  }
  m_compoundPager.update();
  m_ownedPager.update();
}

void CarrierLayer::fillCell(ImageView& cell, int id, bool owned) const {
  // select(), handle() and the answer to a compound command recognise the cell by this tag, so it
  // is set even if the vehicle is not found.
  cell.setTag(id);
  if (owned) {
    if (const GoodsRecord* vehicle = PlayMgr::getInstance().getEquipIdData(PackId{id})) {
      // An owned vehicle is drawn at its own level, a model in the compounding list at the
      // player's.
      DataHelper::reloadRewardCell(cell, vehicle->ItemId, {}, vehicle->Level, vehicle->Id);
    }
  } else {
    DataHelper::reloadRewardCell(cell, ItemId{id}, {}, m_playerLv);
  }
  CornerMarks::startBounce(cell, false);
}

void CarrierLayer::select(ImageView& cell) {
  Handle<ImageView>& selected = selectionOf(m_curHandlerType);
  // A tag of 0 or less is no vehicle. Comparing tags makes a second tap on the selected cell do
  // nothing.
  if (cell.tag() <= 0 || (selected && selected->tag() == cell.tag())) return;
  // The old mark has to go before the handle moves on, as nothing else remembers which cell had
  // it.
  if (selected) CornerMarks::show(*selected, false);
  selected = &cell;
  CornerMarks::show(cell, true);
  refillPanels();
}

void CarrierLayer::handle() {
  const HANDLE_TYPE tab = m_curHandlerType;
  const Handle<ImageView>& selected = selectionOf(tab);
  if (!selected || selected->tag() <= 0) return;
  // The same tag is read as an item id here and as a pack id below, following idsOf().
  if (tab == COMPOUNDD) return compound(ItemId{selected->tag()});
  improve(PackId{selected->tag()}, tab);
}

void CarrierLayer::compound(ItemId model) {
  if (!CarrierLayerHelper::checkIfCanCompound(model)) return;
  // Leads from the model to its equipment row, from there by `ProId` to the carrying row, and so
  // to the material. It is found before sending because the answer gives only the amount left, not
  // which item it was.
  const ItemId material = tables().Carrying.at(tables().Equip.at(model).ProId).ItemId;
  socketInit::create(CompoundVehicle{model}, *this,
                     {.model =
                          [material](const VehicleReply& reply) {
                            takeMaterialAndSilver(material, reply);
                            if (reply.Get) PlayMgr::getInstance().addPackNum(*reply.Get);
                            GameMgr::showAlertBar("合成成功！");
                          },
                      .view =
                          [this, model](const VehicleReply& reply) {
                            // Adding the id is not enough for the vehicle to appear: raising the
                            // flags makes the next visit to either owned tab rebuild the list,
                            // with its first vehicle selected.
                            if (reply.Get) m_data.getUpgradeOrIntensifyIdArray().push_back(reply.Get->Id);
                            m_ifFirstEnterUpgrade = m_ifFirstEnterIntensify = true;
                            const Handle<ImageView>& selected = selectionOf(COMPOUNDD);
                            // The panel is redrawn only if the same model is still selected;
                            // otherwise the answer would put this model's figures beside another
                            // selection.
                            if (m_curHandlerType == COMPOUNDD && selected && selected->tag() == raw(model)) {
                              updateRightCenterPanelByIdAndHandleType(raw(model), COMPOUNDD);
                            }
                          }});
}

void CarrierLayer::improve(PackId vehicle, HANDLE_TYPE tab) {
  const bool upgrades = tab == UPGRADE;
  if (!(upgrades ? CarrierLayerHelper::checkIfCanUpgrade(vehicle)
                 : CarrierLayerHelper::checkIfCanIntensify(vehicle))) {
    return;
  }
  // Works on the shared player data and no member of the screen, while `view` below does the
  // drawing. An answer without a vehicle changes nothing in either.
  const auto model = [upgrades](const VehicleReply& reply) {
    if (!reply.Get) return;
    takeMaterialAndSilver(upgrades ? item::kVehicleStone : item::kIntensifyStone, reply);
    PlayMgr::getInstance().updatePackValue(*reply.Get);
    // The cost of the step just taken.
    const CarryingCostRow* cost =
        upgrades ? WorkshopCosts::vehicleUpgradeCost(tables(), reply.Get->Level.value_or(1) - 1)
                 : tables().CarryingCast.find(reply.Get->IntensifyLv.value_or(0));
    if (!cost) return;
    DataHelper::createBarOfAddOrSum(
        upgrades ? DataHelper::AmountToast::Upgraded : DataHelper::AmountToast::Intensified,
        {{.ItemId = cost->ItemId, .Num = cost->Num}, {.ItemId = item::kSilver, .Num = cost->Silver}});
  };
  // The cell is captured when the command is sent, so the improved vehicle's own cell is refilled
  // even if the player has since selected another.
  const auto view = [this, tab, cell = selectionOf(tab)](const VehicleReply& reply) {
    if (!reply.Get) return;
    if (cell) fillCell(*cell, raw(reply.Get->Id), true);
    // Comes after fillCell(), which also sets the corner marks, and only if this cell is still the
    // selected one.
    if (cell && cell == selectionOf(m_curHandlerType)) CornerMarks::show(*cell, true);
    playFlashes();
  };
  if (upgrades) {
    socketInit::create(UpgradeVehicle{vehicle}, *this, {.model = model, .view = view});
  } else {
    socketInit::create(IntensifyVehicle{vehicle}, *this, {.model = model, .view = view});
  }
}

// Starts one flash on each of five heights of the stat panel. The panels are refilled once, by the
// callback of the last flash, so the new figures follow the effect.
void CarrierLayer::playFlashes() {
  constexpr float kFlashX = 200;
  constexpr float kFlashYs[] = {487, 420, 353, 286, 252};
  Widget& stats = get("stat_Panel");
  for (const float y : kFlashYs) {
    // Comparing floats exactly is sound here: `y` is a copy of an array element and the last
    // value, 252, occurs once.
    const bool last = y == kFlashYs[4];
    Owned<Sprite> flash = CarrierLayerHelper::createUpgradeEffect(last ? std::function<void()>([this] {
      // The player may have chosen another vehicle or tab meanwhile: the panels show what the button spends.
      refillPanels();
    })
                                                                       : std::function<void()>());
    if (!flash) {
      // If the last flash can't be made, no callback will come, so the panels are refilled at
      // once. A missing earlier flash is simply skipped.
      if (last) refillPanels();
      continue;
    }
    stats.addChild(std::move(flash)).setPosition({kFlashX, y});
  }
}

}  // namespace dusk
