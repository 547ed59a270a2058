#include <fmt/format.h>

#include <optional>
#include <vector>

#include "core/state/Tables.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Skills.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/protocol/HeroRow.h"
#include "rules/tables/JsonMgr.h"
#include "screens/shop/ShopLayerDataParser.h"

namespace dusk::pilot {
namespace {

constexpr int kCellsAPage = 8;
// A few potions in the bag; a player buys more only when he has plenty of silver beside.
constexpr int kPotionsKept = 2;
constexpr int kPotionsBought = 3;
constexpr int kPotionPursesSpare = 10;

int silver() { return DataHelper::countOwned(item::kSilver); }

// What the player's next upgrade waits for: stones that the bag lacks, and the silver that it costs itself.
struct Need {
  ItemId item{};
  int missing = 0;
  int silverBeside = 0;
};

void addNeed(std::vector<Need>& needs, ItemId item, int wanted, int silverBeside) {
  const int missing = wanted - DataHelper::countOwned(item);
  if (item > ItemId{} && missing > 0) needs.push_back({item, missing, silverBeside});
}

// The lead's first gun in the forge, and each skill of his bar.
std::vector<Need> whatUpgradesLack() {
  std::vector<Need> needs;
  const PlayMgr& player = PlayMgr::getInstance();
  const HeroRecord* lead = player.getHeroIdData(kLeadHero);
  if (!lead) return needs;
  if (const GoodsRecord* gun = player.getEquipIdData(lead->useWeaponInfo[1])) {
    const ItemCostRow* cost = WorkshopCosts::upgradeCost(tables(), gun->Level);
    if (cost && gun->Level < lead->Level &&
        !WorkshopCosts::isAtCap(gun->Level, gun->LimitLv, gun->StartLevel))
      addNeed(needs, cost->ItemId, cost->Num, cost->Silver);
  }
  for (const int skill : lead->equippedSkills()) {
    const int level = skill ? levelOfSkill(lead->SkillList, skill) : 0;
    const SkillRow* next = level > 0 ? findSkill(tables(), skill, level + 1) : nullptr;
    if (next && next->Lv <= lead->Level) addNeed(needs, next->ItemId, next->Num, next->Silver);
  }
  if (DataHelper::countOwned(item::kLifePotion) < kPotionsKept)
    needs.push_back({item::kLifePotion, kPotionsBought, 0});
  return needs;
}

struct Purchase {
  int cell = 0;  // on the first page, from 1
  int times = 0;
};

// The silver shop's offer of that need, bought as often as it takes, if the purse holds that and the upgrade.
std::optional<Purchase> purchaseFor(const Need& need) {
  const auto& offers = ShopLayerDataParser::getInstance().getShopListByType(ShopType::SILVER);
  for (int place = 0; place < std::ssize(offers) && place < kCellsAPage; ++place) {
    const ShopItemRecord& offer = offers[place];
    if (offer.ItemId != need.item || offer.ItemNum <= 0 || offer.Rank != -1) continue;
    const int times = (need.missing + offer.ItemNum - 1) / offer.ItemNum;
    const bool potion = need.item == item::kLifePotion;
    const int spare = potion ? kPotionPursesSpare * offer.Num * times : need.silverBeside;
    if (silver() < offer.Num * times + spare) return std::nullopt;
    return Purchase{place + 1, times};
  }
  return std::nullopt;
}

}  // namespace

// Buys in the silver shop what the next upgrade lacks, or a few potions, when the purse holds that and more.
bool shop(Life& life) {
  if (whatUpgradesLack().empty() || !life.play({"tap Button_shop", "until ShopLayer 5", "wait 1"}))
    return false;
  if (!life.play({"tap silverShop_Image", "wait 1.5"})) return false;
  bool bought = false;
  for (const Need& need : whatUpgradesLack()) {
    const auto purchase = purchaseFor(need);
    if (!purchase) continue;
    if (!life.play({fmt::format("tap silver_PageView/CommodityCell{}_Image", purchase->cell), "wait 0.5"}) ||
        !Life::sees("add_Button"))
      continue;
    for (int more = 1; more < purchase->times; ++more) life.play({"tap add_Button", "wait 0.2"});
    const int before = silver();
    if (life.play({"tap confirm_Button", "wait 1.5"}) && silver() < before) bought = true;
  }
  if (bought) life.spent();
  return bought;
}

}  // namespace dusk::pilot
