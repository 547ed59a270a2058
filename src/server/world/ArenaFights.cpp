/*
 * Settles arena fights and ranks players by their score in a season. settle takes a result only
 * against the rival held in Pending, moves both scores by an Elo formula, then logs the fight for
 * both sides and pays the reporting player.
 */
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

// Only the log is trimmed, oldest first; Fights and Wins go on counting past it.
void logFight(Call& call, int uid, const ArenaFight& fight) {
  ArenaStanding& standing = standingOf(call, uid);
  standing.Log.push_back(fight);
  if (standing.Log.size() > kLogKept) standing.Log.erase(standing.Log.begin());
  ++standing.Fights;
  standing.Wins += fight.Won;
}

}  // namespace

int seasonScore(Call& call, int uid, int season) { return standingOf(call, uid).scoreIn(season); }

int seasonScore(Call& call, int uid) { return seasonScore(call, uid, call.calendar().season()); }

std::vector<int> ranking(Call& call) { return ranking(call, call.calendar().season()); }

std::vector<int> ranking(Call& call, int season) {
  struct Entry {
    int score;
    int uid;
  };
  std::vector<Entry> entries;
  for (const int uid : town::players(call)) entries.push_back({seasonScore(call, uid, season), uid});
  std::ranges::sort(entries, [](const Entry& one, const Entry& other) {
    // The negated score puts the highest first, and equal scores go to the lower uid, so the order
    // is the same on each call.
    return std::pair(-one.score, one.uid) < std::pair(-other.score, other.uid);
  });
  std::vector<int> uids;
  for (const Entry& entry : entries) uids.push_back(entry.uid);
  return uids;
}

// Equal scores give a chance of 0.5 and so half of kRatingFactor; a winner 400 ahead had 10/11 and
// gains only 1/11 of it. The floor of 1 keeps a win over a far weaker rival from moving nothing.
int ratingChange(int winnerScore, int loserScore) {
  const double winnerChance = 1.0 / (1.0 + std::pow(10.0, (loserScore - winnerScore) / kRatingScale));
  return std::max(1, static_cast<int>(std::lround(kRatingFactor * (1.0 - winnerChance))));
}

int openOpponent(Call& call) { return standingOf(call, call.uid()).Pending; }

Outcome settle(Call& call, int rival, bool won) {
  const int self = call.uid();
  ArenaStanding& mine = standingOf(call, self);
  // Zero is refused by itself, since it would otherwise match a Pending of 0, which means no open
  // fight.
  require(rival != 0 && mine.Pending == rival, ErrorCode::NoChallengeToReport);
  // Cleared so that one fight cannot be reported twice.
  mine.Pending = 0;

  // Both scores are read before either changes: they feed the formula and are the base for the
  // logged Change.
  const int before = seasonScore(call, self);
  const int rivalBefore = seasonScore(call, rival);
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
