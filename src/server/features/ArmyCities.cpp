// The fight for the cities: an army's points at each city's stage through the army's week, the city that it
// takes at the goal, and what holding a city gives its members.

#include <algorithm>

#include "rules/protocol/commands/Army.h"
#include "server/dispatch/Handlers.h"
#include "server/features/ArmyRules.h"
#include "server/features/Features.h"
#include "server/world/Town.h"

namespace dusk::server {
using namespace armyRules;
namespace {

// Looks up with find because the army is const and a city it has never scored at has no entry;
// that case counts as 0 points.
int pointsOf(const Army& army, int city, int week) {
  const auto found = army.CityPoints.find(city);
  return found == army.CityPoints.end() ? 0 : found->second.in(week);
}

// The order of the tests decides the answer: not holding the city comes first, then the day of
// capture, then the caller's own claim. A city taken on day 10 gives nothing on day 10 and a
// reward from day 11, once a day for each member while the army holds it.
int dayAwardOf(Call& call, const Army& army, int city) {
  const Armies& armies = call.town<Armies>();
  const Calendar calendar = call.calendar();
  if (armies.holderOf(city, calendar.armyWeek()) != army.Id) return kCityChallenge;
  if (armies.Cities.at(city).Day >= calendar.day()) return kCityNothing;
  const auto claimed = call.record<ArmyDays>().CityClaimed.find(city);
  const bool taken =
      claimed != call.record<ArmyDays>().CityClaimed.end() && claimed->second >= calendar.day();
  return taken ? kCityRewardTaken : kCityRewardWaits;
}

GetCityFight::Reply getCityFight(Call& call, const GetCityFight&) {
  const Army& mine = ownArmy(call);
  const Armies& armies = call.town<Armies>();
  const int week = call.calendar().armyWeek();
  GetCityFight::Reply reply;
  for (const ArmyFightRow& city : call.tables.ArmyFight) {
    CityFightRow row{.CityId = city.CityId, .OurPoint = pointsOf(mine, city.CityId, week)};
    // A holder of 0 means nobody. The holder's army may no longer be in the list, and then the
    // name is left blank.
    if (const int holder = armies.holderOf(city.CityId, week))
      row.HoldArmyName = armies.List.contains(holder) ? armies.List.at(holder).Name : "";
    for (const auto& [id, army] : armies.List) {
      const int points = pointsOf(army, city.CityId, week);
      // The strict comparison keeps the army met first when two have equal points.
      if (points > row.TopPoint) {
        row.TopPoint = points;
        row.TopArmyName = army.Name;
      }
    }
    row.DayAward = dayAwardOf(call, mine, city.CityId);
    reply.Lits.push_back(row);
  }
  // Holding is judged by the current army week, while the bonus is stored in the user's record.
  // Opening this panel works it out again, so a bonus from a week that has ended is dropped.
  settleArmyBonus(call, call.uid());
  return reply;
}

RewardReply claimCityReward(Call& call, const ClaimCityReward& request) {
  const ArmyFightRow& city = required(call.tables.ArmyFight.find(request.CityId));
  const Army& army = ownArmy(call);
  // dayAwardOf is the single judge of whether a reward is due, so the panel, the notices and this
  // claim agree.
  require(dayAwardOf(call, army, city.CityId) == kCityRewardWaits, ErrorCode::CityRewardNotDue);
  // Today's day stored here makes dayAwardOf answer kCityRewardTaken until the day changes.
  call.record<ArmyDays>().CityClaimed[city.CityId] = call.calendar().day();
  Player player = call.player();
  RewardReply reply;
  reply.Gets = player.grantAward(city.AwardId);
  reply.Coin = player.user().Coin;
  reply.Gold = player.user().Gold;
  return reply;
}

}  // namespace

const ArmyFightRow* armyRules::cityOfStage(const JsonMgr& tables, int copyId) {
  return tables.ArmyFight.findIf([&](const ArmyFightRow& row) { return row.CopyId == copyId; });
}

// Takes the best value among the held cities, not their sum: cities giving 5 and 8 yield 8.
// Without an army or a city both values become 0. The result is stored, so this has to be called
// again whenever membership or a city's holder changes.
void settleArmyBonus(Call& call, int uid) {
  UserRecord& user = call.player(uid).user();
  const Army* army = town::armyOf(call, uid);
  double hurt = 0, live = 0;
  const Armies& armies = call.town<Armies>();
  for (const ArmyFightRow& city : call.tables.ArmyFight) {
    if (army && armies.holderOf(city.CityId, call.calendar().armyWeek()) == army->Id) {
      hurt = std::max<double>(hurt, city.HurtPer);
      live = std::max<double>(live, city.LivePer);
    }
  }
  user.ArmyHurt = hurt;
  user.ArmyLive = live;
}

// For a player without an army the states are left as they came. ArmyReq lights only for a
// commander with applicants, and ArmyState lights for that or for any unclaimed post or city
// reward.
void addArmyNotices(Call& call, NoticeStates& states) {
  const Army* army = town::armyOf(call, call.uid());
  if (!army) return;
  states.ArmyReq = army->commander() == call.uid() && !army->Applicants.empty();
  bool rewardWaits = call.record<ArmyDays>().PostReward.in(call.calendar().day()) == 0;
  for (const ArmyFightRow& city : call.tables.ArmyFight)
    rewardWaits = rewardWaits || dayAwardOf(call, *army, city.CityId) == kCityRewardWaits;
  states.ArmyState = rewardWaits || states.ArmyReq;
}

// Stages that belong to no city pass at once. With `useTry` false the conditions are checked but
// nothing is used up. With it true, one of the day's tries is spent and the city is closed to this
// player until tomorrow, so a player's daily tries go to different cities.
void admitToCity(Call& call, int copyId, bool useTry) {
  const ArmyFightRow* city = cityOfStage(call.tables, copyId);
  if (!city) return;
  require(town::armyOf(call, call.uid()) != nullptr, ErrorCode::StageNeedsArmy);
  const Calendar calendar = call.calendar();
  require(calendar.within(army::kCityFirstHour, 0, 24, 0), ErrorCode::CityFightClosed);
  require(call.town<Armies>().holderOf(city->CityId, calendar.armyWeek()) == 0, ErrorCode::CityHeld);
  ArmyDays& days = call.record<ArmyDays>();
  const auto tried = days.CityTried.find(city->CityId);
  require(tried == days.CityTried.end() || tried->second < calendar.day(), ErrorCode::CityTriedToday);
  int& tries = days.CityTries.at(calendar.day());
  require(tries < army::kCityTriesPerDay, ErrorCode::NoCityTriesLeft);
  if (!useTry) return;
  ++tries;
  days.CityTried[city->CityId] = calendar.day();
}

// Adds one point for the win and takes the city when the goal is reached: with a goal of 50, the
// 50th win of the week does it. Wins at stages that are no city's, or by a player without an army,
// are ignored.
void scoreCityWin(Call& call, int copyId) {
  const ArmyFightRow* city = cityOfStage(call.tables, copyId);
  Army* army = town::armyOf(call, call.uid());
  if (!city || !army) return;
  const Calendar calendar = call.calendar();
  Armies& armies = call.town<Armies>();
  // A city taken while the battle ran gives no more points.
  if (armies.holderOf(city->CityId, calendar.armyWeek()) != 0) return;
  const int points = ++army->CityPoints[city->CityId].at(calendar.armyWeek());
  if (points < city->Goal) return;
  armies.Cities[city->CityId] = {army->Id, calendar.armyWeek(), calendar.day()};
  // The bonus is stored for each player, so every member's has to be renewed, not just the
  // winner's.
  for (const ArmyMember& member : army->Members) settleArmyBonus(call, member.Uid);
}

void addArmyCities(Handlers& handlers) {
  handlers.add(getCityFight);
  handlers.add(claimCityReward);
}

}  // namespace dusk::server
