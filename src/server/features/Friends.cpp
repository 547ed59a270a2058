/*
 * Keeps friendships, friend requests and gifts of flowers between the players of a world, and lets
 * the seeded players take part. A request waits in the list of the player who was asked; accepting
 * or refusing takes it out, and a friendship is entered for both sides at once. Flowers change
 * three things together: the giver's free count for the day, the receiver's total and the logs of
 * both. The seeded players send the same commands as people do, so the same checks apply to them.
 */
#include "rules/protocol/commands/Friends.h"

#include <algorithm>

#include "rules/formulas/Friends.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/HubRecords.h"
#include "server/model/Strength.h"
#include "server/storage/Store.h"
#include "server/world/Behaviour.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

// How many players the suggestions list, and how many flower records a player keeps.
constexpr int kSuggestions = 10;
// Counted per player, with flowers given and received sharing one log.
constexpr std::size_t kFlowerLogKept = 50;
// At most so many flowers go at once, as the chooser allows.
constexpr int kMostFlowers = 999;
// A seeded player answers a friend request within a minute.
constexpr int kSoonestAnswer = 8;
constexpr int kLatestAnswer = 55;

// The limit grows out of the player's level, so it is worked out anew at each check.
int capacityOf(Call& call, int uid) { return friendCapacity(call.tables, call.player(uid).user().Lv); }

FriendRecord rowOf(Call& call, int uid) {
  const UserRecord& user = call.player(uid).user();
  return {uid, user.Name, user.Lv, capaOf(call, uid)};
}

// Keeps the order of the ids, which the sorted suggestions depend on.
FriendList rowsOf(Call& call, const std::vector<int>& uids) {
  FriendList list;
  for (const int uid : uids) list.List.push_back(rowOf(call, uid));
  return list;
}

Friendships& tiesOf(Call& call, int uid) { return call.records().get<Friendships>(uid); }

// Keeps the friend counts of the user records, which the login hands out, in step with the ties.
void befriend(Call& call, int one, int other) {
  // The ties change first, and the counts are then taken from the lists rather than raised by one,
  // so they agree with the lists even if the two were friends already.
  town::befriend(call, one, other);
  for (const int uid : {one, other})
    call.player(uid).user().FriendNum = std::ssize(tiesOf(call, uid).Friends);
}

// Recounts both sides from the lists, as `befriend` does.
void unfriend(Call& call, int one, int other) {
  town::unfriend(call, one, other);
  for (const int uid : {one, other})
    call.player(uid).user().FriendNum = std::ssize(tiesOf(call, uid).Friends);
}

// The request is looked up with the player who was asked, so the order of the two ids matters.
bool hasAsked(Call& call, int asker, int asked) {
  return std::ranges::count(tiesOf(call, asked).Requests, asker) > 0;
}

GetFriends::Reply getFriends(Call& call, const GetFriends&) {
  GetFriends::Reply reply;
  static_cast<FriendList&>(reply) = rowsOf(call, call.record<Friendships>().Friends);
  reply.FriendNum = static_cast<int>(reply.List.size());
  // This is how many free flowers were given today, whereas the reply to `GiveFlowers` tells how
  // many are left.
  reply.FlowerUse = call.record<Flowers>().FreeGiven.in(call.calendar().day());
  return reply;
}

FriendList getFriendRequests(Call& call, const GetFriendRequests&) {
  return rowsOf(call, call.record<Friendships>().Requests);
}

// Players near the caller's level who are neither friends nor waiting on either side.
FriendList getSuggestedFriends(Call& call, const GetSuggestedFriends&) {
  const int self = call.uid();
  const int level = call.player().user().Lv;
  std::vector<int> others;
  for (const int uid : town::players(call)) {
    if (uid == self || town::areFriends(call, self, uid) || hasAsked(call, self, uid) ||
        hasAsked(call, uid, self))
      continue;
    others.push_back(uid);
  }
  // Sorts by distance in level, up or down: for a caller at level 20, levels 25, 18 and 21 come
  // out as 21, 18, 25. Equal distances keep the order of the town's list.
  std::ranges::stable_sort(others, {}, [&](int uid) { return std::abs(call.player(uid).user().Lv - level); });
  if (std::ssize(others) > kSuggestions) others.resize(kSuggestions);
  return rowsOf(call, others);
}

