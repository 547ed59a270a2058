/*
 * Fits parts into weapons, takes them out, and compounds parts into higher ones. A weapon holds at
 * most one part per slot, stored as an item id, while loose parts lie in the bag as stacks, so
 * each fitting or removal moves one piece between the two. The replies carry the bag rows that
 * changed, except that compounding everything answers all part stacks. Every command first checks
 * that the parts feature is open to the player.
 */
#include "rules/protocol/commands/Parts.h"

#include <algorithm>

#include "rules/formulas/WorkshopCosts.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"

namespace dusk::server {
namespace {

using WorkshopCosts::PartStack;

Goods& weaponOf(const Player& player, PackId id) {
  Goods& weapon = player.goods(id);
  require(player.itemOf(weapon).Type == GoodsType::WEAPON);
  return weapon;
}

COMPONENT_TYPE slotOf(const EquipRow& part) { return static_cast<COMPONENT_TYPE>(part.SubType); }

// Puts the part of a slot back into the bag, and answers the stack that it joined.
PackRow takeOut(Player& player, Goods& weapon, COMPONENT_TYPE slot) {
  // The id is copied before the erase, which destroys the map entry that holds it.
  const ItemId part = weapon.Parts.at(slot);
  weapon.Parts.erase(slot);
  return player.grant(part, 1).front();
}

// Answers the stack that the slot's earlier part went back to, if it held one.
std::vector<PackRow> fitFrom(Player& player, Goods& weapon, Goods& stack) {
  const COMPONENT_TYPE slot = slotOf(player.itemOf(stack));
  std::vector<PackRow> returned;
  if (weapon.Parts.contains(slot)) returned.push_back(takeOut(player, weapon, slot));
  // The slot stores the kind of item, not the stack, so the stack may run out afterwards. The id
  // is read before take() removes the piece.
  weapon.Parts[slot] = stack.ItemId;
  player.take(stack.Id, 1);
  return returned;
}

// An empty slot gives an empty list in the reply; an occupied one gives the row of the stack that
// its old part joined.
FitPart::Reply fit(Player& player, Goods& weapon, PackId stackId) {
  Goods& stack = player.goods(stackId);
  const EquipRow& part = player.itemOf(stack);
  require(part.Type == GoodsType::COMPONENT && stack.Num > 0 && !stack.isWorn());
  // Equal levels fit: a weapon of level 6 takes a part of level 6 but not of level 7.
  require(part.Lv <= weapon.Level, ErrorCode::PartAboveWeapon);
  const auto fitted = weapon.Parts.find(slotOf(part));
  // The client changes nothing when it gets back the very stack that it named.
  if (fitted != weapon.Parts.end() && fitted->second == stack.ItemId) return {{player.rowOf(stack)}};
  return {fitFrom(player, weapon, stack)};
}

FitPart::Reply remove(const JsonMgr& tables, Player& player, Goods& weapon, ItemId part) {
  const EquipRow& item = required(tables.Equip.find(part));
  require(item.Type == GoodsType::COMPONENT);
  const auto fitted = weapon.Parts.find(slotOf(item));
  // The slot must hold exactly the part that the client names, so a request based on an outdated
  // view removes nothing.
  require(fitted != weapon.Parts.end() && fitted->second == part);
  return {{takeOut(player, weapon, fitted->first)}};
}

FitPart::Reply fitPart(Call& call, const FitPart& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PART));
  Goods& weapon = weaponOf(player, request.Id);
  // PartId changes its meaning with the action: a stack in the bag when fitting, an item id when
  // removing, since a fitted part has no stack of its own.
  switch (request.Ty) {
    case FitAction::Fit: return fit(player, weapon, PackId{request.PartId});
    case FitAction::Remove: return remove(call.tables, player, weapon, ItemId{request.PartId});
  }
  throw Refusal{ErrorCode::BadParameters};
}

// The highest part of a slot that the bag holds and the weapon's level allows, if it beats the fitted one.
Goods* bestFor(const JsonMgr& tables, const Player& player, const Goods& weapon, COMPONENT_TYPE slot) {
  const auto fitted = weapon.Parts.find(slot);
  // An empty slot starts at 0. The comparison below is strict, so an equal part never replaces the
  // fitted one. With level 3 fitted, a level 6 weapon and parts of 3, 5 and 7 in the bag, 7 is
  // skipped and 5 wins.
  int bar = fitted == weapon.Parts.end() ? 0 : tables.Equip.at(fitted->second).Lv;
  Goods* best = nullptr;
  for (auto& [id, goods] : player.character().Pack) {
    const EquipRow& item = player.itemOf(goods);
    if (item.Type != GoodsType::COMPONENT || slotOf(item) != slot || goods.Num <= 0 ||
        item.Lv > weapon.Level) {
      continue;
    }
    if (item.Lv > bar) {
      bar = item.Lv;
      best = &goods;
    }
  }
  return best;
}

