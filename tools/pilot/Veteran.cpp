/*
 * Edits the player of a server call in place, raising levels before handing out gear and money.
 */
#include "pilot/Veteran.h"

#include "rules/protocol/commands/Guide.h"
#include "server/dispatch/Call.h"
#include "server/model/Outfit.h"

namespace dusk::pilot {
namespace {

constexpr int kSilverPerLevel = 5000;
constexpr int kGoldPerLevel = 100;

}  // namespace

void makeVeteran(server::Call& call, int level) {
  server::Player player = call.player();
  player.raiseTo(kLeadHero, level);
  for (const auto& [heroId, hero] : player.character().Heroes) {
    player.raiseTo(heroId, level);
    server::fitOut(call, call.uid(), heroId, {});
  }
  // Level 20 is granted 100000 silver and 2000 gold.
  player.grant(item::kSilver, kSilverPerLevel * level);
  player.grant(item::kGold, kGoldPerLevel * level);
  // Replaces the list of guides with the full one.
  player.character().GuideIds.assign(GUIDE_TYPE.begin(), GUIDE_TYPE.end());
}

}  // namespace dusk::pilot
