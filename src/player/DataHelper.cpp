/*
 * Answers questions about what the player owns by looking through the pack, and about a stage by
 * following the tables. Two kinds of id are in use: a pack id names one stack and is resolved by
 * findGoods, while an item id names a sort of goods and is searched for by getGoodsInfoByItemId,
 * which also covers currencies. Counts, box checks and the gold check all rest on that second
 * search. Nothing here changes the pack; a shortage of gold is only signalled.
 */
#include "player/DataHelper.h"

#include <algorithm>

#include "core/global/DebugLog.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"

namespace dusk::DataHelper {
namespace {

const GoodsRecord* findGoods(PackId id) { return PlayMgr::getInstance().getEquipIdData(id); }

ItemId itemOf(PackId id) {
  // An unknown pack id becomes the default item id, so the path functions below still have
  // something to pass on.
  const GoodsRecord* goods = findGoods(id);
  return goods ? goods->ItemId : ItemId{};
}

bool isUnreleasedVehicle(const GoodsRecord& goods) {
  // Goods are matched to the Carrying table by property id, not by item id. A vehicle without a
  // row there does not count as unreleased.
  const CarryingRow* vehicle = goods.isVehicle() ? tables().Carrying.find(goods.ProId) : nullptr;
  return vehicle && vehicle->Open == 0;
}

int lowestGradeOwned(const BoxGrades& boxes) {
  // The position in the list serves as the grade, so the boxes must be listed from the lowest up.
  // If the first is not owned but the second is, the result is 2.
  const auto box = std::ranges::find_if(boxes, [](ItemId id) { return countOwned(id) > 0; });
  return box == boxes.end() ? 0 : static_cast<int>(box - boxes.begin()) + 1;
}

}  // namespace

GoodsList getGoodsListByType(GoodsType type) {
  GoodsList list;
  // The range test relies on the order of the GoodsType values: a kind outside EQUIP to COMPONENT
  // is logged and gives an empty list.
  if (type < GoodsType::EQUIP || type > GoodsType::COMPONENT) {
    print("have no goods by {}", static_cast<int>(type));
    return list;
  }
  for (const auto& [id, goods] : PlayMgr::getInstance().getPack()) {
    if (goods.Type == type && goods.Num > 0) list.push_back(&goods);
  }
  return list;
}

GoodsList getHasNoUseListByGoodsType(GoodsType type) {
  GoodsList list = getGoodsListByType(type);
  // Only these two kinds are filtered; for others the list stays as it was gathered.
  if (type == GoodsType::EQUIP || type == GoodsType::WEAPON) {
    std::erase_if(list,
                  [](const GoodsRecord* goods) { return goods->isWorn() || isUnreleasedVehicle(*goods); });
  }
  return list;
}

std::optional<OwnedAmount> getGoodsInfoByItemId(ItemId id) {
  const UserRecord& user = Data::getInstance().getUserData();
  // Currencies are answered from the user record before the pack is searched. A balance of 0 is
  // still an answer, unlike an item not owned, which gives nothing.
  if (id == item::kSilver) return OwnedAmount{.Num = user.Coin};
  if (id == item::kGold) return OwnedAmount{.Num = user.Gold};
  if (id == item::kScore) return OwnedAmount{.Num = user.Score};
  if (raw(id) <= 0) return std::nullopt;
  for (const auto& [packId, goods] : PlayMgr::getInstance().getPack()) {
    // Stacks are not added up: with stacks of 99 and 20 the amount is 99, and Id names that first
    // stack. Emptied stacks are passed over.
    if (goods.ItemId == id && goods.Num > 0) return OwnedAmount{packId, goods.Num};
  }
  return std::nullopt;
}

int countOwned(ItemId item) { return getGoodsInfoByItemId(item).value_or(OwnedAmount{}).Num; }

bool checkIfSameTypeById(PackId a, PackId b) {
  const GoodsRecord* first = findGoods(a);
  const GoodsRecord* second = findGoods(b);
  // Two unknown ids do not match each other, since both goods must be found.
  return first && second && first->Type == second->Type && first->SubType == second->SubType;
}

bool isWeaponHavePartById(PackId id) {
  const GoodsRecord* goods = findGoods(id);
  return goods && goods->isWeapon() && !goods->Part.empty();
}

bool ifWearEquipByHeroId(int heroId) {
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(heroId);
  if (!hero) print("have no hero by {}", heroId);
  return !hero || std::ranges::any_of(hero->fashionCloth, holdsGoods);
}

std::string getGoodsIconPathById(PackId id) { return DataJsonHelper::getGoodsIconPathByItemId(itemOf(id)); }

std::string getQualityFramePathById(PackId id) {
  return DataJsonHelper::getQualityFramePathByItemId(itemOf(id));
}

int checkIfWeaponBox() { return lowestGradeOwned(kWeaponBoxes); }

int checkIfEquipBox() { return lowestGradeOwned(kEquipBoxes); }

bool checkIfGoldEnough(int cost, std::optional<int> zOrder) {
  // Gold equal to the cost is enough, and nothing is deducted here.
  if (cost <= countOwned(item::kGold)) return true;
  PlayerSignals::getInstance().goldShort.emit(zOrder);
  return false;
}

DropPreview getDropArrayAndMonsterInfoByCopyId(int copyId) {
  const std::vector<int>& waves = tables().Copy.at(copyId).CopyMonster1;
  // Follows the stage to its first wave, and that wave to its first monster. An empty list falls
  // back to id 0, which at() looks up like any other id.
  const std::vector<WaveGroup>& groups = tables().CopyMonster.at(waves.empty() ? 0 : waves.front()).Monster;
  DropPreview preview{.monster = &tables().Monster.at(groups.empty() ? 0 : groups.front().monsterId)};
  // Drops are copied into the preview, whereas monster points into the table.
  for (const DropRow& drop : tables().DropMap.group(preview.monster->DropId))
    preview.drops.push_back({drop.ItemId, drop.Num});
  return preview;
}

}  // namespace dusk::DataHelper