FitAllParts::Reply fitAllParts(Call& call, const FitAllParts& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PART));
  Goods& weapon = weaponOf(player, request.Id);
  FitAllParts::Reply reply;
  if (request.Ty == FitAction::Remove) {
    // Each takeOut erases one slot, which ends the loop. begin() is asked anew each time because
    // the erase invalidates the earlier iterator.
    while (!weapon.Parts.empty())
      mergeRows(reply.Gets, {{takeOut(player, weapon, weapon.Parts.begin()->first)}});
    return reply;
  }
  require(request.Ty == FitAction::Fit);
  for (const COMPONENT_TYPE slot : kPartSlots) {
    Goods* best = bestFor(call.tables, player, weapon, slot);
    if (!best) continue;
    // ListId names the stacks that parts came from, while Gets holds the stacks that replaced
    // parts went back to. The id is noted before fitFrom takes a piece from the stack.
    reply.ListId.push_back(best->Id);
    mergeRows(reply.Gets, fitFrom(player, weapon, *best));
  }
  return reply;
}

// One stack of each part, as the bag lists them: the higher level first, then the lower kind.
std::vector<PartStack> partStacks(const Player& player) {
  std::vector<PartStack> stacks;
  for (const auto& [id, goods] : player.character().Pack) {
    const EquipRow& item = player.itemOf(goods);
    if (item.Type == GoodsType::COMPONENT && goods.Num > 0) {
      stacks.push_back({slotOf(item), item.Lv, goods.ItemId, goods.Num});
    }
  }
  // Level 3 kind 2, level 5 kind 4 and level 5 kind 1 come out as 5/1, 5/4, 3/2. Stacks equal in
  // both keep their order in the bag.
  std::ranges::stable_sort(stacks, [](const PartStack& a, const PartStack& b) {
    return a.level != b.level ? a.level > b.level : a.kind < b.kind;
  });
  return stacks;
}

// Sets the bag's count of a part.
void setHeld(Player& player, ItemId part, int count) {
  // Read once, before either change, so that at most one branch runs. From 7 held, a count of 10
  // grants 3, a count of 2 spends 5, and 7 changes nothing.
  const int held = player.held(part);
  if (count > held) player.grant(part, count - held);
  if (count < held) player.spend(part, held - count);
}

// All checks stand before the first spending, and their order decides which error a player sees
// when several apply.
CompoundParts::Reply compoundOneKind(Call& call, Player& player, ItemId part) {
  const Goods& stack = required(player.findInBag(part));
  const ComponentRow& step = required(WorkshopCosts::compoundStep(call.tables, part));
  require(step.NextId > ItemId{}, ErrorCode::PartAtMaxLevel);
  require(call.tables.Equip.at(step.NextId).Lv <= player.user().Lv, ErrorCode::NextPartAbovePlayer);
  require(player.held(item::kSilver) >= step.Silver, ErrorCode::SilverShort);
  require(stack.Num >= WorkshopCosts::kPartsPerCompound, ErrorCode::TooFewParts);
  player.spend(item::kSilver, step.Silver);
  CompoundParts::Reply reply;
  reply.ItemList.push_back(player.take(stack.Id, WorkshopCosts::kPartsPerCompound));
  mergeRows(reply.ItemList, player.grant(step.NextId, 1));
  return reply;
}

CompoundParts::Reply compoundAll(Call& call, Player& player, int targetLevel) {
  // A player of level 1 has no valid target, because the range from 2 to 1 is empty.
  require(targetLevel >= 2 && targetLevel <= player.user().Lv);
  const std::vector<PartStack> stacks = partStacks(player);
  const WorkshopCosts::CompoundAll plan = WorkshopCosts::compoundAll(call.tables, stacks, targetLevel);
  player.spend(item::kSilver, plan.silver);
  // The plan gives final counts, not differences, so setHeld works out what to add or remove.
  for (const auto& [part, count] : plan.counts) setHeld(player, part, count);
  CompoundParts::Reply reply;
  // The stacks are gathered again, since the list used for the plan still shows the old counts.
  for (const PartStack& stack : partStacks(player))
    reply.ItemList.push_back(player.rowOf(*player.findInBag(stack.item)));
  return reply;
}

CompoundParts::Reply compoundParts(Call& call, const CompoundParts& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PART));
  CompoundParts::Reply reply;
  // ItemId is the part to compound for one kind, but the target level for all.
  switch (request.Ty) {
    case CompoundAction::OneKind: reply = compoundOneKind(call, player, ItemId{request.ItemId}); break;
    case CompoundAction::All: reply = compoundAll(call, player, request.ItemId); break;
    default: throw Refusal{ErrorCode::BadParameters};
  }
  reply.Coin = player.held(item::kSilver);
  return reply;
}

}  // namespace

void addPartsFeature(Handlers& handlers) {
  handlers.add(fitPart);
  handlers.add(fitAllParts);
  handlers.add(compoundParts);
}

}  // namespace dusk::server
