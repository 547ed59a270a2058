/*
 * Fills a world with ready-made characters and lists them as passers-by. `seedRivals` makes them
 * through the same steps as a player's character, but without an account, and `passersBy` later
 * reads them back from the store.
 */
#include "server/model/Rivals.h"

#include "server/dispatch/Call.h"
#include "server/model/NewCharacter.h"
#include "server/model/Outfit.h"
#include "server/storage/Store.h"

namespace dusk::server {
namespace {

struct Rival {
  const char* name;
  int level;
  int title;
  Outfit outfit;
};

constexpr Rival kRivals[] = {
    {"晚风小七", 3, 0, {1, GUN_TYPE::GUN}},      {"罐头猎人", 9, 0, {2, GUN_TYPE::SHOTGUN}},
    {"路灯下的猫", 16, 1, {2, GUN_TYPE::RIFLE}}, {"铁皮阿福", 25, 0, {3, GUN_TYPE::ROCKET}},
    {"一枪一个", 33, 5, {3, GUN_TYPE::SNIPER}},  {"末班车司机", 44, 0, {4, GUN_TYPE::RIFLE}},
    {"橘子汽水", 56, 9, {4, GUN_TYPE::SHOTGUN}}, {"守夜人老周", 68, 0, {5, GUN_TYPE::SNIPER}},
    {"落日余晖", 80, 14, {6, GUN_TYPE::ROCKET}},
};

}  // namespace

void seedRivals(Call& call) {
  // One rival is enough to skip the seeding, so repeated calls add no second set.
  if (!call.store.rivals(call.world).empty()) return;
  for (const Rival& rival : kRivals) {
    const int uid = createCharacter(call, std::nullopt);
    rename(call, uid, rival.name);
    Player player = call.player(uid);
    player.user().Title = rival.title;
    // The lead goes first, as its level brings in the partners that the loop then visits. Inside
    // the loop the lead gains 0, and each hero is raised before `fitOut`, which chooses gear by
    // level.
    player.raiseTo(kLeadHero, rival.level);
    for (const auto& [heroId, hero] : player.character().Heroes) {
      player.raiseTo(heroId, rival.level);
      fitOut(call, uid, heroId, rival.outfit);
    }
  }
}

// The choice counts on hero ids running from 1 without gaps: with four heroes, uid 10 shows hero
// 3.
std::vector<Passerby> passersBy(Call& call) {
  std::vector<Passerby> list;
  for (const int uid : call.store.rivals(call.world)) {
    const Character& rival = call.player(uid).character();
    // The heroes take turns, so that the street is not full of one face.
    const int heroId = 1 + uid % static_cast<int>(rival.Heroes.size());
    std::vector<ItemId> worn;
    for (const auto& [id, goods] : rival.Pack) {
      if (goods.HeroId == heroId) worn.push_back(goods.ItemId);
    }
    list.push_back({heroId, rival.User.Name, rival.User.Title, rival.User.Lv, std::move(worn)});
  }
  return list;
}

}  // namespace dusk::server
