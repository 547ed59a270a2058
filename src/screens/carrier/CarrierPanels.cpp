// The centre panel (preview and what the action asks) and the stat panel of the vehicles screen.
#include <fmt/core.h>

#include "core/figures/Skeletons.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/CalCarrierPower.h"
#include "rules/formulas/VehicleCosts.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/tables/JsonMgr.h"
#include "screens/carrier/CarrierLayer.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

using enum HANDLE_TYPE;

constexpr float kPreviewScale = 0.8f;
constexpr float kPreviewBelowTop = 150;
constexpr int kPreviewOrder = 10;
constexpr int kPreviewTrack = 1;
constexpr int kGunTrack = 2;
constexpr Size kLevelLabel{187, 32};
constexpr float kLevelFont = 20;
constexpr const char* kLevelLabelName = "level_RichText";
constexpr Color kYellow{255, 212, 94};
constexpr Color kGreen{94, 203, 107};
constexpr Color kRed{255, 90, 80};
// One round of the beams is four fades of 0.8 seconds, 3.2 seconds together.
constexpr int kBeamOpacities[] = {179, 102, 171, 255};
constexpr Seconds kBeamFade = 0.8;

// `otherwise` is returned for a type outside 1 to 3; the stat panel passes the label's present
// text, which therefore stays.
std::string_view kindText(int type, std::string_view otherwise) {
  switch (type) {
    case 1: return "坦克";
    case 2: return "战车";
    case 3: return "战机";
    default: return otherwise;
  }
}

// "1.6-1.8倍".
std::string range(double low, double high) { return fmt::format("{}-{}倍", low, high); }

}  // namespace

// The selected cell's tag carries the id: an item id on the compound tab, a pack id on the other
// two. Without a selection, or with a tag of 0 or less, both panels keep what they show.
void CarrierLayer::refillPanels() {
  const Handle<ImageView>& selected = selectionOf(m_curHandlerType);
  if (!selected || selected->tag() <= 0) return;
  updateRightCenterPanelByIdAndHandleType(selected->tag(), m_curHandlerType);
  updateRightEdgeByIdAndHandlerType(selected->tag(), m_curHandlerType);
}

