// What the other players do in battle: they go through the campaign, stage by stage, and wear what they win.

#include <algorithm>

#include "rules/protocol/commands/Backpack.h"
#include "rules/protocol/commands/Battle.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/BattleRecords.h"
#include "server/model/Campaign.h"

namespace dusk::server {
namespace {

constexpr int kStages = 80;
// A bag fuller than this is sold off, but for what is worn.
constexpr int kBagPercentKept = 60;

int copyOf(int stage) { return (stage - 1) * 16 + 1; }  // its first mode and difficulty

// The first stage not yet cleared, as far as it fits the player's level; a player who is ahead of his level
// goes back to a stage he knows.
int chooseStage(Bot& bot) {
  const Campaign& campaign = bot.call.record<Campaign>();
  int frontier = 1;
  while (frontier < kStages && campaign.hasCleared(bot.call.tables.Copy.at(copyOf(frontier)))) ++frontier;
  const int level = bot.player().user().Lv;
  if (frontier <= level + 2 || frontier == 1) return frontier;
  return std::clamp(level - bot.roll(0, 3), 1, frontier - 1);
}

// The odds of a win, in percent, fall as the stage rises above the player.
int winningOdds(int stage, int level) { return std::clamp(85 - 8 * (stage - level), 15, 95); }

void finishBattle(Bot& bot) {
  const LastBattle battle = bot.call.record<LastBattle>();
  const int stage = (battle.CopyId - 1) / 16 + 1;
  const bool won = bot.roll(1, 100) <= winningOdds(stage, bot.player().user().Lv);

  ReportBattle report{.Id = battle.CopyId,
                      .IfWin = won ? ReportBattle::kWon : ReportBattle::kLost,
                      .ZomdieNum = bot.roll(20, 60),
                      .ZomBoss = won ? 1 : 0};
  for (const auto& [item, count] : battle.DropsLeft) {
    if (won || bot.roll(0, 1) == 1) report.List.push_back({item, count});
  }
  // The lead takes half the experience and the partners who fight share the rest.
  std::vector<int> fighters;
  for (const auto& [heroId, hero] : bot.player().character().Heroes) {
    if (heroId != kLeadHero && hero.State == HeroState::Fighting) fighters.push_back(heroId);
  }
  const int exp = won ? battle.ExpLeft : battle.ExpLeft / 3;
  const int share = fighters.empty() ? 0 : exp / 2 / static_cast<int>(fighters.size());
  report.Heros.push_back({kLeadHero, exp - share * static_cast<int>(fighters.size())});
  for (const int heroId : fighters) report.Heros.push_back({heroId, share});
  bot.send(report);
}

// What a player would wear first: the higher quality, then the higher level.
int worth(const Player& player, const Goods& goods) {
  return player.itemOf(goods).Quality * 1000 + goods.Level;
}

void dressUp(Bot& bot) {
  Player player = bot.player();
  for (const auto& [heroId, hero] : player.character().Heroes) {
    std::map<int, const Goods*> best;  // by position
    for (const auto& [id, goods] : player.character().Pack) {
      const EquipRow& item = player.itemOf(goods);
      const bool body = item.Type == GoodsType::EQUIP &&
                        std::ranges::count(kBodySlots, static_cast<EQUIP_TYPE>(item.SubType)) > 0;
      if ((!body && item.Type != GoodsType::WEAPON) || goods.Level > hero.Level || goods.ExpiresAt) continue;
      if (goods.isWorn() && goods.HeroId != heroId) continue;
      const int position = item.Type == GoodsType::WEAPON ? kWeaponPositionBase + 1 : item.SubType;
      if (goods.isWorn() && goods.Position != position) continue;
      const Goods*& pick = best[position];
      if (!pick || worth(player, goods) > worth(player, *pick)) pick = &goods;
    }
    for (const auto& [position, goods] : best) {
      if (goods->isWorn()) continue;
      const bool weapon = position > kWeaponPositionBase;
      bot.send(WearGoods{
          .HeroId = heroId, .Ids = {goods->Id}, .Position = weapon ? std::optional(position) : std::nullopt});
    }
  }
}

void sellLeftovers(Bot& bot) {
  for (const auto& [type, most] :
       {std::pair(GoodsType::WEAPON, kMostWeaponPicks), std::pair(GoodsType::EQUIP, kMostEquipPicks)}) {
    Player player = bot.player();
    if (player.cellsUsed(type) * 100 <= player.capacity(type) * kBagPercentKept) continue;
    SellGoods sale;
    for (const auto& [id, goods] : player.character().Pack) {
      if (!goods.isWorn() && player.itemOf(goods).Type == type && static_cast<int>(sale.IdList.size()) < most)
        sale.IdList.push_back(id);
    }
    bot.send(sale);
  }
}

// A turn either starts a battle or reports the one that the last turn started, as a client does between
// two requests.
void playStages(Bot& bot) {
  if (bot.call.record<LastBattle>().Running) {
    finishBattle(bot);
    dressUp(bot);
    sellLeftovers(bot);
    return;
  }
  const EnterStage stage{copyOf(chooseStage(bot))};
  if (bot.send(stage).State == EnterStage::Reply::kCheckFirst) {
    bot.send(PassSliderCheck{});
    bot.send(stage);
  }
}

}  // namespace

void addBattleBots(Handlers& handlers) {
  handlers.addBehaviour({.name = "play the campaign", .weight = 6, .act = playStages});
}

}  // namespace dusk::server
