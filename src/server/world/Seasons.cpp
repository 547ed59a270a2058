/*
 * Closes the season just ended by ranking the world on that season's score, storing places and
 * mailing prizes. The ledger makes a repeated call do nothing.
 */
#include "server/world/Seasons.h"

#include <fmt/format.h>

#include "server/dispatch/Call.h"
#include "server/model/Titles.h"
#include "server/world/ArenaFights.h"
#include "server/world/PostOffice.h"
#include "server/world/Town.h"

namespace dusk::server::town {

void closeSeason(Call& call) {
  const int season = call.calendar().season() - 1;
  int& closed = call.town<SeasonLedger>().Closed;
  if (season <= closed) return;
  closed = season;

  // Only those who scored are placed.
  std::vector<int> placed;
  for (const int uid : arena::ranking(call, season)) {
    // Cleared for everyone first, so a player who did not score keeps no rank from an earlier
    // season.
    call.records().get<TitleRecord>(uid).SeasonRank = 0;
    if (arena::seasonScore(call, uid, season) > 0) placed.push_back(uid);
  }

  for (int place = 1; const int uid : placed) {
    TitleRecord& titles = call.records().get<TitleRecord>(uid);
    titles.SeasonRank = place;
    titles.SeasonEndedAt = call.now;
    // A place without a row in the prize table keeps its rank but gets no letter.
    if (const ArenaRow* prize = call.tables.Arena.find(place)) {
      post::send(call, uid,
                 {.Title = "竞技场赛季奖励",
                  .From = "竞技场",
                  .Content = fmt::format("上个赛季结束了。你以{}分名列第{}名，这是你的赛季奖励，请查收。",
                                         arena::seasonScore(call, uid, season), place),
                  .Rewards = {{item::kScore, prize->Award}}});
    }
    // Counts every placed player, prize or not, so tied scores still get different places.
    ++place;
  }
}

}  // namespace dusk::server::town