// Resolves the id, renews the preview, then fills in level, material and silver from the recipe or
// the cost row. The colours are a hint to the player; this method does not enable or disable the
// button by them.
void CarrierLayer::updateRightCenterPanelByIdAndHandleType(int id, HANDLE_TYPE tab) {
  // The requirements and the notice that replaces them share the panel, so they are switched
  // together and exactly one side shows.
  const auto show = [this](bool requirements) {
    for (const char* part :
         {"canIntensify_Panel", "needLv_Text", "needPropCell_Image", "needSilver_Text", "handle_Button"}) {
      get(part).setVisible(requirements);
    }
    get("cannotIntentsify_Text").setVisible(!requirements);
  };
  // An earlier vehicle may have left the requirements hidden, so they are brought back before
  // anything else. It must also precede showMaterial, which may hide the material cell again.
  show(true);

  // `vehicle` is null on the compound tab. On the others `model` points at the same record, so the
  // test of `model` below also covers `vehicle`.
  const GoodsRecord* vehicle = tab == COMPOUNDD ? nullptr : PlayMgr::getInstance().getEquipIdData(PackId{id});
  const EquipRow* model = tab == COMPOUNDD ? tables().Equip.find(ItemId{id}) : vehicle;
  if (!model) return log::info("no vehicle of id {}", id);
  makePreview(model->PathId);

  auto& button = get<Button>("handle_Button");
  button.get<Text>("Text").setText(tab == COMPOUNDD ? "合成" : tab == UPGRADE ? "升级" : "强化");
  auto& level = get<Text>("needLv_Text");
  auto& cell = get<ImageView>("needPropCell_Image");
  auto& silver = get<Text>("needSilver_Text");
  const int silverHeld = DataHelper::countOwned(item::kSilver);
  const auto showMaterial = [&](ItemId item, int count) {
    // An item of -1 means that no material is asked; the cell is hidden and its old content left
    // alone.
    cell.setVisible(item != ItemId{-1});
    if (item == ItemId{-1}) return;
    DataHelper::reloadRewardPropCell(cell, item, count);
    cell.setTag(raw(item));
    PropDescLayer::showWhilePressed(cell, item);
  };
  const auto showLevel = [&](int needed, std::optional<Color> color = {}) {
    level.setText(std::to_string(needed));
    // Without a given colour, green means that the player's level suffices: a needed 30 is green
    // at level 30 and red at 29.
    level.setTextColor(color.value_or(needed <= m_playerLv ? kGreen : kRed));
  };
  const auto showSilver = [&](int needed) {
    silver.setText(std::to_string(needed));
    silver.setTextColor(needed <= silverHeld ? kGreen : kRed);
  };

  if (tab == COMPOUNDD) {
    const CarryingRow* recipe = tables().Carrying.find(model->ProId);
    if (!recipe) return log::info("no vehicle row {}", model->ProId);
    // Compounding sets no level to reach. The figure is the level the new vehicle would have,
    // hence the neutral yellow.
    showLevel(m_playerLv, kYellow);
    showMaterial(recipe->ItemId, recipe->ItemNum);
    return showSilver(VehicleCosts::compoundSilver(tables(), m_playerLv));
  }
  // The limit matters on the intensify tab alone; the same vehicle still shows its upgrade cost.
  // The preview has already been made, so a finished vehicle is still seen.
  if (tab == INTENSIFY && vehicle->IntensifyLv >= VehicleCosts::kMostIntensify) return show(false);
  const CarryingCostRow* cost = tab == UPGRADE
                                    ? WorkshopCosts::vehicleUpgradeCost(tables(), vehicle->Level)
                                    : WorkshopCosts::vehicleIntensifyCost(tables(), vehicle->IntensifyLv);
  if (!cost) return log::info("no vehicle cost for pack id {}", id);
  // An upgrade asks for the level it leads to, intensifying for the present one, as in the checks
  // of CarrierLayerHelper. A vehicle at 12 shows 13 on one tab and 12 on the other.
  showLevel(tab == UPGRADE ? vehicle->Level + 1 : vehicle->Level);
  showMaterial(cost->ItemId, cost->Num);
  showSilver(cost->Silver);
}

// Replaces the figure in the centre panel. The old one goes first, so if the new skeleton cannot
// be made the panel stays without a figure instead of showing the previous vehicle.
void CarrierLayer::makePreview(int pathId) {
  if (m_carrierImg) m_carrierImg->removeFromParent();
  Widget& centre = get("rightCenter_Image");
  const std::string folder = fmt::format("spine/card/{}/skeleton", pathId);
  Owned<SkeletonNode> figure =
      UiHelperMgr::createSpineSkeleton(folder + ".json", folder + ".atlas", kPreviewScale);
  if (!figure) return;
  // Idle loops on a track of its own, so that changeWeapon can play over it on another without
  // stopping it.
  figure->setAnimation(kPreviewTrack, "idle", true);
  const Size size = centre.contentSize();
  // The panel takes ownership of the figure; the member is a handle for later calls.
  m_carrierImg = &centre.addChild(std::move(figure), kPreviewOrder);
  // Centred across, 150 below the top edge: a panel 400 by 600 puts it at 200, 450.
  m_carrierImg->setPosition({size.width / 2, size.height - kPreviewBelowTop});
}

// The flag is the screen's: a new preview does not reset it.
void CarrierLayer::changeWeapon() {
  // Leaving before the flip means that a call without a preview does not count as a change.
  // Otherwise the clips alternate, change1 first, and play once.
  if (!m_carrierImg) return;
  m_carrierImg->setAnimation(kGunTrack, m_ifMainGun ? "change1" : "change2", false);
  m_ifMainGun = !m_ifMainGun;
}

