/*
 * Fills the forge's cells and detail popups, and tells whether an item could be upgraded now. Each
 * entry point takes an id and looks the record up afresh with findGoods, so it works on the goods
 * as they stand at the call. Both popups begin with addHead; the upgrade popup then spreads its
 * rows over timers, while the rebuild popup adds them at once and gives each row a callback that
 * flips a lock in the caller's ForgeDataParser.
 */
#include "screens/forge/ForgeHelper.h"

#include <set>

#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/tables/JsonMgr.h"
#include "screens/forge/ForgeDataParser.h"
#include "ui/cells/GoodsCells.h"
#include "ui/details/AttributeStyles.h"
#include "ui/details/BackpageInfoLayer.h"
#include "ui/details/DetailSections.h"

namespace dusk::ForgeHelper {
namespace {

constexpr Seconds kRowSpacing = 0.01;
constexpr int kLastRowGroup = 3;
constexpr Seconds kTailDelay = 0.1;

const GoodsRecord* findGoods(PackId id) { return PlayMgr::getInstance().getEquipIdData(id); }

void addHead(InfoColumn& column, const GoodsRecord& goods, int power) {
  column.reloadBaseInfo(false, goods.Name, goods.Level, true);
  column.addMilPower(power);
  column.addBaseProperty({.startLevel = goods.StartLevel, .power = goods.BaseMilPower});
}

// The weapon's value in its wearer's hands, or the lead's for one in the bag.
int powerNow(const GoodsRecord& weapon) {
  return CalMilPower::calWeaponMilPowerByItemIdAndLevelAndHeroInfo(
             tables(), PlayMgr::getInstance().loadoutOf(weapon.isWorn() ? weapon.HeroId : kLeadHero), weapon)
      .power;
}

}  // namespace

void setCellById(ImageView& cell, PackId id) {
  const GoodsRecord* goods = findGoods(id);
  // An id without a record takes the clothes branch, since `goods` is tested before isWeapon is
  // asked.
  goods && goods->isWeapon() ? BackpageHelper::setWeaponCellById(cell, id)
                             : BackpageHelper::setEquipCellbyId(cell, id);
}

void createUpgradePageInfoLayerById(BackpageInfoLayer& popup, PackId id) {
  popup.setCompareView(false);
  const GoodsRecord* goods = findGoods(id);
  if (!goods) return;
  InfoColumn& column = popup.info();
  const int power =
      goods->isWeapon() ? PlayMgr::getInstance().getMilPowerById(id).value_or(0) : goods->MilPower;
  addHead(column, *goods, power);
  column.addPropertyTitle("attr");
  column.addShowCloseAndEquipBtn({}, {});

  int group = 0;
  for (const BackpageHelper::AttributeLine& line :
       BackpageHelper::listAttributeLines(*goods, goods->isWorn() ? goods->HeroId : kLeadHero)) {
    // Weapon rows get steps 0, 1, 2, 3, 3, 3, so those from the fourth on come together at 0.03 s,
    // ahead of the tail at 0.1 s. Clothes keep one step for each row: the tenth comes at 0.09 s.
    const int step = goods->isWeapon() ? std::min(group++, kLastRowGroup) : group++;
    performWithDelay(
        popup, [&column, line] { BackpageHelper::addAttributeRow(column, line); }, step * kRowSpacing);
  }
  performWithDelay(
      popup,
      [&column, id] {
        // The record is looked up again by id, because the pointer found above may no longer hold
        // once the delay has passed.
        const GoodsRecord* now = findGoods(id);
        if (!now) return;
        now->isWeapon() ? BackpageHelper::addSpecialsAndSkills(column, *now)
                        : BackpageHelper::addSuitSection(column, *now, BackpageHelper::SuitView::WearersSuit);
      },
      kTailDelay);
}

void createRebuiltPageInfoLayerById(BackpageInfoLayer& popup, PackId id, ForgeDataParser& locks,
                                    bool playLockEffect) {
  const GoodsRecord* weapon = findGoods(id);
  if (!weapon || !weapon->isWeapon()) return;
  InfoColumn& column = popup.info();
  addHead(column, *weapon, powerNow(*weapon));

  std::set<int> shown;
  bool hasTitle = false;
  for (const int special : weapon->specials()) {
    // Ids {5, 5, 0} give one row. The lock belongs to the id, so two rows for 5 would flip the
    // same lock back and forth.
    if (special <= 0 || !shown.insert(special).second) continue;
    // The title goes in just before the first row, so a weapon without specials gets no empty
    // heading.
    if (!std::exchange(hasTitle, true)) column.addPropertyTitle("special_attr");
    // The callback holds `locks` by reference, so the parser has to outlive the popup's rows.
    column.addProperInfoType2(
        {BackpageHelper::createSpecailPropertyStrByType(special)}, {},
        [&locks, special] { locks.toggleSpecial(special); }, playLockEffect);
  }
  // Skills start with an empty set, or a skill whose number equals a special's would lose its row.
  shown.clear();
  hasTitle = false;
  for (const int skill : weapon->skills()) {
    if (skill <= 0 || !shown.insert(skill).second) continue;
    if (!std::exchange(hasTitle, true)) column.addPropertyTitle("skill");
    column.addSkillDescType2(
        DataHelper::describeSkill(skill), [&locks, skill] { locks.toggleSkill(skill); }, playLockEffect);
  }
}

int ownerLevel(PackId id, int playerLevel) {
  const GoodsRecord* goods = findGoods(id);
  const HeroRecord* wearer =
      goods && goods->isWorn() ? PlayMgr::getInstance().getHeroIdData(goods->HeroId) : nullptr;
  return wearer ? wearer->Level : playerLevel;
}

bool ifWeaponOrEquipCanUpgrade(PackId id) {
  const GoodsRecord* goods = findGoods(id);
  if (!goods) return false;
  const ItemCostRow* cost = WorkshopCosts::upgradeCost(tables(), goods->Level);
  // An item at level 10 needs an owner of level 11 or more. A missing cost row ends the test
  // first, before `cost` is read, and silver or material that exactly meets the cost is enough.
  return cost && ownerLevel(id, PlayMgr::getInstance().getPlayerLv()) >= goods->Level + 1 &&
         cost->Silver <= DataHelper::countOwned(item::kSilver) && cost->ItemId > ItemId{} &&
         cost->Num <= DataHelper::countOwned(cost->ItemId) &&
         !WorkshopCosts::isAtCap(goods->Level, goods->LimitLv, goods->StartLevel);
}

}  // namespace dusk::ForgeHelper
