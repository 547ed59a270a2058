// The assemble tab of the parts screen: the list of weapons, the selected one amid its part slots, and the
// fits and removals.

#include <fmt/core.h>

#include "core/effects/ActionUtil.h"
#include "core/global/Timers.h"
#include "core/request/socketInit.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Parts.h"
#include "screens/parts/PartLayer.h"
#include "screens/parts/PartLayerHelper.h"
#include "ui/controls/CornerMarks.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/details/ItemDetails.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

constexpr int kSlotCells = 8;
constexpr Seconds kCellSpacing = 0.01;
// Tag of a cell with nothing in it. A slot's tap acts on tags above zero, so any value from zero
// down reads as empty.
constexpr int kEmptyTag = -10;
constexpr int kArcOrder = 5;
constexpr int kPopupOrder = 200;
constexpr InfoColumn::Caps kDetailCaps{570, 490};

const GoodsRecord* findGoods(PackId id) { return PlayMgr::getInstance().getEquipIdData(id); }

std::string slotCell(int slot) { return fmt::format("partCell{}_Image", slot); }

// Slots 1 and 2 have the short arc, the others the long one.
const char* arcFrames(int slot) {
  return slot <= 2 ? "partLayerElectricOne%d_actionFile.png" : "partLayerElectricTwo%d_actionFile.png";
}

}  // namespace

// Called on each entry to the tab, but the weapon rows are built on the first one. Later entries
// redraw the middle if a sale came just before.
void PartLayer::reloadAssemblePanel() {
  if (m_lastHandlType == HANDLE_TYPE::SELL) redrawMiddleAfterSale();
  if (!std::exchange(m_ifFirstEnterAssemble, false)) return;
  m_weaponList->removeAllItems();
  m_weaponList->setScrollBarEnabled(false);
  const std::vector<PackId>& weapons = m_parts->getWeaponArray();
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    // One row per 0.01 s spreads the cloning over time: the row with index 29 comes at 0.29 s.
    performWithDelay(
        *m_weaponList, [this, i] { addWeaponCell(i); }, static_cast<Seconds>(i) * kCellSpacing);
  }
  get("unOpen_Image").setVisible(!m_ifPart);
}

void PartLayer::addWeaponCell(std::size_t index) {
  const PackId weapon = m_parts->getWeaponArray().at(index);
  Widget& row = m_weaponList->pushBack(clone(get("weaponModelCell_Panel")));
  row.setVisible(true);
  auto& cell = row.get<ImageView>("weaponModelCell_Image");
  PartLayerHelper::reloadWeaponCell(cell, weapon);
  // selectWeapon reads the weapon back from this tag.
  cell.setTag(raw(weapon));
  CornerMarks::startBounce(cell, false);
  cell.onTap([this, &cell] { selectWeapon(cell); });
  // The first row selects itself, so the centre is filled without a tap.
  if (index == 0) selectWeapon(cell);
  m_pager.update();
}

void PartLayer::selectWeapon(ImageView& cell) {
  // The second test lets a selection through while no cell is marked, even if m_weapon already
  // holds this id.
  if (PackId{cell.tag()} == m_weapon && m_curSelectedWeaponCell) return;
  if (m_curSelectedWeaponCell) CornerMarks::show(*m_curSelectedWeaponCell, false);
  m_curSelectedWeaponCell = &cell;
  m_weapon = PackId{cell.tag()};
  // The power from which updateAssemblePartCellByPos measures the next rise.
  m_curWeaponMilPower = PartLayerDataParser::getWeaponMilPower(m_weapon);
  CornerMarks::show(cell, true);
  reloadAssembleCenter();
}

