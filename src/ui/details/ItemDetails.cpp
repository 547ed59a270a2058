/*
 * Decides what an item popup says about goods and in which order. A lookup by pack id picks one of
 * three forms: the prop view, a single column, or two columns side by side. Each column is built
 * as head, attributes, then tail, and because rows can only be appended, that order of calls is
 * the order on screen. Buttons are attached last. The weapon preview follows the same order from
 * computed details instead of a pack record, and has neither arrows nor buttons.
 */
#include "ui/details/ItemDetails.h"

#include <algorithm>

#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/details/DetailSections.h"

namespace dusk::BackpageHelper {
namespace {

const GoodsRecord* findGoods(PackId id) { return PlayMgr::getInstance().getEquipIdData(id); }

// Costumes and vehicles carry no power, so addHead shows the "none" forms for them.
bool hasPower(const GoodsRecord& goods) { return !goods.isCostume() && !goods.isVehicle(); }

// The rows above the attributes. Their arrows point as against `other`.
void addHead(InfoColumn& column, const GoodsRecord& goods, const GoodsRecord& other, int heroId) {
  column.reloadBaseInfo(goods.isWorn(), goods.Name, goods.Level);
  column.addMilPower(hasPower(goods) ? PlayMgr::getInstance().getMilPowerById(goods.Id, heroId)
                                     : std::nullopt);
  // Takes `.first` because the arrows belong to `goods`. The other column calls this with the two
  // swapped and so gets the opposite arrows.
  column.addBaseProperty({.startLevel = goods.StartLevel,
                          .power = hasPower(goods) ? std::optional(goods.BaseMilPower) : std::nullopt,
                          .levelArrow = compareWithTwoNum(goods.StartLevel, other.StartLevel).first,
                          .powerArrow = compareWithTwoNum(goods.BaseMilPower, other.BaseMilPower).first});
  column.addPropertyTitle("attr");
}

void addTail(InfoColumn& column, const GoodsRecord& goods) {
  // Weapons end with specials and skills; everything else ends with its suit, which adds nothing
  // when there is none.
  goods.isWeapon() ? addSpecialsAndSkills(column, goods) : addSuitSection(column, goods);
}

void showAlone(BackpageInfoLayer& popup, const GoodsRecord& goods, int heroId) {
  // The goods are passed as their own counterpart: equal values give EQUAL, so no arrows appear.
  addHead(popup.info(), goods, goods, heroId);
  for (const AttributeLine& line : listAttributeLines(goods, heroId)) addAttributeRow(popup.info(), line);
  addTail(popup.info(), goods);
}

void addComparedRows(BackpageInfoLayer& popup, const AttributeLine& mine, const AttributeLine& worn) {
  // Attributes are compared as numbers, while the rows keep their original text.
  auto [myArrow, wornArrow] = compareWithTwoNum(DataHelper::converPercentToNum(mine.attribute),
                                                DataHelper::converPercentToNum(worn.attribute));
  // A shorter reload is the better one, so the arrows swap: 2.5 against 3 first gives lower and
  // higher, then an up arrow for 2.5. The prefix test also covers the percent form of the name.
  const bool lessIsBetter = mine.attribute.name.starts_with("KreloadTime");
  if (lessIsBetter) std::swap(myArrow, wornArrow);
  addAttributeRow(popup.info(), mine, myArrow);
  addAttributeRow(popup.compare(), worn, wornArrow);
}

// What both have comes first, side by side; then what each has alone.
void compareAttributes(BackpageInfoLayer& popup, const GoodsRecord& goods, const GoodsRecord& worn,
                       int heroId) {
  std::vector<AttributeLine> onlyMine;
  // Starts with all the worn attributes and loses each one that finds a partner, so what remains
  // at the end belongs to the worn goods alone. Both lists are valued for the same hero, which
  // keeps them comparable.
  std::vector<AttributeLine> onlyWorn = listAttributeLines(worn, heroId);
  for (const AttributeLine& line : listAttributeLines(goods, heroId)) {
    const auto match = std::ranges::find(onlyWorn, line.attribute.name,
                                         [](const AttributeLine& other) { return other.attribute.name; });
    // Colour is the marker here: among a weapon's lines, those that are not white are treated as
    // leading values.
    const bool isLeadingWeaponValue = goods.isWeapon() && line.color != kWhite;
    if (match != onlyWorn.end()) {
      addComparedRows(popup, line, *match);
      // Erasing comes after the rows are added, because it invalidates `match`.
      onlyWorn.erase(match);
    } else if (isLeadingWeaponValue) {
      // A leading value that the worn weapon lacks is set against a 0 of the same name and colour,
      // so both columns still get a row.
      addComparedRows(popup, line, {{line.attribute.name, 0}, line.color});
    } else {
      // Held back until the pairs are done. A row added to one column now would push later pairs
      // out of line. With Hurt and Speed against Hurt and Live, the Hurt rows share a line, then
      // Speed and Live follow in their own columns.
      onlyMine.push_back(line);
    }
  }
  for (const AttributeLine& line : onlyMine) addAttributeRow(popup.info(), line);
  for (const AttributeLine& line : onlyWorn) addAttributeRow(popup.compare(), line);
}

void showCompared(BackpageInfoLayer& popup, const GoodsRecord& goods, const GoodsRecord& worn, int heroId) {
  // The compare column has to be visible before the popup is placed, since placing leaves room for
  // it only then.
  popup.setCompareView(true);
  addHead(popup.info(), goods, worn, heroId);
  addHead(popup.compare(), worn, goods, heroId);
  compareAttributes(popup, goods, worn, heroId);
  addTail(popup.info(), goods);
  addTail(popup.compare(), worn);
}

}  // namespace

bool checkIfCanCompare(PackId a, PackId b) { return DataHelper::checkIfSameTypeById(a, b); }

void createUnEquipPageInfoLayerById(BackpageInfoLayer& popup, PackId id, int heroId, PopupButtons buttons) {
  const GoodsRecord* goods = findGoods(id);
  // Unknown ids, and goods that are neither equipment nor weapons, return before anything is
  // added, buttons included.
  if (!goods || !(goods->isEquip() || goods->isWeapon())) return;
  showAlone(popup, *goods, heroId);
  popup.info().addShowCloseAndUnEquipBtn(std::move(buttons.onClose), std::move(buttons.onAct));
}

void createPageInfoLayerById(BackpageInfoLayer& popup, PackId id, PackId worn, int heroId,
                             PopupButtons buttons) {
  const GoodsRecord* goods = findGoods(id);
  if (!goods) return;
  if (goods->Type == GoodsType::PROP) {
    popup.addUseView(goods->Name, goods->Des, std::move(buttons.onClose), std::move(buttons.onAct));
  } else if (goods->isEquip() || goods->isWeapon()) {
    // The record of `worn` is dereferenced without a test of its own, so checkIfCanCompare must
    // refuse an id that the pack does not hold.
    checkIfCanCompare(id, worn) ? showCompared(popup, *goods, *findGoods(worn), heroId)
                                : showAlone(popup, *goods, heroId);
    popup.info().addShowCloseAndEquipBtn(std::move(buttons.onClose), std::move(buttons.onAct));
  }
}

void createWeaponPreview(BackpageInfoLayer& popup, ItemId weapon) {
  const auto detail = DataHelper::createWeaponHadNoBuyDetailInfo(weapon);
  if (!detail) return;
  InfoColumn& column = popup.info();
  column.reloadBaseInfo(false, detail->name, detail->level);
  column.addMilPower(detail->power);
  // The arrows keep their default, EQUAL, as there is nothing to compare with.
  column.addBaseProperty({.startLevel = detail->level, .power = detail->basePower});
  column.addPropertyTitle("attr");
  for (const AttributeLine& line : detail->attributes) addAttributeRow(column, line);
  addSpecialsSection(column, detail->specials);
  addSkillsSection(column, detail->skills);
}

}  // namespace dusk::BackpageHelper