EmptyReply askFriend(Call& call, const AskFriend& request) {
  const int self = call.uid();
  const int other = town::playerOfWorld(call, request.Fuid);
  require(other != self, ErrorCode::CannotBefriendSelf);
  require(!town::areFriends(call, self, other), ErrorCode::AlreadyFriends);
  // Asked of the sender even when the request will only wait, so a player with a full list cannot
  // send one.
  require(std::ssize(call.record<Friendships>().Friends) < capacityOf(call, self), ErrorCode::FriendsFull);
  // Two who ask each other are friends at once.
  if (hasAsked(call, other, self)) {
    // The other's room matters here because the friendship starts now; for a request that waits,
    // `acceptFriend` checks it.
    require(std::ssize(tiesOf(call, other).Friends) < capacityOf(call, other), ErrorCode::OtherFriendsFull);
    befriend(call, self, other);
    return {};
  }
  std::vector<int>& waiting = tiesOf(call, other).Requests;
  // Asking again adds no second entry, though the other player is still nudged.
  if (std::ranges::count(waiting, self) == 0) waiting.push_back(self);
  town::nudge(call, other, call.roll(kSoonestAnswer, kLatestAnswer));
  return {};
}

// Shared by accepting and refusing. It looks only in the caller's own requests, so nobody can
// accept a player who never asked.
void takeRequest(Call& call, int asker) {
  std::vector<int>& waiting = call.record<Friendships>().Requests;
  require(std::ranges::count(waiting, asker) > 0, ErrorCode::NoSuchFriendRequest);
  std::erase(waiting, asker);
}

EmptyReply acceptFriend(Call& call, const AcceptFriend& request) {
  const int self = call.uid();
  takeRequest(call, request.Fuid);
  require(std::ssize(call.record<Friendships>().Friends) < capacityOf(call, self), ErrorCode::FriendsFull);
  // The asker's list may have filled up since the request was sent, so it is checked again.
  require(std::ssize(tiesOf(call, request.Fuid).Friends) < capacityOf(call, request.Fuid),
          ErrorCode::OtherFriendsFull);
  befriend(call, self, request.Fuid);
  return {};
}

EmptyReply refuseFriend(Call& call, const RefuseFriend& request) {
  takeRequest(call, request.Fuid);
  return {};
}

EmptyReply endFriendship(Call& call, const EndFriendship& request) {
  require(town::areFriends(call, call.uid(), request.Fuid), ErrorCode::NotFriends);
  unfriend(call, call.uid(), request.Fuid);
  return {};
}

// The lead hero as it stands: what it wears, weapons at 100 + their slot.
PlayerProfile viewPlayer(Call& call, const ViewPlayer& request) {
  const int uid = town::playerOfWorld(call, request.Uid);
  Player player = call.player(uid);
  PlayerProfile reply;
  const UserRecord& user = player.user();
  reply.User = {user.Name, user.Lv, capaOf(call, uid), user.Title};
  std::vector<std::string> open;
  // Lists the open slots whether or not they hold a weapon: slots 1 and 2 give "101,102".
  for (const int slot : player.hero(kLeadHero).WeaponSlots)
    open.push_back(std::to_string(kWeaponPositionBase + slot));
  reply.Hero.WeaponPosi = fmt::format("{}", fmt::join(open, ","));
  for (const auto& [id, goods] : player.character().Pack) {
    // Leaves out what other heroes wear and what nobody wears.
    if (goods.HeroId != kLeadHero) continue;
    const EquipRow& item = player.itemOf(goods);
    reply.Equips.push_back({static_cast<int>(item.Type), goods.Position, static_cast<int>(goods.ItemId),
                            goods.Level, formatParts(goods.Parts)});
  }
  return reply;
}

void logFlowers(Call& call, int uid, FlowerEntry entry) {
  std::vector<FlowerEntry>& log = call.records().get<Flowers>(uid).Log;
  log.push_back(entry);
  // Drops the oldest entries, which stand at the front: at 51 entries one goes and 50 stay.
  if (log.size() > kFlowerLogKept) log.erase(log.begin(), log.end() - kFlowerLogKept);
}

// The receiver's place among the players of the world by flowers received; ties go to who came first.
int flowerRank(Call& call, int uid) {
  const int received = call.records().get<Flowers>(uid).Received;
  // One more than the number of players ahead. With 40 flowers and uid 7, a player with 60 is
  // ahead and so is uid 3 with 40, but uid 9 with 40 is not, which gives rank 3.
  int rank = 1;
  for (const int other : town::players(call)) {
    const int theirs = call.records().get<Flowers>(other).Received;
    if (theirs > received || (theirs == received && other < uid)) ++rank;
  }
  return rank;
}

