// The month's sign-in, the day's activeness with its chests, and the level gifts.

#include "rules/protocol/commands/Daily.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/DailyRecords.h"

namespace dusk::server {

// --- Activeness

void countActivity(Call& call, Activity activity) {
  // The enum's value serves as the row id in `Active`. An activity without a row there is left
  // uncounted.
  const int id = static_cast<int>(activity);
  if (!call.tables.Active.find(id)) return;
  // The stored count may rise past the row's `Num`; `doneToday` cuts it back when it is read.
  ++call.record<Activeness>().Counts[id].at(call.calendar().day());
}

namespace {

// However many goals are met, the day's points stop here, so a chest that asked for more could not
// be reached.
constexpr int kMostPoints = 100;
// The names of the two activities, as the `Gifts` table has them.
constexpr const char* kActivenessName = "活跃礼包";
constexpr const char* kLevelGiftsName = "等级礼包";

// Today's count, held to the row's `Num`: with a `Num` of 3 and five done, it gives 3. It looks up
// with `find` because indexing would add an entry for an activity never done.
int doneToday(Call& call, const ActiveRow& row) {
  const auto& counts = call.record<Activeness>().Counts;
  const auto found = counts.find(row.Id);
  return std::min(found == counts.end() ? 0 : found->second.in(call.calendar().day()), row.Num);
}

std::vector<GiftItem> itemsOf(Call& call, int group) {
  std::vector<GiftItem> items;
  for (const AwardRow& row : call.tables.Award.group(group)) items.push_back({row.Item, row.Num});
  return items;
}

}  // namespace

// An activity gives its points whole or not at all, since the capped count reaches `Num` only when
// the goal is met. Two met goals worth 60 and 55 add up to 115 and count as 100.
int activenessPoints(Call& call) {
  int points = 0;
  for (const ActiveRow& row : call.tables.Active)
    points += doneToday(call, row) >= row.Num ? row.ActiveNum : 0;
  return std::min(points, kMostPoints);
}

namespace {

// The days 1, 2 and 5 become "1,2,5"; an empty list becomes an empty text.
std::string joined(const std::vector<int>& days) { return fmt::format("{}", fmt::join(days, ",")); }

// The month's record, begun afresh in a new month.
SignInMonth& signIns(Call& call) {
  // The sign-in code reads the record through here, because `Days` holds days of the month: a 5
  // left from last month would make this month's 5th look signed. `VipDay` is carried over, as it
  // is compared with `calendar().day()` and not with the day of the month.
  SignInMonth& month = call.record<SignInMonth>();
  if (month.Month < call.calendar().month())
    month = {.Month = call.calendar().month(), .VipDay = month.VipDay};
  return month;
}

bool signedToday(Call& call) {
  return std::ranges::count(signIns(call).Days, call.calendar().local().monthDay) > 0;
}

GetSignIn::Reply getSignIn(Call& call, const GetSignIn&) {
  const Calendar::Local today = call.calendar().local();
  const SignInMonth& month = signIns(call);
  GetSignIn::Reply reply{.Month = today.month,
                         .Day = today.monthDay,
                         .Days = joined(month.Days),
                         .Num = static_cast<int>(month.Days.size()),
                         .NumReward = joined(month.Taken),
                         .NumVipReward = joined(month.VipTaken),
                         .State = signedToday(call) ? 1 : 0,
                         .VipState = month.VipDay == call.calendar().day() ? 1 : 0};
  for (const SignRow& row : call.tables.Sign) reply.Reward.push_back({row.Day, row.Award, row.VipAward});
  return reply;
}

}  // namespace

// `QdState` follows the normal sign-in alone; a VIP sign-in not yet taken raises no mark.
void addDailyNotices(Call& call, NoticeStates& states) {
  const Player player = call.player();
  states.TaskState = player.hasOpened(OPEN_LEVEL_TAG::TASK) && taskAwaitsClaim(call) ? 1 : 0;
  states.QdState = player.hasOpened(OPEN_LEVEL_TAG::QD) && !signedToday(call) ? 1 : 0;
  const int points = activenessPoints(call);
  const Activeness& record = call.record<Activeness>();
  // One chest that is reached and not taken today is enough, under the same two conditions that
  // `claimActiveChest` checks.
  states.ActPack = std::ranges::any_of(call.tables.ActiveAward, [&](const ActiveAwardRow& chest) {
    return chest.ActiveNum <= points && !record.Chests.has(call.calendar().day(), chest.Id);
  });
  states.LevelPack = std::ranges::any_of(call.tables.LevelAward, [&](const LevelAwardRow& gift) {
    return gift.Level <= player.user().Lv && std::ranges::count(record.LevelGifts, gift.Id) == 0;
  });
}

namespace {

// Checks and marks the claim first, then grants the award. The record to mark depends on the row
// and on the claim's type: the day's sign-in, the day's VIP sign-in, or a reward for the number of
// days signed.
RewardReply claimSignIn(Call& call, const ClaimSignIn& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::QD));
  const SignRow& tab =
      required(call.tables.Sign.findIf([&](const SignRow& row) { return row.Day == request.Num; }));
  const bool vip = request.Ty == SignInClaim::Vip;
  // Any other type is refused here, so below this line a claim that is not `vip` is a normal one.
  require(vip || request.Ty == SignInClaim::Normal);
  require(!vip || player.user().Vip > 0, ErrorCode::VipSignInNeedsVip);

