/*
 * Builds a character from nothing: a row in the store, then the user fields and bag sizes, then
 * the lead hero, goods, name and letter. The steps after the first work through the `Player` view
 * of the new uid.
 */
#include "server/model/NewCharacter.h"

#include <fmt/format.h>

#include "server/dispatch/Call.h"
#include "server/storage/Store.h"
#include "server/world/PostOffice.h"

namespace dusk::server {
namespace {

constexpr std::pair<ItemId, int> kStartingGoods[] = {{item::kSilver, 200},
                                                     {item::kGold, 100},
                                                     {item::kLifePotion, 3},
                                                     {item::kAmmoBox, 3},
                                                     {item::kHeroReviveCard, 1}};

// What a new player finds in the mailbox.
const Letter kWelcome{
    .Title = "欢迎来到暮色防线",
    .From = "防线指挥部",
    .Content =
        "幸存者，欢迎归队！天黑之前，城市还需要你。这是指挥部为你准备的见面礼，请在附件中领取。"
        "街上的同伴都是和你一样的幸存者，遇到了不妨打个招呼。",
    .Rewards = {{item::kSilver, 5000}, {item::kGold, 20}, {item::kLifePotion, 5}}};

}  // namespace

int createCharacter(Call& call, const std::optional<std::string>& account) {
  const int uid = call.store.addPlayer(account, call.world);
  Player player = call.player(uid);
  player.user().UId = uid;
  player.user().Lv = 1;
  player.user().FirstRecharge = FirstRechargeState::NotRecharged;
  for (const BackpackRow& bag : call.tables.Backpack) player.capacity(bag.Type) = bag.Num;

  player.addHero(kLeadHero, 1);
  // This gun stays in the bag, since `grant` wears nothing; the one in hand came with `addHero`.
  player.grant(call.tables.Hero.at(kLeadHero).PacKGun, 1);
  for (const auto& [item, count] : kStartingGoods) player.grant(item, count);

  // Starts from the uid and counts up until a name is free: for uid 7, 幸存者7, then 幸存者8 if that is
  // taken.
  for (int number = uid; !rename(call, uid, fmt::format("幸存者{}", number));) ++number;
  if (account) post::send(call, uid, kWelcome);
  return uid;
}

bool rename(Call& call, int uid, const std::string& name) {
  // A free name stands for the player's own uid here, so a free name and the present one both
  // pass.
  if (call.store.playerNamed(name).value_or(uid) != uid) return false;
  call.store.setName(uid, name);
  call.player(uid).user().Name = name;
  return true;
}

}  // namespace dusk::server
