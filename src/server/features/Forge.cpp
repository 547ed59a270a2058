/*
 * Raises the level of weapons and clothing, and rolls new specials and skills for weapons, both
 * for silver and a material. Both commands follow one path: find the goods among the player's own,
 * check type, expiry and the owner's level, look up the price for the current level, spend it and
 * change the goods in place. A rebuild keeps the slots that the player locked and draws the others
 * from pools read from the tables.
 */
#include "rules/protocol/commands/Forge.h"

#include <algorithm>
#include <set>

#include "rules/formulas/WorkshopCosts.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"

namespace dusk::server {
namespace {

// The number of specials, and also of skills, on a weapon; the arrays of field pointers and the
// range of lock numbers both depend on it.
constexpr int kRolledSlots = 3;

// A weapon or a piece of clothing that has not run out, and the level that its wearer, or else the player,
// has reached.
int ownerLevel(const Player& player, const Goods& goods) {
  return goods.isWorn() ? player.hero(goods.HeroId).Level : player.user().Lv;
}

// Goods without an expiry never run out; those that have one are expired from that very second on.
bool hasExpired(const Call& call, const Goods& goods) {
  return goods.ExpiresAt && *goods.ExpiresAt <= call.now;
}

void spendCost(Player& player, ItemId material, int count, int silver) {
  player.spend(item::kSilver, silver);
  player.spend(material, count);
}

Balances upgradeGoods(Call& call, const UpgradeGoods& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::FORGE));
  Goods& goods = player.goods(request.Id);
  const EquipRow& item = player.itemOf(goods);
  const bool isWeapon = item.Type == GoodsType::WEAPON;
  // Vehicles grow in their own screen, at their own prices.
  require(isWeapon ||
          (item.Type == GoodsType::EQUIP && item.SubType != static_cast<int>(EQUIP_TYPE::PROTECTCLOTH)));
  require(!hasExpired(call, goods));
  // The next level counts, not the present one: goods at level 9 need an owner of level 10. A
  // rebuild changes no level, so there an owner of level 9 is enough.
  require(ownerLevel(player, goods) >= goods.Level + 1,
          isWeapon ? ErrorCode::WeaponUpgradeAboveHero : ErrorCode::EquipUpgradeAboveHero);
  const ItemCostRow& cost = required(WorkshopCosts::upgradeCost(call.tables, goods.Level));
  // A row that names no material or has a negative price is refused before anything is spent.
  require(cost.ItemId > ItemId{} && cost.Silver >= 0);
  spendCost(player, cost.ItemId, cost.Num, cost.Silver);
  require(!WorkshopCosts::isAtCap(goods.Level, item.LimitLv, goods.StartLevel),
          isWeapon ? ErrorCode::WeaponAtMaxLevel : ErrorCode::EquipAtMaxLevel);
  ++goods.Level;
  return player.balances();
}

// The slots (1 to 3) of a lock list: each once, and each holding something.
std::set<int> lockedSlots(const std::vector<int>& slots, const std::array<int*, kRolledSlots>& fields) {
  const std::set<int> locked(slots.begin(), slots.end());
  // The set drops duplicates, so a list such as 1, 1 comes out shorter than it went in and is
  // refused.
  require(locked.size() == slots.size());
  // The range is tested first, because the slot is used as an index right after it.
  for (const int slot : locked) require(slot >= 1 && slot <= kRolledSlots && *fields[slot - 1] > 0);
  return locked;
}

// Gives every unlocked slot that holds something a new id from the pool, never one that another slot holds
// or that the slot held before, unless the pool has nothing else.
void reroll(Call& call, const std::array<int*, kRolledSlots>& fields, const std::set<int>& locked,
            const std::vector<int>& pool) {
  for (int slot = 1; slot <= kRolledSlots; ++slot) {
    // The new id is written at once, so later slots see it. With slots 5, 8 and 0 and a pool of 5,
    // 8, 9 and 11, the first slot gets 9 or 11; if it gets 9, the second chooses between 5 and 11,
    // and the empty third stays empty.
    int& field = *fields[slot - 1];
    if (field <= 0 || locked.contains(slot)) continue;
    std::vector<int> choices;
    for (const int id : pool) {
      const bool isHeld = std::ranges::any_of(fields, [&](const int* other) { return *other == id; });
      if (!isHeld) choices.push_back(id);
    }
    // With nothing else to choose, the slot keeps what it has.
    if (choices.empty()) continue;
    field = choices[static_cast<std::size_t>(call.roll(0, static_cast<int>(choices.size()) - 1))];
  }
}

std::vector<int> specialPool(const JsonMgr& tables) {
  std::vector<int> ids;
  for (const SpecialRow& row : tables.Special) ids.push_back(row.Id);
  return ids;
}

std::vector<int> weaponSkillPool(const JsonMgr& tables) {
  // A skill id found in several rows goes in once, so that it is no likelier to be drawn than the
  // others.
  std::set<int> ids;
  for (const SkillRow& row : tables.Skill) {
    if (row.Type == SkillType::WEAPON_SKILL) ids.insert(row.SkillId);
  }
  return {ids.begin(), ids.end()};
}

RebuildWeapon::Reply rebuildWeapon(Call& call, const RebuildWeapon& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::FORGE));
  Goods& weapon = player.goods(request.Id);
  require(player.itemOf(weapon).Type == GoodsType::WEAPON);
  require(!hasExpired(call, weapon));
  require(ownerLevel(player, weapon) >= weapon.Level, ErrorCode::RebuildAboveHero);
  // These point into the stored weapon itself, so `reroll` changes it directly.
  const std::array specials{&weapon.Special1, &weapon.Special2, &weapon.Special3};
  const std::array skills{&weapon.Skill1, &weapon.Skill2, &weapon.Skill3};
  const std::set<int> lockedSpecials = lockedSlots(request.LockSpecial, specials);
  const std::set<int> lockedSkills = lockedSlots(request.LockSkill, skills);
  // The price depends on the weapon's level alone; locking slots does not change it.
  const ItemCostRow& cost = required(WorkshopCosts::rebuildCost(call.tables, weapon.Level));
  spendCost(player, cost.ItemId, cost.Num, cost.Silver);

  reroll(call, specials, lockedSpecials, specialPool(call.tables));
  reroll(call, skills, lockedSkills, weaponSkillPool(call.tables));
  RebuildWeapon::Reply reply;
  static_cast<Balances&>(reply) = player.balances();
  // Built after both rolls, so that the reply shows the new ids.
  reply.NewItem = player.rowOf(weapon);
  return reply;
}

}  // namespace

void addForgeFeature(Handlers& handlers) {
  handlers.add(upgradeGoods);
  handlers.add(rebuildWeapon);
}

}  // namespace dusk::server