  SignInMonth& month = signIns(call);
  // The row for day 1 is the one claimed daily; the other rows are claimed once a month, for a
  // total of days.
  const bool daily = tab.Day == 1;
  if (daily && !vip) {
    require(!signedToday(call), ErrorCode::AlreadySignedIn);
    month.Days.push_back(call.calendar().local().monthDay);
    countActivity(call, Activity::SignIn);
  } else if (daily) {
    // The VIP claim needs no normal sign-in first, and it neither adds to `Days` nor counts as an
    // activity.
    require(month.VipDay != call.calendar().day(), ErrorCode::RewardTaken);
    month.VipDay = call.calendar().day();
  } else {
    // The total is the number of days signed, not the date: for the row of day 7, six entries in
    // `Days` are refused and seven pass. Normal and VIP claims keep separate lists, so the same
    // row can be taken once as each.
    require(std::ssize(month.Days) >= tab.Day, ErrorCode::TooFewSignInDays);
    std::vector<int>& taken = vip ? month.VipTaken : month.Taken;
    require(std::ranges::count(taken, tab.Day) == 0, ErrorCode::RewardTaken);
    taken.push_back(tab.Day);
  }
  // Granted before the return statement, so that the balances read there already include the
  // award.
  std::vector<PackRow> goods = player.grantAward(vip ? tab.VipAward : tab.Award);
  return {player.balances(), std::move(goods)};
}

GetActivity::Reply getActivity(Call& call, const GetActivity&) {
  const int today = call.calendar().day();
  const Activeness& record = call.record<Activeness>();
  ActivenessData activeness{.Active = activenessPoints(call)};
  for (const ActiveRow& row : call.tables.Active)
    activeness.List.push_back({row.Id, row.Num, doneToday(call, row)});
  // The state tells only whether a chest was taken. An open chest may still be out of reach, which
  // shows by comparing its `ActiveNum` with `Active`.
  for (const ActiveAwardRow& chest : call.tables.ActiveAward) {
    activeness.Awards.push_back({chest.Id, chest.ActiveNum, itemsOf(call, chest.Award),
                                 record.Chests.has(today, chest.Id) ? kGiftTaken : kGiftOpen});
  }
  std::vector<LevelGiftRow> gifts;
  for (const LevelAwardRow& gift : call.tables.LevelAward) {
    const bool taken = std::ranges::count(record.LevelGifts, gift.Id) > 0;
    gifts.push_back({gift.Id, gift.Level, itemsOf(call, gift.AwardId), taken ? kGiftTaken : kGiftOpen});
  }
  // Each activity carries its content already encoded, as the two have different shapes.
  return {{{ActivityType::ACTIVITY_GIFTBAG, kActivenessName, wire::encode(activeness)},
           {ActivityType::LEVEL_GIFTBAG, kLevelGiftsName, wire::encode(gifts)}}};
}

RewardReply claimActiveChest(Call& call, const ClaimActiveChest& request) {
  const ActiveAwardRow& chest = required(call.tables.ActiveAward.find(request.Id));
  Activeness& record = call.record<Activeness>();
  const int today = call.calendar().day();
  // Chests are remembered together with the day, so each can be taken again on another day.
  require(!record.Chests.has(today, chest.Id), ErrorCode::RewardTaken);
  require(activenessPoints(call) >= chest.ActiveNum, ErrorCode::GiftNotReached);
  record.Chests.add(today, chest.Id);
  Player player = call.player();
  std::vector<PackRow> goods = player.grantAward(chest.Award);
  return {player.balances(), std::move(goods)};
}

RewardReply claimLevelGift(Call& call, const ClaimLevelGift& request) {
  const LevelAwardRow& gift = required(call.tables.LevelAward.find(request.Id));
  Activeness& record = call.record<Activeness>();
  Player player = call.player();
  // Level gifts are remembered without a day, so each is given once to a player for good.
  require(std::ranges::count(record.LevelGifts, gift.Id) == 0, ErrorCode::RewardTaken);
  require(player.user().Lv >= gift.Level, ErrorCode::GiftNotReached);
  record.LevelGifts.push_back(gift.Id);
  std::vector<PackRow> goods = player.grantAward(gift.AwardId);
  return {player.balances(), std::move(goods)};
}

}  // namespace

void addDailyFeature(Handlers& handlers) {
  handlers.add(getSignIn);
  handlers.add(claimSignIn);
  handlers.add(getActivity);
  handlers.add(claimActiveChest);
  handlers.add(claimLevelGift);
}

}  // namespace dusk::server
