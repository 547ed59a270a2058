#include "server/model/NewCharacter.h"

#include <fmt/format.h>

#include "server/dispatch/Call.h"
#include "server/storage/Store.h"

namespace dusk::server {
namespace {

constexpr std::pair<ItemId, int> kStartingGoods[] = {{item::kSilver, 200},
                                                     {item::kGold, 100},
                                                     {item::kLifePotion, 3},
                                                     {item::kAmmoBox, 3},
                                                     {item::kHeroReviveCard, 1}};

}  // namespace

int createCharacter(Call& call, const std::optional<std::string>& account) {
  const int uid = call.store.addPlayer(account, call.world);
  Player player = call.player(uid);
  player.user().UId = uid;
  player.user().Lv = 1;
  player.user().FirstRecharge = FirstRechargeState::NotRecharged;
  for (const BackpackRow& bag : call.tables.Backpack) player.capacity(bag.Type) = bag.Num;

  player.addHero(kLeadHero, 1);
  player.grant(call.tables.Hero.at(kLeadHero).PacKGun, 1);
  for (const auto& [item, count] : kStartingGoods) player.grant(item, count);

  for (int number = uid; !rename(call, uid, fmt::format("幸存者{}", number));) ++number;
  return uid;
}

bool rename(Call& call, int uid, const std::string& name) {
  if (call.store.playerNamed(name).value_or(uid) != uid) return false;
  call.store.setName(uid, name);
  call.player(uid).user().Name = name;
  return true;
}

}  // namespace dusk::server
