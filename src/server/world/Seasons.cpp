#include "server/world/Seasons.h"

#include <fmt/format.h>
#include <algorithm>

#include "server/dispatch/Call.h"
#include "server/model/Titles.h"
#include "server/world/PostOffice.h"
#include "server/world/Town.h"

namespace dusk::server::town {

void closeSeason(Call& call) {
  const int season = call.calendar().season() - 1;
  int& closed = call.town<SeasonLedger>().Closed;
  if (season <= closed) return;
  closed = season;

  struct Entry {
    int score;
    int uid;
  };
  std::vector<Entry> ranking;
  for (const int uid : players(call)) {
    const int score = call.records().get<ArenaStanding>(uid).scoreIn(season);
    if (score > 0) ranking.push_back({score, uid});
    call.records().get<TitleRecord>(uid).SeasonRank = 0;
  }
  std::ranges::sort(ranking, [](const Entry& one, const Entry& other) {
    return std::pair(-one.score, one.uid) < std::pair(-other.score, other.uid);
  });

  for (int place = 1; const Entry& entry : ranking) {
    TitleRecord& titles = call.records().get<TitleRecord>(entry.uid);
    titles.SeasonRank = place;
    titles.SeasonEndedAt = call.now;
    if (const ArenaRow* prize = call.tables.Arena.find(place)) {
      post::send(call, entry.uid,
                 {.Title = "竞技场赛季奖励",
                  .From = "竞技场",
                  .Content = fmt::format("上个赛季结束了。你以{}分名列第{}名，这是你的赛季奖励，请查收。",
                                         entry.score, place),
                  .Rewards = {{item::kScore, prize->Award}}});
    }
    ++place;
  }
}

}  // namespace dusk::server::town