// Fills the stat panel from two sources: the attack ranges and durability are the vehicle's own
// values, while speeds, times, angles and bonuses come from the model's row. If that row is
// missing, the former text stays.
void CarrierLayer::updateRightEdgeByIdAndHandlerType(int id, HANDLE_TYPE tab) {
  const GoodsRecord* vehicle = tab == COMPOUNDD ? nullptr : PlayMgr::getInstance().getEquipIdData(PackId{id});
  const EquipRow* model = tab == COMPOUNDD ? tables().Equip.find(ItemId{id}) : vehicle;
  const CarryingRow* row = model ? tables().Carrying.find(model->ProId) : nullptr;
  if (!row) return log::info("no vehicle row for id {}", id);

  // A model shows as a compound would make it: at the player's level, not intensified.
  const CarrierValues values = vehicle ? static_cast<const CarrierValues&>(*vehicle)
                                       : CalCarrierPower::calAll(tables(), m_playerLv, 0, model->ProId);
  const int level = vehicle ? vehicle->Level : m_playerLv;

  setText("name_Text", row->Name);
  auto& levelBg = get("lvBg_Image");
  // A new label is added at every refill, so the former one is found by its name and removed;
  // otherwise the texts would pile up.
  if (Node* earlier = levelBg.childByName(kLevelLabelName)) earlier->removeFromParent();
  Paragraph runs{{.str = fmt::format("Lv.{}", level), .color = kWhite}};
  // The green part is left out at 0: level 30 intensified 5 times reads "Lv.30（强化5级）", without
  // intensifying just "Lv.30".
  if (vehicle && vehicle->IntensifyLv > 0) {
    runs.push_back({.str = fmt::format("（强化{}级）", vehicle->IntensifyLv), .color = kGreen});
  }
  auto& label = levelBg.addChild(RichTextWidget::createEffectList(kLevelLabel, runs, kWhite, kLevelFont));
  label.setName(kLevelLabelName);
  label.setPosition(
      {(levelBg.contentSize().width - kLevelLabel.width) / 2, levelBg.contentSize().height / 2});

  auto& kind = get<Text>("type_Text");
  kind.setText(kindText(row->Type, kind.text()));
  setText("mainAtk_Text", range(values.mainMinAtk, values.mainMaxAtk));
  setText("mainShootSpeed_Text", fmt::format("{}发/秒", row->MainSpeed));
  setText("MachinegunAtk_Text", range(values.secondlyMinAtk, values.secondlyMaxAtk));
  setText("MachinegunShootSpeed_Text", fmt::format("{}发/秒", row->SecondlySpeed));
  setText("grindAtk_Text", range(values.rMinAtk, values.rMaxAtk));
  setText("durable_Text", fmt::format("{}倍", values.durability));
  setText("moveSpeed_Text", std::to_string(row->Speed));
  setText("continue_Text", fmt::format("{}秒", row->LastTime));
  setText("cd_Text", fmt::format("{}秒", row->CdTime));
  setText("mainGunRotate_Text", fmt::format("{}度", row->MainAngle));
  setText("gunRotate_Text", fmt::format("{}度", row->SecondlyAngle));
  // The damage bonus goes to the first of these, the life bonus to the second.
  setText("upHeroHp_Text", fmt::format("{}%", row->HurtPer));
  setText("upGradeHurt_Text", fmt::format("{}%", row->LivePer));
}

// Starts endless animations, so one call is enough for as long as the screen's nodes live.
void CarrierLayer::startDecoration() {
  for (const char* beam : {"leftEffect_Image", "rightEffect_Image"}) {
    std::vector<Action> fades;
    // The fades go to absolute opacities, so the loop needs no reset: from 255 the next round
    // fades on to 179.
    for (const int opacity : kBeamOpacities) fades.push_back(act::fadeTo(kBeamFade, opacity));
    get(beam).runAction(act::forever(act::sequence(std::move(fades))));
  }
  get<Layout>("circle_FileNode").timeline().play(Play::Loop);
}

}  // namespace dusk