void PartLayer::reloadAssembleCenter() {
  const GoodsRecord* weapon = findGoods(m_weapon);
  auto& target = get<ImageView>("targetCell_Image");
  target.setTag(weapon ? raw(m_weapon) : kEmptyTag);
  if (weapon) {
    PartLayerHelper::reloadWeaponCell(target, m_weapon);
    PartLayerHelper::createCellOutLightEffect(target, get("targetlight_Image"));
  }
  for (int slot = 1; slot <= kSlotCells; ++slot) {
    auto& cell = get<ImageView>(slotCell(slot));
    // Cells past kSlotCount stand for no kind of part; the test keeps their number out of the
    // cast, and they are drawn empty.
    const ItemId part =
        weapon && slot <= kSlotCount ? weapon->partIn(static_cast<COMPONENT_TYPE>(slot)) : ItemId{};
    PartLayerHelper::reloadAssemblePartCell(cell, part);
    cell.setTag(part > ItemId{} ? raw(part) : kEmptyTag);
    // The tag is read at the tap and not captured, so the handler follows later fits and removals
    // in this slot.
    cell.onTap([this, &cell] {
      if (cell.tag() > 0) removePart(ItemId{cell.tag()});
    });
    if (slot <= kSlotCount) showArc(static_cast<COMPONENT_TYPE>(slot), part > ItemId{});
  }
  updateGlow();
}

// The old arc goes first, found by its name, so calling this twice leaves one arc and not two.
void PartLayer::showArc(COMPONENT_TYPE slot, bool shown) {
  Widget& cell = get(slotCell(static_cast<int>(slot)));
  if (Node* arc = cell.childByName("arc")) arc->removeFromParent();
  if (!shown) return;
  Owned<Sprite> arc = ActionUtil::SequenceFrame("", arcFrames(static_cast<int>(slot)), 5, 0.05,
                                                {.loop = false, .keepAtEnd = true});
  if (!arc) return;
  arc->setName("arc");
  cell.addChild(std::move(arc), kArcOrder).setPosition(cell.contentSize().center());
}

// A weapon with all six kinds of part glows.
void PartLayer::updateGlow() {
  Widget& target = get("targetCell_Image");
  if (Node* glow = target.childByName("glow")) glow->removeFromParent();
  if (!PartLayerDataParser::isWeaponPartAll(m_weapon)) return;
  Owned<Sprite> glow =
      ActionUtil::SequenceFrame("", "partLayerWeaponEffect%d_actionFile.png", 7, 0.12, {.loopPause = 0.12});
  if (!glow) return;
  glow->setName("glow");
  target.addChild(std::move(glow), kArcOrder).setPosition(target.contentSize().center());
}

// Redraws one slot of the selected weapon. A removal settles at once; after a fit the arc and the
// rise in power wait for the callback of the light effect.
void PartLayer::updateAssemblePartCellByPos(COMPONENT_TYPE slot, ItemId part, bool quiet) {
  auto& cell = get<ImageView>(slotCell(static_cast<int>(slot)));
  PartLayerHelper::reloadAssemblePartCell(cell, part);
  cell.setTag(part > ItemId{} ? raw(part) : 0);
  updateGlow();
  if (part <= ItemId{}) {
    showArc(slot, false);
    // The fall is stored without being shown. If the power goes from 100 to 80 here and the next
    // fit makes it 95, the rise shown is from 80 to 95.
    m_curWeaponMilPower = PlayMgr::getInstance().calWeaponMilPowerById(m_weapon).power;
    return;
  }
  Widget& light = get(fmt::format("partLight{}_Image", static_cast<int>(slot)));
  PartLayerHelper::createCellOutLightEffect(cell, light, [this, slot, quiet] {
    showArc(slot, true);
    // A quiet fit leaves the stored power as it was, so the next one that is not quiet shows the
    // rise of both together.
    if (quiet) return;
    const int newPower = PlayMgr::getInstance().calWeaponMilPowerById(m_weapon).power;
    m_upgadeShieldLayer.showRise(std::exchange(m_curWeaponMilPower, newPower), newPower);
  });
}

// --- Commands

void PartLayer::afterWeaponChange() {
  const GoodsRecord* weapon = findGoods(m_weapon);
  if (m_curSelectedWeaponCell) {
    PartLayerHelper::reloadWeaponCell(*m_curSelectedWeaponCell, m_weapon);
    CornerMarks::show(*m_curSelectedWeaponCell, true);
  }
  if (weapon && weapon->HeroId == kLeadHero) PlayMgr::getInstance().calAllWeaponMilPower();
}

