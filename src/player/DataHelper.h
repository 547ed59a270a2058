#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/items/Descriptions.h"
#include "player/items/DisplayTexts.h"
#include "player/items/Vocabulary.h"
#include "player/model/Records.h"
#include "player/model/RewardDelta.h"

namespace dusk {
struct MonsterRow;
}

// Small services over the player's pack. Lists are in the order of pack ids and point into the pack, so use
// them at once.
namespace dusk::DataHelper {

using GoodsList = std::vector<const GoodsRecord*>;

// Everything owned of a kind, worn or not.
GoodsList getGoodsListByType(GoodsType type);
// What the bag shows of a kind: no worn goods, and no vehicles that are not released.
GoodsList getHasNoUseListByGoodsType(GoodsType type);

struct OwnedAmount {
  PackId Id{};  // none for a currency
  int Num = 0;
};

// The balance of a currency or the first stack of an item. Nothing for experience and for an item not owned.
std::optional<OwnedAmount> getGoodsInfoByItemId(ItemId item);
// The same as a plain count.
int countOwned(ItemId item);

bool checkIfSameTypeById(PackId a, PackId b);
bool isWeaponHavePartById(PackId id);
// True for an unknown hero too.
bool ifWearEquipByHeroId(int heroId);
std::string getGoodsIconPathById(PackId id);
std::string getQualityFramePathById(PackId id);

// The lowest grade of box owned, 1 to 3; 0 for none.
int checkIfWeaponBox();
int checkIfEquipBox();

// Offers a recharge when the gold does not cover the cost; `zOrder` is for the recharge screen.
bool checkIfGoldEnough(int cost, std::optional<int> zOrder = {});

struct DropPreview {
  std::vector<RewardEntry> drops;
  const MonsterRow* monster = nullptr;
};

// The first monster of a stage and what it may drop. Throws TableError for a stage without one.
DropPreview getDropArrayAndMonsterInfoByCopyId(int copyId);

}  // namespace dusk::DataHelper
