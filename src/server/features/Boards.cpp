/*
 * Builds the ranking boards afresh for each request, keeping none of them between calls. The two
 * paged handlers go through every player that town::players names, make a row for each, sort the
 * rows with order, number the places and return the slice asked for along with the caller's own
 * place and score. getFirstToReach works differently: it first brings the town's FirstToReach
 * record up to date, then reads its lists from there.
 */
#include "rules/protocol/commands/Boards.h"

#include <algorithm>
#include <optional>

#include "rules/protocol/commands/Friends.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/BattleRecords.h"
#include "server/model/Strength.h"
#include "server/world/FirstToReach.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::server {
namespace {

using enum RANKLIST_TYPE;

// A player's entry on a board: `value` is what is ranked, the rest is shown.
struct Entry {
  // entryOf leaves Rank unset, since a place is known only after sorting.
  RankRow row;
  std::int64_t value = 0;
};

// Who is on a board: ties go to the player who came first, so places are stable between pages.
template <class T>
void order(std::vector<T>& entries, auto valueOf, auto uidOf) {
  // Highest value first, then lowest uid: values 50 for uid 7, 50 for uid 3 and 80 for uid 9 come
  // out as 9, 3, 7.
  std::ranges::stable_sort(entries, [&](const T& one, const T& other) {
    if (valueOf(one) != valueOf(other)) return valueOf(one) > valueOf(other);
    return uidOf(one) < uidOf(other);
  });
}

// The player's entry on a board, or nothing while he has nothing to rank there (no weapon of the kind, no
// life while unarmed, no count yet).
std::optional<Entry> entryOf(Call& call, int uid, RANKLIST_TYPE kind) {
  const UserRecord& user = call.player(uid).user();
  const Strength strength = strengthOf(call.player(uid), call.tables);
  Entry entry{.row = {.Uid = uid, .Name = user.Name, .Level = user.Lv, .Capa = strength.capa}};
  const Career& career = call.records().get<Career>(uid);
  switch (kind) {
    case RANK_LV: entry.value = user.Lv; break;
    case RANK_CAPA: entry.value = strength.capa; break;
    case RANK_HP: entry.value = strength.hp; break;
    case RANK_ZOM_BOSS: entry.value = career.Bosses; break;
    case RANK_DIE: entry.value = career.Deaths; break;
    case RANK_PURGATORY: entry.value = superHardCleared(call, uid); break;
    // Every kind without a case of its own is taken for a weapon board. RANK_RIFLE maps to gun
    // type 1 and the kind after it to 2, so both enums must list the weapons in the same order.
    default: {
      const auto gun = static_cast<GUN_TYPE>(static_cast<int>(kind) - static_cast<int>(RANK_RIFLE) + 1);
      const auto best = strength.best.find(gun);
      if (best == strength.best.end()) return std::nullopt;
      entry.row.Capa = best->second.capa;
      // A weapon board shows the best weapon's item here in place of life or a count, and returns
      // early so that the lines below don't overwrite it.
      entry.row.HpOrScore = static_cast<int>(best->second.item);
      entry.value = best->second.capa;
      return entry;
    }
  }
  // The level and capa boards keep a player whatever his value; the others drop him at zero.
  if (kind != RANK_LV && kind != RANK_CAPA && entry.value <= 0) return std::nullopt;
  const bool counts = kind == RANK_ZOM_BOSS || kind == RANK_DIE || kind == RANK_PURGATORY;
  entry.row.HpOrScore = counts ? entry.value : strength.hp;
  return entry;
}

// The places asked for, checked: from 1, in order, and at most kMostBoardRows of them.
std::pair<int, int> placesOf(int start, int end) {
  // Both ends are included, so places 1 to kMostBoardRows are just allowed. The subtraction is
  // reached only with both numbers positive and in order, so it can't overflow.
  require(start >= 1 && end >= start && end - start < kMostBoardRows);
  return {start, end};
}

GetLeaderboard::Reply getLeaderboard(Call& call, const GetLeaderboard& request) {
  // Checked before the cast, because entryOf would treat an unknown number as a weapon board.
  require(request.Ty >= 1 && request.Ty <= kBoardKinds);
  const auto [start, end] = placesOf(request.Start, request.End);
  const auto kind = static_cast<RANKLIST_TYPE>(request.Ty);
  std::vector<Entry> board;
  for (const int uid : town::players(call))
    if (std::optional<Entry> entry = entryOf(call, uid, kind)) board.push_back(std::move(*entry));
  order(
      board, [](const Entry& entry) { return entry.value; },
      [](const Entry& entry) { return entry.row.Uid; });

  GetLeaderboard::Reply reply;
  // Runs over the whole board and not just the page, so that the caller's place is found wherever
  // he stands. An end past the last place just gives a shorter list.
  for (int place = 1; place <= std::ssize(board); ++place) {
    RankRow& row = board[place - 1].row;
    row.Rank = place;
    if (row.Uid == call.uid()) {
      reply.MyRank = place;
      reply.MyScore = board[place - 1].value;
    }
    if (place >= start && place <= end) reply.List.push_back(row);
  }
  // Place 0 means the caller isn't on the board; his score is then worked out directly, and stays
  // at its default if he has nothing to rank.
  if (reply.MyRank == 0) {
    if (const std::optional<Entry> own = entryOf(call, call.uid(), kind)) reply.MyScore = own->value;
  }
  return reply;
}

// Unlike getLeaderboard, this lists players with no flowers too, in order of uid at the bottom.
GetFlowerRanks::Reply getFlowerRanks(Call& call, const GetFlowerRanks& request) {
  const auto [start, end] = placesOf(request.Start, request.End);
  std::vector<FlowerRankRow> board;
  for (const int uid : town::players(call)) {
    const UserRecord& user = call.player(uid).user();
    const int received = call.records().get<Flowers>(uid).Received;
    board.push_back({.Uid = uid,
                     .Name = user.Name,
                     .Level = user.Lv,
                     .Capa = capaOf(call, uid),
                     .Vip = user.Vip,
                     .Flowers = received});
  }
  order(
      board, [](const FlowerRankRow& row) { return row.Flowers; },
      [](const FlowerRankRow& row) { return row.Uid; });

  GetFlowerRanks::Reply reply;
  for (int place = 1; place <= std::ssize(board); ++place) {
    FlowerRankRow& row = board[place - 1];
    row.Rank = place;
    if (row.Uid == call.uid()) {
      reply.MyRank = place;
      reply.MyScore = row.Flowers;
    }
    if (place >= start && place <= end) reply.List.push_back(row);
  }
  reply.FreeFlowers = kFreeFlowersPerDay - call.record<Flowers>().FreeGiven.in(call.calendar().day());
  return reply;
}

GetFirstToReach::Reply getFirstToReach(Call& call, const GetFirstToReach&) {
  // Goals reached since the last look are noted for all players before any list is read.
  for (const int uid : town::players(call)) noteReached(call, uid);
  std::map<int, std::vector<Reacher>>& goals = call.town<FirstToReach>().Goals;
  auto listOf = [&](Goal goal) {
    std::vector<FirstReacher> list;
    // A goal that nobody has reached yet gets an empty list here, since the map's operator adds
    // the missing key.
    for (const Reacher& reacher : goals[static_cast<int>(goal)])
      list.push_back({reacher.Uid, call.player(reacher.Uid).user().Name, reacher.Time});
    return list;
  };
  using enum Goal;
  // The lists are matched to the reply's fields by position alone, so this order must follow their
  // declaration.
  return {listOf(Level80),   listOf(Blue),     listOf(Purple),   listOf(Orange),
          listOf(Red),       listOf(Stages10), listOf(Stages50), listOf(Stages80),
          listOf(AllSkills), listOf(Silver),   listOf(Gold)};
}

}  // namespace

void addBoardsFeature(Handlers& handlers) {
  handlers.add(getLeaderboard);
  handlers.add(getFlowerRanks);
  handlers.add(getFirstToReach);
}

}  // namespace dusk::server