// Free flowers go first, then each costs silver. One may give to oneself.
GiveFlowers::Reply giveFlowers(Call& call, const GiveFlowers& request) {
  // Refuses zero and negative numbers, which would otherwise lower the receiver's total.
  require(request.Num >= 1 && request.Num <= kMostFlowers);
  const int receiver = town::playerOfWorld(call, request.Uid);
  const int giver = call.uid();
  Player player = call.player();
  int& freeGiven = call.record<Flowers>().FreeGiven.at(call.calendar().day());
  // If five were free a day and three were already given, a gift of four would take two free
  // flowers and pay for two. The lower bound of 0 keeps the free part from going negative.
  const int free = std::clamp(kFreeFlowersPerDay - freeGiven, 0, request.Num);
  // Widened to 64 bits before the multiplication, so that the price is not worked out in `int`.
  if (request.Num > free) player.spend(item::kSilver, std::int64_t{request.Num - free} * kFlowerSilver);
  freeGiven += free;
  call.records().get<Flowers>(receiver).Received += request.Num;
  // The leading 1 marks flowers given and the 0 below flowers received. A gift to oneself
  // therefore leaves two entries in the same log.
  logFlowers(call, giver, {1, receiver, request.Num, call.now});
  logFlowers(call, receiver, {0, giver, request.Num, call.now});

  GiveFlowers::Reply reply;
  reply.Coin = player.user().Coin;
  // Worked out after the gift was added, so the rank already counts these flowers.
  reply.Rank = flowerRank(call, receiver);
  reply.Score = call.records().get<Flowers>(receiver).Received;
  reply.FreeFlowers = kFreeFlowersPerDay - call.record<Flowers>().FreeGiven.in(call.calendar().day());
  return reply;
}

GetFlowerRecords::Reply getFlowerRecords(Call& call, const GetFlowerRecords&) {
  GetFlowerRecords::Reply reply;
  const std::vector<FlowerEntry>& log = call.record<Flowers>().Log;
  // New entries are added at the end, so reading backwards puts the newest first.
  for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
    reply.List.push_back({entry->Given ? kFlowersGiven : kFlowersReceived,
                          call.player(entry->Uid).user().Name, entry->Num, entry->Time});
  }
  return reply;
}

// --- What the seeded players do

// Most requests are welcome; a full list refuses the rest.
void answerRequests(Bot& bot) {
  // A copy, because accepting or refusing removes the request from the stored list during the
  // loop.
  const std::vector<int> waiting = bot.call.record<Friendships>().Requests;
  for (const int asker : waiting) {
    // Counted afresh for each request, since every one accepted takes up room.
    const bool full = std::ssize(bot.call.record<Friendships>().Friends) >= capacityOf(bot.call, bot.uid());
    // Three rolls out of four accept.
    if (!full && bot.roll(1, 4) > 1) {
      bot.send(AcceptFriend{asker});
    } else {
      bot.send(RefuseFriend{asker});
    }
  }
}

// A player of the world whom the bot might like; 0 for none.
int someoneElse(Bot& bot) {
  // Works on its own copy, so taking the bot out leaves the town's list alone.
  std::vector<int> others = town::players(bot.call);
  std::erase(others, bot.uid());
  return others.empty() ? 0 : others[bot.roll(0, static_cast<int>(others.size()) - 1)];
}

void askSomeone(Bot& bot) {
  const int other = someoneElse(bot);
  // If the other player has already asked the bot, the command still goes out and makes them
  // friends at once.
  if (other == 0 || town::areFriends(bot.call, bot.uid(), other) || hasAsked(bot.call, bot.uid(), other))
    return;
  bot.send(AskFriend{other});
}

// Mostly to friends, with the free flowers of the day.
void giveSomeFlowers(Bot& bot) {
  const std::vector<int>& friends = bot.call.record<Friendships>().Friends;
  // Strangers are considered only while the bot has no friends.
  const int receiver = friends.empty() ? someoneElse(bot) : friends[bot.roll(0, std::ssize(friends) - 1)];
  const int left = kFreeFlowersPerDay - bot.call.record<Flowers>().FreeGiven.in(bot.call.calendar().day());
  if (receiver == 0 || left <= 0) return;
  // The roll never exceeds the free flowers left, so this costs the bot no silver.
  bot.send(GiveFlowers{receiver, bot.roll(1, left)});
}

}  // namespace

void addFriendsFeature(Handlers& handlers) {
  handlers.add(getFriends);
  handlers.add(getFriendRequests);
  handlers.add(getSuggestedFriends);
  handlers.add(askFriend);
  handlers.add(acceptFriend);
  handlers.add(refuseFriend);
  handlers.add(endFriendship);
  handlers.add(viewPlayer);
  handlers.add(giveFlowers);
  handlers.add(getFlowerRecords);
  // Registered as a reaction and without a weight, unlike the two below, which have weights.
  handlers.addBehaviour(
      {.name = "answer friend requests", .kind = Behaviour::Kind::Reaction, .act = answerRequests});
  handlers.addBehaviour({.name = "ask for a friend", .weight = 2, .act = askSomeone});
  handlers.addBehaviour({.name = "give flowers", .weight = 3, .act = giveSomeFlowers});
}

}  // namespace dusk::server
