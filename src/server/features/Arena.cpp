#include "rules/protocol/commands/Arena.h"

#include <algorithm>
#include <cstdlib>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/Strength.h"
#include "server/storage/Store.h"
#include "server/world/ArenaFights.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

// Levels apart are counted in bands of this many.
constexpr int kLevelBand = 5;
// A match draws among so many of the nearest players.
constexpr int kMatchPool = 5;
// The rows of the season's ranking from which a player may be challenged without a match.
constexpr int kChallengeableRanks = 10;

int challengesLeft(Call& call) {
  return kDailyChallenges - call.record<ArenaStanding>().Challenges.in(call.calendar().day());
}

double winRateOf(const ArenaStanding& standing) {
  return standing.Fights > 0 ? static_cast<double>(standing.Wins) / standing.Fights : 0;
}

// What the lead hero wears, weapons first.
std::vector<const Goods*> wornBy(const Player& player) {
  std::vector<const Goods*> worn;
  for (const auto& [id, goods] : player.character().Pack)
    if (goods.HeroId == kLeadHero) worn.push_back(&goods);
  std::ranges::sort(worn, [](const Goods* one, const Goods* other) {
    const bool oneIsWeapon = one->Position > kWeaponPositionBase;
    const bool otherIsWeapon = other->Position > kWeaponPositionBase;
    return std::pair(!oneIsWeapon, one->Position) < std::pair(!otherIsWeapon, other->Position);
  });
  return worn;
}

ArenaRival rivalRow(Call& call, int uid) {
  const Player player = call.player(uid);
  const UserRecord& user = player.user();
  ArenaRival row{.Uid = uid,
                 .Name = user.Name,
                 .Level = user.Lv,
                 .RankId = user.RankId,
                 .RankScore = arena::seasonScore(call, uid),
                 .WinPro = winRateOf(call.records().get<ArenaStanding>(uid)),
                 .Capa = strengthOf(player, call.tables).capa};
  for (const Goods* goods : wornBy(player)) row.Items.push_back(static_cast<int>(goods->ItemId));
  return row;
}

std::optional<ArenaRival> currentRival(Call& call) {
  const int rival = call.record<ArenaStanding>().Rival;
  if (rival == 0 || !town::isOfWorld(call, rival)) return std::nullopt;
  return rivalRow(call, rival);
}

// Another player of the world who has come to the arena, of about the player's level and then of the nearest
// season score, and not the rival of now if another can be had. Levels count in bands of five, so that a
// fresh season's scores do not pair a newcomer with a veteran.
int drawRival(Call& call) {
  const int self = call.uid();
  const int mine = arena::seasonScore(call, self);
  const int level = call.player().user().Lv;
  const int current = call.record<ArenaStanding>().Rival;
  struct Candidate {
    bool outsideArena;  // below the arena's level: only when nobody else is there
    int levelBandsApart;
    int scoreApart;
    int levelsApart;
    int uid;
    auto operator<=>(const Candidate&) const = default;
  };
  std::vector<Candidate> candidates;
  for (const int uid : town::players(call)) {
    if (uid == self || uid == current) continue;
    const Player other = call.player(uid);
    const int levelsApart = std::abs(other.user().Lv - level);
    candidates.push_back({!other.hasOpened(OPEN_LEVEL_TAG::PVP), levelsApart / kLevelBand,
                          std::abs(arena::seasonScore(call, uid) - mine), levelsApart, uid});
  }
  if (candidates.empty()) return current;
  std::ranges::sort(candidates);
  const int pool = std::min<int>(kMatchPool, std::ssize(candidates));
  return candidates[call.roll(0, pool - 1)].uid;
}

// The player's place in this season's ranking: by score, then by who came first.
int placeOf(Call& call, int uid) {
  const int score = arena::seasonScore(call, uid);
  int place = 1;
  for (const int other : town::players(call)) {
    const int theirs = arena::seasonScore(call, other);
    if (theirs > score || (theirs == score && other < uid)) ++place;
  }
  return place;
}

GetArena::Reply getArena(Call& call, const GetArena&) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PVP));
  const ArenaStanding& standing = call.record<ArenaStanding>();
  return {.RankScore = arena::seasonScore(call, call.uid()),
          .WinPro = winRateOf(standing),
          .FightNum = challengesLeft(call),
          .RankId = player.user().RankId,
          .Rival = currentRival(call)};
}

// The first match is free; each later one costs silver.
MatchRival::Reply matchRival(Call& call, const MatchRival&) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PVP));
  MatchRival::Reply reply;
  if (currentRival(call)) {
    player.spend(item::kSilver, kRematchSilver);
    reply.Coin = player.user().Coin;
  }
  const int rival = drawRival(call);
  call.record<ArenaStanding>().Rival = rival;
  if (rival != 0) reply.Rival = rivalRow(call, rival);
  return reply;
}

// Against the matched rival or one of the first places of the season. The opponent's lead hero is sent as it
// stands, for the battle to build.
ChallengeRival::Reply challengeRival(Call& call, const ChallengeRival& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PVP));
  require(request.Uid != call.uid(), ErrorCode::CannotChallengeSelf);
  town::playerOfWorld(call, request.Uid);
  ArenaStanding& standing = call.record<ArenaStanding>();
  require(request.Uid == standing.Rival || placeOf(call, request.Uid) <= kChallengeableRanks,
          ErrorCode::NotARival);
  require(challengesLeft(call) > 0, ErrorCode::NoChallengesLeft);
  ++standing.Challenges.at(call.calendar().day());
  standing.Pending = request.Uid;

  const Player rival = call.player(request.Uid);
  ChallengeRival::Reply reply{.Title = rival.user().Title, .Vip = rival.user().Vip};
  for (const Goods* goods : wornBy(rival)) reply.Equips.push_back(rival.rowOf(*goods));
  reply.Hero = rival.rowOf(rival.hero(kLeadHero));
  return reply;
}

BuyChallenges::Reply buyChallenges(Call& call, const BuyChallenges&) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PVP));
  player.spend(item::kGold, kChallengePackGold);
  call.record<ArenaStanding>().Challenges.at(call.calendar().day()) -= kChallengePackSize;
  countActivity(call, Activity::GoldSpent);
  return {.FightNum = challengesLeft(call), .Gold = player.user().Gold};
}

}  // namespace

void addArenaFeature(Handlers& handlers) {
  handlers.add(getArena);
  handlers.add(matchRival);
  handlers.add(challengeRival);
  handlers.add(buyChallenges);
}

}  // namespace dusk::server
