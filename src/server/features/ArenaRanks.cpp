/*
 * Takes the result of an arena fight, lists the season's ranking and the player's own fights, and
 * lets seeded players fight too. The log in ArenaStanding feeds both the list of fights and the
 * keeper's mark, and reading the list moves RecordsSeen on, which clears the mark. Seeded players
 * go through the same commands as clients: they match, challenge, and report at a later turn.
 */
#include "rules/protocol/commands/ArenaRanks.h"

#include <algorithm>

#include "rules/protocol/commands/Arena.h"
#include "rules/protocol/commands/Battle.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/Strength.h"
#include "server/world/ArenaFights.h"
#include "server/world/Behaviour.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::server {
namespace {

// The chance of a win, in percent, follows the share of the power of both sides, within these bounds.
constexpr int kLeastChance = 10;
constexpr int kMostChance = 90;

using arena::seasonScore;

ReportArena::Reply reportArena(Call& call, const ReportArena& request) {
  require(request.Result == 1 || request.Result == 2);
  const arena::Outcome outcome = arena::settle(call, request.Uid, request.Result == 1);
  countActivity(call, Activity::ArenaBattle);
  return {.RankScore = outcome.score, .RivalRankScore = outcome.rivalScore, .AddScore = outcome.gained};
}

GetArenaRanks::Reply getArenaRanks(Call& call, const GetArenaRanks& request) {
  // The order matters: once Start is at least 1 and End no smaller, the subtraction cannot
  // overflow, and `place - 1` below cannot fall under zero. The span counts both ends, so Start 1
  // with End equal to kMostArenaRankRows is the longest list allowed from the top.
  require(
      request.Start >= 1 && request.End >= request.Start && request.End - request.Start < kMostArenaRankRows,
      ErrorCode::RanksOutOfRange);
  const std::vector<int> ranked = arena::ranking(call);
  GetArenaRanks::Reply reply{.Score = seasonScore(call, call.uid())};
  // A caller who is not in the ranking keeps the reply's default MyRank.
  if (const auto own = std::ranges::find(ranked, call.uid()); own != ranked.end()) {
    reply.MyRank = static_cast<int>(own - ranked.begin()) + 1;
  }
  // An End past the last player is cut short, and a Start past it gives an empty list, not an
  // error.
  for (int place = request.Start; place <= std::min<int>(request.End, std::ssize(ranked)); ++place) {
    const int uid = ranked[static_cast<std::size_t>(place - 1)];
    const UserRecord& user = call.player(uid).user();
    const ArenaRow* prize = call.tables.Arena.find(place);
    reply.List.push_back({.Rank = place,
                          .Uid = uid,
                          .Name = user.Name,
                          .Level = user.Lv,
                          .Capa = capaOf(call, uid),
                          .RankScore = seasonScore(call, uid),
                          .RankId = user.RankId,
                          .ScoreAward = prize ? prize->Award : 0});
  }
  return reply;
}

GetArenaRecords::Reply getArenaRecords(Call& call, const GetArenaRecords&) {
  GetArenaRecords::Reply reply;
  ArenaStanding& standing = call.record<ArenaStanding>();
  const auto& log = standing.Log;
  // Taken from the last entry of the log; the maximum keeps the mark of what was seen from moving
  // back.
  if (!log.empty()) standing.RecordsSeen = std::max(standing.RecordsSeen, log.back().Time);
  for (auto fight = log.rbegin(); fight != log.rend(); ++fight) {
    reply.List.push_back({.Ty = fight->Challenged,
                          .RivalName = call.player(fight->Rival).user().Name,
                          .Result = fight->Won ? 1 : ArenaRecordRow::kLost,
                          .GetScore = fight->Change,
                          .Ctime = fight->Time});
  }
  return reply;
}

// A fight is begun at one turn, against the rival of a match, and reported at a later one, as a player's
// would be. Whoever the match finds may be a real player.
void fightInTheArena(Bot& bot) {
  if (!bot.player().hasOpened(OPEN_LEVEL_TAG::PVP)) return;
  // An open fight is reported before anything else, and the turn ends there, so no new challenge
  // is made while one is pending.
  if (const int rival = arena::openOpponent(bot.call)) {
    const int mine = strengthOf(bot.player(), bot.call.tables).capa;
    const int theirs = strengthOf(bot.call.player(rival), bot.call.tables).capa;
    // With 300 against 100 the chance is 30000 / 400 = 75; with 50 against 950 it would be 5 and
    // is raised to 10. The inner maximum avoids a division by zero when both powers are 0.
    const int chance = std::clamp(100 * mine / std::max(1, mine + theirs), kLeastChance, kMostChance);
    bot.send(ReportArena{.Uid = rival, .Result = bot.roll(1, 100) <= chance ? 1 : 2});
    return;
  }
  int rival = bot.call.record<ArenaStanding>().Rival;
  // Without a rival a match is always asked for; with one, a roll of 0 to 2 asks for another one
  // time in three.
  if (rival == 0 || bot.roll(0, 2) == 0) {
    const std::optional<ArenaRival> matched = bot.send(MatchRival{}).Rival;
    rival = matched ? matched->Uid : 0;
  }
  if (rival != 0) bot.send(ChallengeRival{.Uid = rival});
}

}  // namespace

// The arena keeper's mark: someone has challenged the player since he last read his records.
void addArenaNotices(Call& call, NoticeStates& states) {
  const ArenaStanding& standing = call.record<ArenaStanding>();
  // Fights that the player began himself have another Challenged value and do not raise the mark.
  states.ArenaState = std::ranges::any_of(standing.Log, [&standing](const ArenaFight& fight) {
    return fight.Challenged == 1 && fight.Time > standing.RecordsSeen;
  });
}

void addArenaRanksFeature(Handlers& handlers) {
  handlers.add(reportArena);
  handlers.add(getArenaRanks);
  handlers.add(getArenaRecords);
  handlers.addBehaviour({.name = "fight in the arena", .weight = 2, .act = fightInTheArena});
}

}  // namespace dusk::server