void PartLayer::fitPart(PackId stack) {
  const GoodsRecord* part = findGoods(stack);
  const GoodsRecord* weapon = findGoods(m_weapon);
  if (!part || !weapon) return;
  // A part of the weapon's own level fits: level 40 goes on a level 40 weapon, level 41 does not.
  if (part->Level > weapon->Level) return showError(ErrorCode::PartAboveWeapon);
  // Copied because the player may select another weapon before the reply comes.
  const PackId weaponId = m_weapon;
  // Written by apply and read by show, which therefore relies on running second. It stays false
  // when a part came back and the slot already held the same item: swapping item 7 for another
  // item 7 changes nothing.
  const auto changed = std::make_shared<bool>(false);
  const auto apply = [parts = m_parts, weaponId, stack, changed](const FitPart::Reply& reply) {
    // Both records are compared before weaponAssemblePart runs, since afterwards the slot would
    // already hold the new part.
    const GoodsRecord* before = findGoods(weaponId);
    const GoodsRecord* fitted = findGoods(stack);
    const std::optional<PackRow> returned =
        reply.Gets.empty() ? std::nullopt : std::optional(reply.Gets.front());
    *changed = before && fitted &&
               !(returned && before->partIn(static_cast<COMPONENT_TYPE>(fitted->SubType)) == fitted->ItemId);
    parts->weaponAssemblePart(weaponId, stack, returned, false);
  };
  const auto show = [this, changed](const FitPart::Reply&) {
    afterWeaponChange();
    if (!*changed) m_upgadeShieldLayer.remove();
  };
  m_upgadeShieldLayer.send(FitPart{FitAction::Fit, weaponId, raw(stack)}, {.model = apply, .view = show});
}

void PartLayer::removePart(ItemId part) {
  if (!findGoods(m_weapon)) return;
  // The parser is held by its own pointer and not through the screen, so applying the reply does
  // not need the screen.
  const auto apply = [parts = m_parts, weaponId = m_weapon](const FitPart::Reply& reply) {
    if (!reply.Gets.empty()) parts->weaponUnassemblePart(weaponId, reply.Gets.front());
  };
  socketInit::create(FitPart{FitAction::Remove, m_weapon, raw(part)}, *this,
                     {.model = apply, .view = [this](const FitPart::Reply&) { afterWeaponChange(); }});
}

// The command names just the weapon; which parts went on is learnt from ListId in the reply. If
// that is empty, nothing was fitted and show takes the layer down.
void PartLayer::fitAll() {
  if (!findGoods(m_weapon)) return;
  const auto apply = [parts = m_parts, weaponId = m_weapon](const FitAllParts::Reply& reply) {
    parts->weaponAssembleAllPart(weaponId, reply.ListId, reply.Gets);
  };
  const auto show = [this](const FitAllParts::Reply& reply) {
    afterWeaponChange();
    if (reply.ListId.empty()) m_upgadeShieldLayer.remove();
  };
  m_upgadeShieldLayer.send(FitAllParts{FitAction::Fit, m_weapon}, {.model = apply, .view = show});
}

void PartLayer::removeAll() {
  if (!findGoods(m_weapon)) return;
  const auto apply = [parts = m_parts, weaponId = m_weapon](const FitAllParts::Reply& reply) {
    // Each row that came back is one removal, so an empty reply changes nothing on the weapon.
    for (const PackRow& row : reply.Gets) parts->weaponUnassemblePart(weaponId, row);
  };
  socketInit::create(FitAllParts{FitAction::Remove, m_weapon}, *this,
                     {.model = apply, .view = [this](const FitAllParts::Reply&) { afterWeaponChange(); }});
}

void PartLayer::showWeaponDetails() {
  if (!findGoods(m_weapon)) return;
  auto& popup = addChild(make<BackpageInfoLayer>(), kPopupOrder);
  popup.info().setMaxInfoBgAndListViewHeight({kDetailCaps.background, kDetailCaps.list});
  BackpageHelper::createPageInfoLayerById(popup, m_weapon, {}, kLeadHero, {});
  const Rect cell = get("targetCell_Image").worldRect();
  // The popup is placed its own width to the right of the cell's origin: a cell at 300 and a width
  // of 250 give 550.
  popup.setInfoBgPos(cell.origin().x + popup.getInfoBgWidth());
}

}  // namespace dusk
