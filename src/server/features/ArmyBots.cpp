// What the seeded players do in the armies: commanders answer applications, members give and fight for the
// cities, and those without an army look for one.

#include <algorithm>

#include "rules/protocol/commands/Army.h"
#include "rules/protocol/commands/Battle.h"
#include "server/dispatch/Handlers.h"
#include "server/features/ArmyRules.h"
#include "server/model/BattleRecords.h"
#include "server/world/Behaviour.h"
#include "server/world/Town.h"

namespace dusk::server {
using namespace armyRules;
namespace {

void answerApplications(Bot& bot) {
  Army* army = town::armyOf(bot.call, bot.uid());
  if (!army || army->commander() != bot.uid()) return;
  const std::vector<int> waiting = army->Applicants;
  for (const int uid : waiting) {
    // Most are welcome while there is room.
    const bool welcome = !isFull(bot.call, *army) && bot.roll(1, 10) <= 8;
    if (welcome) {
      bot.send(AcceptArmyRequest{uid});
    } else {
      bot.send(RefuseArmyRequest{uid});
    }
  }
}

void donate(Bot& bot) {
  if (!town::armyOf(bot.call, bot.uid())) return;
  const bool gold = bot.player().user().Gold >= army::kDonationGold * 5 && bot.roll(0, 2) == 0;
  if (!gold && bot.player().user().Coin < army::kDonationSilver * 2) return;
  const MyArmyRecord mine = recordOf(bot.call, *town::armyOf(bot.call, bot.uid()));
  if ((gold ? mine.GxGoldNum : mine.GxCoinNum) <= 0) return;
  bot.send(DonateToArmy{gold ? DonateToArmy::kGold : DonateToArmy::kSilver});
}

// A player without an army asks to join one that has room, the younger ones first.
void seekArmy(Bot& bot) {
  if (permissionOf(bot.call) != army::kMayApply) return;
  if (bot.player().user().Lv < bot.call.tables.Opening.at(static_cast<int>(OPEN_LEVEL_TAG::ARMY)).Lv) return;
  std::vector<int> open;
  for (const auto& [id, army] : bot.call.town<Armies>().List) {
    if (!isFull(bot.call, army) && std::ranges::count(army.Applicants, bot.uid()) == 0) open.push_back(id);
  }
  if (open.empty()) return;
  const int pick = std::max(bot.roll(0, std::ssize(open) - 1), bot.roll(0, std::ssize(open) - 1));
  bot.send(ApplyToArmy{open[static_cast<std::size_t>(pick)]});
}

// A member takes on a city that nobody holds in one turn, and reports the battle in a later one, winning as
// often as his strength allows.
void fightForCity(Bot& bot) {
  const LastBattle battle = bot.call.record<LastBattle>();
  if (battle.Running) {
    const ArmyFightRow* city = cityOfStage(bot.call.tables, battle.CopyId);
    if (!city) return;
    // The later cities are the harder.
    const int stageLevel = 23 + 7 * city->CityId;
    const int odds = std::clamp(60 + 3 * (bot.player().user().Lv - stageLevel), 10, 95);
    const bool won = bot.roll(1, 100) <= odds;
    bot.send(ReportBattle{.Id = battle.CopyId,
                          .IfWin = won ? ReportBattle::kWon : ReportBattle::kLost,
                          .ZomdieNum = bot.roll(20, 60),
                          .ZomBoss = won ? 1 : 0});
    return;
  }
  Army* army = town::armyOf(bot.call, bot.uid());
  if (!army || !bot.call.calendar().within(army::kCityFirstHour, 0, 24, 0)) return;
  const int week = bot.call.calendar().armyWeek();
  std::vector<const ArmyFightRow*> open;
  for (const ArmyFightRow& city : bot.call.tables.ArmyFight) {
    if (bot.call.town<Armies>().holderOf(city.CityId, week) == 0) open.push_back(&city);
  }
  if (open.empty()) return;
  const ArmyFightRow& city = *open[static_cast<std::size_t>(bot.roll(0, std::ssize(open) - 1))];
  if (bot.send(EnterStage{city.CopyId}).State == EnterStage::Reply::kCheckFirst) {
    bot.send(PassSliderCheck{});
    bot.send(EnterStage{city.CopyId});
  }
}

}  // namespace

void addArmyBots(Handlers& handlers) {
  handlers.addBehaviour(
      {.name = "answer army applications", .kind = Behaviour::Kind::Reaction, .act = answerApplications});
  handlers.addBehaviour({.name = "donate to the army", .weight = 2, .act = donate});
  handlers.addBehaviour({.name = "look for an army", .weight = 1, .act = seekArmy});
  handlers.addBehaviour({.name = "fight for a city", .weight = 2, .act = fightForCity});
}

}  // namespace dusk::server
