#include "server/world/ArenaFights.h"

#include <algorithm>
#include <cmath>

#include "server/dispatch/Call.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::server::arena {
namespace {

// The Elo scale: a lead of so many points makes a win ten times as likely.
constexpr double kRatingScale = 400.0;
constexpr std::size_t kLogKept = 30;

ArenaStanding& standingOf(Call& call, int uid) { return call.records().get<ArenaStanding>(uid); }

void logFight(Call& call, int uid, const ArenaFight& fight) {
  ArenaStanding& standing = standingOf(call, uid);
  standing.Log.push_back(fight);
  if (standing.Log.size() > kLogKept) standing.Log.erase(standing.Log.begin());
  ++standing.Fights;
  standing.Wins += fight.Won;
}

}  // namespace

int ratingChange(int winnerScore, int loserScore) {
  const double winnerChance = 1.0 / (1.0 + std::pow(10.0, (loserScore - winnerScore) / kRatingScale));
  return std::max(1, static_cast<int>(std::lround(kRatingFactor * (1.0 - winnerChance))));
}

int openOpponent(Call& call) { return standingOf(call, call.uid()).Pending; }

Outcome settle(Call& call, int rival, bool won) {
  const int self = call.uid();
  ArenaStanding& mine = standingOf(call, self);
  require(rival != 0 && mine.Pending == rival, ErrorCode::NoChallengeToReport);
  mine.Pending = 0;

  const int season = call.calendar().season();
  const int before = mine.scoreIn(season);
  const int rivalBefore = standingOf(call, rival).scoreIn(season);
  const int taken = won ? ratingChange(before, rivalBefore) : ratingChange(rivalBefore, before);
  town::addArenaScore(call, self, won ? taken + kWinBonus : -taken);
  town::addArenaScore(call, rival, won ? -taken : taken + kWinBonus);

  const Outcome outcome{.score = standingOf(call, self).Score,
                        .rivalScore = standingOf(call, rival).Score,
                        .gained = won ? kWinPrize : kLossPrize};
  logFight(call, self,
           {.Challenged = 0, .Rival = rival, .Won = won, .Change = outcome.score - before, .Time = call.now});
  logFight(call, rival,
           {.Challenged = 1,
            .Rival = self,
            .Won = !won,
            .Change = outcome.rivalScore - rivalBefore,
            .Time = call.now});
  call.player(self).user().Score += outcome.gained;
  return outcome;
}

}  // namespace dusk::server::arena
